/*
 * Drives the guide with a set clock and the real preference calls, and compares the stored JSON
 * text as well as what is visible. Most steps build a new guide, so that what it knows of earlier
 * shows has to come from the store. The tests cover the daily rule and its exceptions, unreadable
 * records, the empty key, and the fade with its early end.
 */
#include "plimora/lobby/NewGuideUI.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputDriver.h"
#include "plimora/lobby/GuideUITesting.h"
#include "plimora/lobby/TutorialManager.h"

namespace Plimora {
namespace {

// What StoreKey makes of "HOME_EDIT", spelled out so that a changed suffix fails the tests.
constexpr const char* kKey = "HOME_EDIT_GUIDE_OPEN_INFO";

class NewGuideUITest : public Testing::GuideTest {
 protected:
  // A fresh guide reads only what the store holds, as after a restart of the application.
  static NewGuideUI* MakeGuide(const std::string& key = "HOME_EDIT", bool withDetail = true) {
    Engine::GameObject* object = GuideObject("Guide");
    auto* guide = object->AddComponent<NewGuideUI>();
    guide->_guideKey = key;
    guide->normalGuide = Engine::GameObject::Create("Normal", object->transform());
    if (withDetail) guide->detailGuide = Engine::GameObject::Create("Detail", object->transform());
    // Brings the new guide and its views to the hidden state, so a view seen active later was
    // switched on by a show.
    guide->Hide();
    return guide;
  }
  // Makes the show call itself, so a true result also moves the stored time; a suppressed show
  // leaves the guide hidden and gives false.
  static bool ShowsNormal(NewGuideUI* guide) {
    guide->ShowNormalGuide();
    return guide->IsFading() && guide->IsNormalGuideShown();
  }
  static bool ShowsDetail(NewGuideUI* guide) {
    guide->ShowDetailGuide();
    return guide->IsFading() && guide->detailGuide->activeSelf() && !guide->normalGuide->activeSelf();
  }
  // Compared as whole text, so the field order and the lack of spaces must match what SaveOpenTime
  // writes.
  static std::string Record(const std::string& normal, const std::string& detail) {
    return R"({"NormalGuideOpenTime":")" + normal + R"(","DetailGuideOpenTime":")" + detail + R"("})";
  }
  static constexpr const char* kNeverText = "9999-12-31 23:59:59";
};

TEST_F(NewGuideUITest, AViewShowsAgainOnlyADayAfterItsLastShowingEvenWithTheClockSetBack) {
  ASSERT_TRUE(ShowsNormal(MakeGuide()));
  EXPECT_EQ(Engine::PlayerPrefs::GetString(kKey), Record("2026-03-14 23:50:00", kNeverText));
  const struct {
    double hours;  // after the first showing
    bool shows;
  } steps[] = {{23, false}, {23.99, false}, {-5, false},  // the clock set back
               {24, true},  {47, false},    {30, false},  {48, true}};
  // The steps build on each other. The show at 24 h moves the stored time, so 47 h is only 23 h
  // later and 30 h only 6 h later, while 48 h is a full day on. At -5 h the elapsed time is
  // negative, which is below one day.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.hours);
    SetNow(HoursAfterStart(step.hours));
    EXPECT_EQ(ShowsNormal(MakeGuide()), step.shows);
  }
  EXPECT_EQ(Engine::PlayerPrefs::GetString(kKey), Record("2026-03-16 23:50:00", kNeverText));
  // The normal view was shown an hour before, at 48 h, but the detail time is still kNever, so the
  // detail view may open.
  SetNow(HoursAfterStart(49));
  EXPECT_TRUE(ShowsDetail(MakeGuide())) << "each view keeps its own time";
}

TEST_F(NewGuideUITest, WhileATutorialRunsOrWithTheRuleOffEveryShowShowsAndKeepsTheOtherViewsStoredTime) {
  const struct {
    const char* name;
    bool tutorial, ruleOff;
  } cases[] = {{"tutorial", true, false}, {"rule off", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one store, so each starts by emptying it; otherwise the first case's record
    // would hide the opening normal view of the second.
    Engine::PlayerPrefs::DeleteAll();
    TutorialManager::Instance()->SetTutorialStarted(false);
    SetNow(kStart);
    ASSERT_TRUE(ShowsNormal(MakeGuide()));
    TutorialManager::Instance()->SetTutorialStarted(c.tutorial);
    // The second detail show comes one hour after the first, which the daily rule would suppress;
    // only the exception under test lets it through.
    for (double hours : {1, 2}) {
      SetNow(HoursAfterStart(hours));
      NewGuideUI* guide = MakeGuide();
      guide->_isDetailGuideShowOnceAday = !c.ruleOff;
      EXPECT_TRUE(ShowsDetail(guide));
    }
    // The normal time is still that of the first show, and the detail time is that of the show at
    // 2 h: 23:50 plus two hours.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(kKey), Record("2026-03-14 23:50:00", "2026-03-15 01:50:00"))
        << "a show that skips the daily rule still reads the record before it saves";
  }
}

TEST_F(NewGuideUITest, AnUnreadableRecordCountsAsAbsentAndTheNextShowWritesItAnew) {
  const struct {
    const char* name;
    std::string stored;
  } cases[] = {{"not a record", "{broken"},
               {"another form", Record("3/14/2026 11:50:00 PM", "12/31/9999 11:59:59 PM")},
               {"impossible date", Record("2026-02-30 10:00:00", kNeverText)},
               {"signed field", Record("2026-03-14 +1:50:00", kNeverText)},
               {"a field missing", R"({"NormalGuideOpenTime":"2026-03-14 23:40:00"})"}};
  // The cases fail at different points: the JSON itself, the length (21 characters instead of 19),
  // the days of February, the digit check and the absent detail time. "+1" has the right length
  // and std::stoi would accept it, so only the digit check refuses it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::PlayerPrefs::SetString(kKey, c.stored);
    Engine::LogCapture log;
    EXPECT_TRUE(ShowsNormal(MakeGuide()));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Warning, "[NewGuideUI] unreadable open times under " + std::string(kKey)));
    EXPECT_EQ(Engine::PlayerPrefs::GetString(kKey), Record("2026-03-14 23:50:00", kNeverText));
  }
}

TEST_F(NewGuideUITest, AnEmptyKeyStoresNothingAndTheKeyKeepsApartFromTheActionButtonGuides) {
  // The second guide would stay hidden if the first had left a record.
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(ShowsNormal(MakeGuide("")));
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("_GUIDE_OPEN_INFO"));

  // The action buttons' guide of the same name keeps its own date under its own key.
  Engine::PlayerPrefs::SetString("HOME_EDIT_GUIDE_OPEN_INFO_V2", "2026-03-14");
  NewGuideUI* guide = MakeGuide();
  EXPECT_TRUE(ShowsNormal(guide));
  ASSERT_TRUE(Engine::PlayerPrefs::HasKey(kKey));
  // The key is read in Update, so a frame has to pass while it is down, and the guide has to be
  // active, which the show above saw to.
  Engine::InputDriver::PressKey(Engine::KeyCode::P);
  engine.Frames(1);
  Engine::InputDriver::ReleaseKey(Engine::KeyCode::P);
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(kKey)) << "holding P forgets the record";
  EXPECT_EQ(Engine::PlayerPrefs::GetString("HOME_EDIT_GUIDE_OPEN_INFO_V2"), "2026-03-14");
}

TEST_F(NewGuideUITest, AShownViewHidesTheOtherAndFadesOutOfSightAndAMissingViewShowsNothing) {
  NewGuideUI* guide = MakeGuide("SINGLE", false);
  // Show returns before it activates or saves anything when its view is absent.
  guide->ShowDetailGuide();
  EXPECT_FALSE(guide->gameObject()->activeSelf());
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(NewGuideUI::StoreKey("SINGLE")));

  guide = MakeGuide();
  ASSERT_TRUE(ShowsDetail(guide));
  ASSERT_TRUE(ShowsNormal(MakeGuide("OTHER")));
  // Expected are 1 s of fading in, 3 s at full and 1 s of fading out, so the guide is gone about 5
  // s after it appears.
  const FadeMarks marks = RunFade(guide->gameObject());
  constexpr double kSlack = 0.05;
  EXPECT_NEAR(marks.full, 1, kSlack);
  EXPECT_NEAR(marks.falling - marks.full, NewGuideUI::GUIDE_PERIOD_SEC, kSlack);
  EXPECT_NEAR(marks.gone - marks.falling, 1, kSlack);

  guide->_isNormalGuideShowOnceAday = false;
  guide->ShowNormalGuide();
  engine.Frames(10);
  // Ends the fade early; the alpha must drop to 0 at once and not stay at the value reached.
  guide->Hide();
  EXPECT_FALSE(guide->IsFading());
  EXPECT_FALSE(guide->normalGuide->activeSelf());
  EXPECT_FALSE(guide->gameObject()->activeSelf());
  EXPECT_EQ(Alpha(guide->gameObject()), 0);
}

}  // namespace
}  // namespace Plimora
