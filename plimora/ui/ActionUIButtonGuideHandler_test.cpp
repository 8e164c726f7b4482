/*
 * Drives the guide of a real "Dwellprint" button frame by frame under a pinned wall clock, and
 * checks the bubble's alpha, label and picture as well as the dates left in the preference store.
 * The fixture makes the button through the strip and keeps its handler; tests start a guide,
 * advance the engine by a chosen number of frames and look at the state in between. The returned
 * tasks are polled, not awaited, so a check can fall in the middle of a fade. Dates stored by one
 * request decide the next one with the same id, so the order of calls inside a test matters.
 */
#include "plimora/ui/ActionUIButtonGuideHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/render/Texture2D.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/ui/ScreenUITesting.h"

namespace Plimora::UI {
namespace {

using Guide = ActionUIButtonGuideHandler;

Engine::LocalDateTime LocalTime(int year, int month, int day, int hour, int minute) {
  return {year, month, day, hour, minute};
}

// A new object on each call, so pictures can be told apart by pointer; their pixels play no part.
std::shared_ptr<Engine::Sprite> MakeSprite() {
  return Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
}

class ActionUIButtonGuideHandlerTest : public Testing::ScreenUITest {
 protected:
  void SetUp() override {
    ScreenUITest::SetUp();
    ASSERT_NE(Strip()->GetOrAddActionButton("Dwellprint"), nullptr);
    engine.Frames(1);
    handler = Strip()->Item("Dwellprint")->GuideHandler();
    ASSERT_NE(handler, nullptr);
    // Read before a guide has run, while the image still has its own picture; later checks compare
    // with this pointer to see it put back.
    origin = handler->_backgroundImage->sprite();
    SetNow(LocalTime(2026, 3, 14, 23, 50));
  }
  // The nine-hour offset separates the local date from the UTC one: 00:01 on 15 March here is
  // still 15:01 on 14 March in UTC, so a schedule working with UTC dates would fail the next-day
  // check.
  static void SetNow(const Engine::LocalDateTime& at) { Engine::WallClock::TEST_SetLocal(at, std::chrono::hours(9)); }
  float Alpha() const { return handler->guideCanvas->alpha(); }
  std::string Label() const { return handler->_guideText->text(); }
  // Runs the guide as features do: started, never awaited.
  Engine::Task<> Show(Guide::GuideInfo& info) { return handler->ShowGuide(info); }
  // True when the request ran a guide rather than finishing at once.
  bool Runs(Guide::GuideInfo& info) {
    // A skipped request finishes inside the call, while a running guide is still fading in. The
    // date is stored when the guide starts, so hiding it straight away still counts as a showing.
    Engine::Task<> task = Show(info);
    const bool runs = !task.IsCompleted();
    handler->HideGuide();
    engine.Frames(1);
    return runs;
  }

  // Belongs to the button's GameObject and dangles once that is destroyed; the test that destroys
  // it looks only at its task afterwards.
  Guide* handler = nullptr;
  std::shared_ptr<Engine::Sprite> origin;
};

TEST_F(ActionUIButtonGuideHandlerTest, SchedulesRememberTheLocalDateOfTheLastShowing) {
  struct Case {
    Guide::GuideTypes type;
    // Expected answers to the same request at 23:50, at 23:59 and at 00:01 the next day.
    bool first, sameDay, nextDay;
  } cases[] = {{Guide::GuideTypes::Once, true, false, false},
               {Guide::GuideTypes::Aday, true, false, true},
               {Guide::GuideTypes::Always, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The rows share one id: without this, the date written by the Once row would make the first
    // Aday request a skipped one.
    Engine::PlayerPrefs::DeleteAll();
    SetNow(LocalTime(2026, 3, 14, 23, 50));
    Guide::GuideInfo info{c.type, "TOWN_EDIT", {{"타운을 꾸며요", 3, nullptr}}, 5};
    EXPECT_EQ(Runs(info), c.first);
    const bool stored = c.type != Guide::GuideTypes::Always;
    // The key is written out in full rather than built from kKeySuffix, so a changed suffix, which
    // would orphan the dates already stored, fails here.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("TOWN_EDIT_GUIDE_OPEN_INFO_V2"), stored ? "2026-03-14" : "");
    SetNow(LocalTime(2026, 3, 14, 23, 59));
    EXPECT_EQ(Runs(info), c.sameDay);
    SetNow(LocalTime(2026, 3, 15, 0, 1));  // past local midnight
    EXPECT_EQ(Runs(info), c.nextDay);
    // A skipped request writes nothing, so Once keeps its first date while Aday moves on to the
    // 15th.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("TOWN_EDIT_GUIDE_OPEN_INFO_V2"),
              !stored ? "" : c.nextDay ? "2026-03-15" : "2026-03-14");
  }
}

TEST_F(ActionUIButtonGuideHandlerTest, OnceAndAdayShareOneKeyAndASkippedRequestLeavesTheRunningGuide) {
  Guide::GuideInfo aday = Guide::CreateAdayGuideInfo("Dwellprint", std::vector<std::string>{"첫 안내"});
  Engine::Task<> first = Show(aday);
  engine.Frames(10);
  // The skip depends on the id and the stored date, not on the record object, so a copy is skipped
  // too.
  Guide::GuideInfo again = aday;
  EXPECT_TRUE(Show(again).IsCompleted());
  Guide::GuideInfo once{Guide::GuideTypes::Once, "Dwellprint", {{"한 번만", 3, nullptr}}, 5};
  EXPECT_TRUE(Show(once).IsCompleted()) << "the date Aday wrote counts as shown";
  engine.Frames(10);
  EXPECT_FALSE(first.IsCompleted());
  // Twenty frames of 0.02 s are 0.4 s into a fade of about one second, so alpha is near 0.4. Had a
  // skipped request restarted the guide after frame ten, it would be near 0.2 and miss the bound.
  EXPECT_GT(Alpha(), 0.3f) << "the first guide still fades in";
  EXPECT_EQ(Label(), "첫 안내");
}

TEST_F(ActionUIButtonGuideHandlerTest, AGuideWithoutAnIdIsShownEveryTimeWithOneWarning) {
  Engine::LogCapture logs;
  Guide::GuideInfo info = Guide::CreateAdayGuideInfo("", std::vector<std::string>{"아이디 없음"});
  EXPECT_TRUE(Runs(info));
  EXPECT_EQ(info.GuideType, Guide::GuideTypes::Always) << "the caller's record was switched";
  // The first call already switched this record to Always, so the second has no missing id to warn
  // about.
  EXPECT_TRUE(Runs(info));
  EXPECT_EQ(logs.Count(Engine::LogType::Warning), 1);
  EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, Guide::kNoGuideIdWarning));
  // Without an id the key would shrink to the bare suffix, shared by all such guides.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Guide::kKeySuffix));
}

TEST_F(ActionUIButtonGuideHandlerTest, TextsFadeInHoldFadeOutAndFollowAfterTheSpacing) {
  auto special = MakeSprite();
  Guide::GuideInfo info = Guide::CreateAlwaysGuideInfo(
      2.5f, std::vector<Guide::GuideInfoItem>{{"우리집과 똑같은 웬들 홈을\\n만들 수 있어요", 1.0f, special},
                                              {"WAir 탑승", 3, nullptr}});
  Engine::Task<> task = Show(info);
  // No frame has run yet: the first text and its picture are set within the ShowGuide call itself.
  EXPECT_EQ(Label(), "우리집과 똑같은 웬들 홈을\n만들 수 있어요");
  EXPECT_EQ(handler->_backgroundImage->sprite(), special);
  // Sampled in 0.02 s frames: ~1 s in, 1 s held, ~1 s out, 2.5 s apart, then the second text.
  struct Sample {
    // Seconds since the start. The first text is gone at about 3 and the wait lasts until 5.5, so
    // 4.0 falls in the gap, 6.0 is halfway through the second fade-in, and 7.5 lies in a hold
    // running from 6.5 to 9.5.
    double at;
    float alphaMin, alphaMax;
    const char* label;
  } samples[] = {{0.5, 0.4f, 0.6f, "우리집과 똑같은 웬들 홈을\n만들 수 있어요"},
                 {1.5, 1, 1, nullptr},
                 {2.5, 0.4f, 0.6f, nullptr},
                 {4.0, 0, 0, nullptr},
                 {6.0, 0.4f, 0.6f, "WAir 탑승"},
                 {7.5, 1, 1, "WAir 탑승"}};
  double elapsed = 0;
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.at);
    // Adding 0.5 rounds to the nearest frame, so a step of 1.0 / 0.02 gives 50 even when the
    // division lands just below it.
    const int frames = static_cast<int>((s.at - elapsed) / kFrame + 0.5);
    engine.Frames(frames);
    elapsed += frames * kFrame;
    EXPECT_GE(Alpha(), s.alphaMin);
    EXPECT_LE(Alpha(), s.alphaMax);
    if (s.label) {
      EXPECT_EQ(Label(), s.label);
    }
    // By now the first text has faded out, and the second brings no picture of its own.
    if (s.at > 3.5) {
      EXPECT_EQ(handler->_backgroundImage->sprite(), origin) << "put back after its text";
    }
  }
  EXPECT_FALSE(task.IsCompleted());
  // About 3 s remain at 7.5, two of hold and one of fade, or 150 frames. Another 2.5 s wait after
  // the last text would add 125 and exceed the limit.
  EXPECT_TRUE(engine.FramesUntil([&] { return task.IsCompleted(); }, 200));
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(ActionUIButtonGuideHandlerTest, HidingOrANewGuideStopsTheRunningOneQuietly) {
  auto special = MakeSprite();
  Guide::GuideInfo first = Guide::CreateAlwaysGuideInfo(5.0f, std::vector<Guide::GuideInfoItem>{{"하나", 3, special}});
  Engine::Task<> hidden = Show(first);
  engine.Frames(20);
  handler->HideGuide();
  EXPECT_EQ(Alpha(), 0) << "at once";
  EXPECT_EQ(handler->_backgroundImage->sprite(), origin);
  engine.Frames(1);
  // A stopped guide ends as a success, not as a cancellation, so callers that drop the task have
  // nothing to handle.
  EXPECT_TRUE(hidden.IsCompletedSuccessfully());

  Engine::Task<> replaced = Show(first);
  engine.Frames(20);
  auto other = MakeSprite();
  Guide::GuideInfo second = Guide::CreateAlwaysGuideInfo(5.0f, std::vector<Guide::GuideInfoItem>{{"둘", 3, other}});
  Engine::Task<> running = Show(second);
  // The first guide had reached about 0.4, so a value this low means the fade began again.
  EXPECT_LT(Alpha(), 0.05f) << "the new guide starts from its first text";
  // Gives the stopped guide time to finish; restoring the old picture on its way out would
  // overwrite the one the second guide has set.
  engine.Frames(2);
  EXPECT_TRUE(replaced.IsCompletedSuccessfully());
  EXPECT_EQ(handler->_backgroundImage->sprite(), other) << "the stopped guide left the new picture alone";
  EXPECT_EQ(Label(), "둘");
  EXPECT_FALSE(running.IsCompleted());

  Guide::GuideInfo empty = Guide::CreateAdayGuideInfo("EMPTY", std::vector<std::string>{});
  EXPECT_TRUE(Show(empty).IsCompletedSuccessfully());
  engine.Frames(1);
  EXPECT_TRUE(running.IsCompletedSuccessfully()) << "a guide without texts still hides the running one";
  // The date is stored although no text appeared, so this id has used up its showing for the day.
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey("EMPTY_GUIDE_OPEN_INFO_V2"));
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(ActionUIButtonGuideHandlerTest, AnEmptyTextKeepsTheLabelAndDestroyingTheButtonEndsTheGuide) {
  Guide::GuideInfo info = Guide::CreateAlwaysGuideInfo(0.1f, std::vector<std::string>{"앞 글", ""});
  Engine::Task<> task = Show(info);
  engine.Frames(250);  // past the first text and the spacing
  EXPECT_GT(Alpha(), 0);
  EXPECT_EQ(Label(), "앞 글");
  Engine::Destroy(Strip()->Item("Dwellprint")->gameObject());
  engine.Frames(2);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Plimora::UI
