/*
 * Plays dialogs in a test engine and compares what the boxes show, and the order in which the
 * callbacks run, with what each case expects. Play passes callbacks that append their names to
 * calls, Describe turns an open box into a short text, and CloseBox answers it and waits for it to
 * go. Each case therefore reads as a script of boxes, closings and calls.
 */
#include "plimora/world/DialogNPCTalkPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/TestEngine.h"
#include "plimora/companions/NPCDialogUI.h"

namespace Plimora {
namespace {

// What the open box shows: its text, then "next", "ok", or its buttons.
std::string Describe(const NPCDialogUI& box) {
  std::string out = box.Content() + " |";
  if (box._nextImg && box._nextImg->activeSelf()) out += " next";
  if (box._okImg && box._okImg->activeSelf()) out += " ok";
  // A box without a confirm button has no answers to describe, so its text and marks are the whole
  // result.
  if (!box.ConfirmButton()) return out;
  out += " [" + box.ConfirmText() + "]";
  if (box.ShowsCancelBtn()) out += " [" + box.CancelText() + "]";
  if (box.IsRightBtn()) out += " right";
  return out;
}

// Wait leaves the box alone to see whether it closes by itself; the others act on it as a player
// would.
enum class Close { Tap, Confirm, Cancel, Wait };

class DialogNPCTalkPlayerTest : public ::testing::Test {
 protected:
  // Puts all lines into one variant, so the random draw can only give index 0 and the expected
  // boxes are fixed.
  static std::shared_ptr<DialogNPCTalkContents> Dialog(std::vector<std::string> lines) {
    auto dialog = std::make_shared<DialogNPCTalkContents>();
    dialog->npcName = "Nimbi";
    dialog->talkContents.push_back({std::move(lines)});
    return dialog;
  }
  Engine::Task<> Play(std::shared_ptr<const DialogNPCTalkContents> dialog) {
    return DialogNPCTalkPlayer::Play(
        std::move(dialog), [this] { calls.push_back("start"); }, [this] { calls.push_back("end"); },
        [this] { calls.push_back("confirm"); }, [this] { calls.push_back("cancel"); });
  }
  // Closes the open box as told and waits until the next one (or none) is up.
  void CloseBox(Close how) {
    NPCDialogUI* box = NPCDialogUI::Current();
    ASSERT_NE(box, nullptr);
    // This Ref turns false when this very box is destroyed. Current() could not tell that, as it
    // may already return the next line's box.
    const Engine::Ref<NPCDialogUI> closing(box);
    if (how == Close::Tap) box->OnClickPanel();
    if (how == Close::Confirm) box->OnClickConfirmBtn();
    if (how == Close::Cancel) box->OnClickCancelBtn();
    ASSERT_TRUE(engine.FramesUntil([&] { return !closing; }, 300)) << "the box never closed";
    engine.Frames(1);
  }

  Engine::TestEngine engine;
  std::vector<std::string> calls;
};

TEST_F(DialogNPCTalkPlayerTest, PlaysEachLineInItsOwnBoxAndEndsWithTheLastOnesMarkOrButtons) {
  // closes may be longer than boxes: a box that outlasts a Wait takes a second entry to close it
  // but is described once.
  const struct Case {
    const char* name;
    std::vector<std::string> lines;
    bool autoClose;
    const char* actionButtonText;
    bool showCancelButton;
    NPCDialogButtonStyles style;
    std::vector<std::string> boxes;
    std::vector<Close> closes;
    std::vector<std::string> calls;
  } cases[] = {
      {"three lines",
       {"one", "two", "three"},
       false,
       "",
       true,
       NPCDialogButtonStyles::Default,
       {"one | next", "two | next", "three | ok"},
       {Close::Tap, Close::Tap, Close::Tap},
       {"start", "end"}},
      {"confirm only",
       {"buy?"},
       false,
       "구매",
       false,
       NPCDialogButtonStyles::Default,
       {"buy? | [구매]"},
       {Close::Confirm},
       {"start", "confirm", "end"}},
      {"confirm and cancel on the right",
       {"hello", "buy?"},
       false,
       "구매",
       true,
       NPCDialogButtonStyles::RightButtonStyle,
       {"hello | next", "buy? | [구매] [] right"},
       {Close::Tap, Close::Cancel},
       {"start", "cancel", "end"}},
      {"auto close without buttons closes by itself",
       {"bye"},
       true,
       "",
       true,
       NPCDialogButtonStyles::Default,
       {"bye | ok"},
       {Close::Wait},
       {"start", "end"}},
      {"auto close is ignored with buttons",
       {"buy?"},
       true,
       "구매",
       false,
       NPCDialogButtonStyles::Default,
       {"buy? | [구매]"},
       {Close::Wait, Close::Confirm},
       {"start", "confirm", "end"}},
      {"a written line break",
       {"first\\nsecond"},
       false,
       "",
       true,
       NPCDialogButtonStyles::Default,
       {"first\nsecond | ok"},
       {Close::Tap},
       {"start", "end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    // The line break case holds a backslash and an "n" as two characters and expects a real line
    // break in the box.
    auto dialog = Dialog(c.lines);
    dialog->autoClose = c.autoClose;
    dialog->actionButtonText = c.actionButtonText;
    // The cancel text is left as it is by default, which is why the case with buttons on the right
    // expects an empty pair of brackets.
    dialog->showCancelButton = c.showCancelButton;
    dialog->buttonStyle = c.style;
    Engine::Task<> play = Play(dialog);
    std::vector<std::string> seen;
    for (const Close how : c.closes) {
      ASSERT_NE(NPCDialogUI::Current(), nullptr);
      // The play must stay open as long as a box is up, the last one included.
      EXPECT_FALSE(play.IsCompleted());
      // Skips a box already described. In "auto close is ignored with buttons" the same box is met
      // twice, for Wait and for Confirm, and must count as one.
      if (seen.empty() || seen.back() != Describe(*NPCDialogUI::Current()))
        seen.push_back(Describe(*NPCDialogUI::Current()));
      if (how == Close::Wait) {
        const Engine::Ref<NPCDialogUI> box(NPCDialogUI::Current());
        engine.Frames(300);  // 5 s, well past the box's own closing time
        // A box still open does not close by itself, so the next entry in closes acts on it.
        if (box && !box->IsClosed()) continue;
        // A closed box may still exist for a while, so this waits until it is destroyed before
        // looking for the next.
        ASSERT_TRUE(engine.FramesUntil([&] { return !box; }, 300));
        engine.Frames(1);
      } else {
        CloseBox(how);
      }
    }
    EXPECT_EQ(seen, c.boxes);
    EXPECT_EQ(NPCDialogUI::Current(), nullptr);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_EQ(calls, c.calls);
  }
}

TEST_F(DialogNPCTalkPlayerTest, TheFormatterFillsEachLineWithTheDrawnVariantAndTheLinesIndex) {
  auto dialog = Dialog({"a {0}", "b {0}"});
  dialog->talkContents.push_back({{"c {0}", "d {0}"}});
  std::vector<std::string> shown;
  Engine::Task<> play =
      DialogNPCTalkPlayer::Play(dialog, {}, {}, {}, {}, [](int variant, int line, const std::string& text) {
        return text.substr(0, 2) + std::to_string(variant) + std::to_string(line);
      });
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(NPCDialogUI::Current(), nullptr);
    shown.push_back(NPCDialogUI::Current()->Content());
    CloseBox(Close::Tap);
  }
  EXPECT_TRUE(play.IsCompletedSuccessfully());
  // Either variant may be drawn, so the first box tells which one to expect. The second line must
  // then come from the same variant, which shows that the draw is made once per play and not once
  // per line.
  const bool first = shown.front() == "a 00";
  EXPECT_EQ(shown, first ? (std::vector<std::string>{"a 00", "b 01"}) : (std::vector<std::string>{"c 10", "d 11"}));
}

TEST_F(DialogNPCTalkPlayerTest, EveryVariantIsDrawnAndNoneFromNothing) {
  std::vector<int> hits(3);
  // The draw is dereferenced without a check because a count of 3 always yields an index, and at()
  // would throw on one outside 0 to 2.
  for (int i = 0; i < 600; ++i) ++hits.at(*DialogNPCTalkPlayer::DrawAtRandom(3));
  // The floor of 120 lies about seven standard deviations below the expected 200, so chance alone
  // will hardly fail the test.
  for (const int count : hits) EXPECT_GT(count, 120) << "each of three variants about 200 times";
  EXPECT_FALSE(DialogNPCTalkPlayer::DrawAtRandom(0).has_value());
}

TEST_F(DialogNPCTalkPlayerTest, AMissingTalkOrADialogWithoutVariantsShowsNothingAndCompletesAtOnce) {
  // The two failures differ: "91001" loads but has no variants, while "99999" is never registered
  // and stops at the load.
  Engine::Resources::RegisterAsset(DialogNPCTalkPlayer::EventTalkPath("Nimbi", "91001"),
                                   [] { return std::make_shared<DialogNPCTalkContents>(); });
  Engine::Resources::RegisterAsset(DialogNPCTalkPlayer::EventTalkPath("Nimbi", "91002"), [] {
    auto talk = std::make_shared<DialogNPCTalkContents>();
    talk->talkContents.push_back({{"hi"}});
    return talk;
  });
  const struct Case {
    const char* talkId;
    bool shows;
  } cases[] = {{"99999", false}, {"91001", false}, {"91002", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.talkId);
    calls.clear();
    Engine::Task<> play = DialogNPCTalkPlayer::PlayEventTalk(
        "Nimbi", c.talkId, [this] { calls.push_back("start"); }, [this] { calls.push_back("end"); });
    // No frame is run before these checks, so the play has to reach its first box, or its end,
    // within the call itself.
    EXPECT_EQ(NPCDialogUI::Current() != nullptr, c.shows);
    EXPECT_EQ(play.IsCompleted(), !c.shows);
    if (c.shows) {
      EXPECT_EQ(NPCDialogUI::Current()->Content(), "hi");
      CloseBox(Close::Tap);
      EXPECT_EQ(calls, (std::vector<std::string>{"start", "end"}));
    } else {
      // A play that shows no box runs neither the start nor the end action, so a caller cannot
      // count on them as a pair around every call.
      EXPECT_TRUE(calls.empty());
    }
  }
  EXPECT_TRUE(DialogNPCTalkPlayer::Play(nullptr).IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Plimora
