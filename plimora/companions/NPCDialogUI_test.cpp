/*
 * Checks the speech box from outside, by opening it through the Show() forms and reading back what
 * is visible, which actions ran and when the box went away. Time is simulated: the tests step a
 * TestEngine frame by frame at about 60 frames a second, so a delay is checked by stepping to just
 * before it and then past it. Raw pointers are used while a box is surely alive, and a Ref tells
 * when it has been destroyed. Each test makes its own engine before it opens a box.
 */
#include "plimora/companions/NPCDialogUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/render/RenderTexture.h"
#include "plimora/ui/BundleTesting.h"

namespace Plimora {
namespace {

TEST(NPCDialogUITest, OneNpcWrittenWithEitherFirstLetterFindsItsPicture) {
  Engine::TestEngine engine;
  auto builder = std::make_shared<Engine::Texture2D>(1, 1);
  // Only the spelling with a capital B is registered, so the "buildNPC" case passes only if the
  // lookup maps the first letter. An unknown name and an empty one both give null.
  Engine::Resources::RegisterAsset("_Local/Sprites/NPC/BuildNPC", [builder] { return builder; });
  const struct Case {
    const char* name;
    std::shared_ptr<Engine::Texture2D> expected;
  } cases[] = {{"BuildNPC", builder}, {"buildNPC", builder}, {"Nimbi", nullptr}, {"", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NPCDialogUI::LoadPicture(c.name), c.expected);
  }
}

TEST(NPCDialogUITest, ANewBoxClosesTheOpenOneAndEveryBoxRunsItsCloseActionLater) {
  Engine::TestEngine engine;
  std::vector<std::string> calls;
  NPCDialogUI* first = NPCDialogUI::Show(
      "BuildNPC", "first", "구매", "다음에", false, true, [&] { calls.push_back("confirm"); },
      [&] { calls.push_back("cancel"); }, [&] { calls.push_back("shown"); }, [&] { calls.push_back("closed 1"); });
  EXPECT_EQ(NPCDialogUI::Current(), first);
  // The Ref turns false once the box is destroyed; the raw pointer could not be tested for that.
  const Engine::Ref<NPCDialogUI> firstBox(first);
  NPCDialogUI* second = NPCDialogUI::Show("BuildNPC", "second", "확인", "", true, false, {}, {}, {},
                                          [&] { calls.push_back("closed 2"); });
  const Engine::Ref<NPCDialogUI> secondBox(second);
  EXPECT_TRUE(first->IsClosed());
  EXPECT_EQ(NPCDialogUI::Current(), second);
  EXPECT_EQ(calls, (std::vector<std::string>{"shown"})) << "replacing runs neither button's action";
  // Five frames are about 0.08 s, short of the 0.2 s close delay, so the close action must not
  // have run yet. The 20 frames allowed next are about 0.33 s and cover it.
  engine.Frames(5);  // 0.1 s
  EXPECT_EQ(calls.size(), 1u);
  ASSERT_TRUE(engine.FramesUntil([&] { return calls.size() == 2; }, 20));
  EXPECT_EQ(calls.back(), "closed 1");

  // The first press closes the box, so Current() is null at once, while the close action still
  // waits for its delay.
  second->OnClickCancelBtn();
  second->OnClickConfirmBtn();  // a closed box takes no second press
  EXPECT_EQ(NPCDialogUI::Current(), nullptr);
  ASSERT_TRUE(engine.FramesUntil([&] { return calls.size() == 3; }, 20));
  EXPECT_EQ(calls.back(), "closed 2");
  // The close action runs before the box is destroyed, hence one more frame before the Refs are
  // checked.
  engine.Frames(1);
  EXPECT_FALSE(firstBox) << "closed boxes are destroyed";
  EXPECT_FALSE(secondBox);
}

// What a box shows, in one line: its row and buttons, marks, whether a tap closes it, the alignment.
std::string DescribeBox(const NPCDialogUI& box) {
  // Builds the text in a fixed order so one string comparison covers the whole look.
  // ConfirmButton() and CancelButton() give null for a button that is not shown, so a hidden
  // cancel button leaves no caption: the confirm-only question reads "right-row [좋아] left".
  std::string out;
  if (box.buttonStyleNormal->activeSelf()) out += "normal-row ";
  if (box.buttonStyleRight->activeSelf()) out += "right-row ";
  if (Engine::Button* confirm = box.ConfirmButton())
    out += "[" + confirm->GetComponentInChildren<Engine::Text>(true)->text() + "] ";
  if (Engine::Button* cancel = box.CancelButton())
    out += "[" + cancel->GetComponentInChildren<Engine::Text>(true)->text() + "] ";
  if (box._nextImg->activeSelf()) out += "next ";
  if (box._okImg->activeSelf()) out += "ok ";
  if (box._panelButton->interactable()) out += "tap ";
  out += box._content->alignment() == Engine::TextAnchor::MiddleLeft ? "left" : "centre";
  return out;
}

TEST(NPCDialogUITest, EachFormShowsItsRowButtonsAndMarks) {
  Engine::TestEngine engine;
  // Expected values per form. The short message form reports IsRightBtn() as true although it
  // shows no row, while the full form reports what it was given.
  const struct Case {
    const char* name;
    std::function<NPCDialogUI*()> open;
    const char* shows;
    bool isRightBtn;
  } cases[] = {
      {"message, last line", [] { return NPCDialogUI::Show("", "hi", false, false); }, "ok tap centre", true},
      {"message, more to come", [] { return NPCDialogUI::Show("", "hi", false, true); }, "next tap centre", true},
      {"question, both buttons", [] { return NPCDialogUI::Show("", "buy?", "구매", "다음에", false, true); },
       "normal-row [구매] [다음에] left", false},
      {"question, right row, confirm only",
       [] { return NPCDialogUI::Show("", "ok?", "좋아", "무시됨", true, false); }, "right-row [좋아] left", true},
      {"question, empty captions keep the template's",
       [] { return NPCDialogUI::Show("", "ok?", "", "", false, true); }, "normal-row [확인] [취소] left", false},
      {"full form, message with a cancel asked for",
       [] {
         // In order after the text: no buttons, no automatic close, left-hand choice, cancel
         // wanted, more to come. Without buttons the cancel request and the captions "a" and "b"
         // have no visible effect, and only the "next" mark appears.
         return NPCDialogUI::Show("", "hi", false, false, false, true, true, "a", "b", {}, {}, {}, {}, false);
       },
       "next tap centre", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NPCDialogUI* box = c.open();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(DescribeBox(*box), c.shows);
    EXPECT_EQ(box->IsRightBtn(), c.isRightBtn);
    box->CloseDialog();
  }
  // A message box reports a message box's values, whatever the box before it was.
  NPCDialogUI::Show("", "q", "yes", "no", false, true);
  // The question before it is left open on purpose, so this message replaces it and must not take
  // over its captions or its cancel setting.
  NPCDialogUI* message = NPCDialogUI::Show("", "m", false, false);
  EXPECT_TRUE(message->IsRightBtn());
  EXPECT_FALSE(message->ShowsCancelBtn());
  EXPECT_EQ(message->ConfirmText(), "");
  EXPECT_EQ(message->CancelText(), "");
}

TEST(NPCDialogUITest, OnlyMessageBoxesCloseThemselvesAfterThreeSeconds) {
  Engine::TestEngine engine;
  const struct Case {
    const char* name;
    bool useButton;
    bool isAutoClose;
    bool closes;
  } cases[] = {{"auto-closing message", false, true, true},
               {"message without auto close", false, false, false},
               {"question asking for auto close", true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The close action captures this loop variable by reference, so each round waits until its box
    // is destroyed before the variable goes out of scope.
    int closed = 0;
    NPCDialogUI* box = NPCDialogUI::Show("", "x", c.useButton, c.isAutoClose, false, false, false, "", "", {}, {}, {},
                                         [&] { ++closed; }, false);
    const Engine::Ref<NPCDialogUI> ref(box);
    engine.Frames(170);  // 2.83 s
    EXPECT_FALSE(box->IsClosed());
    // The automatic close falls at 3 s, about frame 180, and the destruction 0.2 s later, about
    // frame 192. Frame 190 lies between the two, so the raw pointer may still be read here.
    engine.Frames(20);  // 3.17 s
    EXPECT_EQ(box->IsClosed(), c.closes);
    // Boxes that stayed open are closed by hand, so every case ends with exactly one run of the
    // close action.
    if (!c.closes) box->CloseDialog();
    ASSERT_TRUE(engine.FramesUntil([&] { return !ref; }, 60));
    EXPECT_EQ(closed, 1);
  }
  // Opened without automatic close, so only StartTimer() can close it; 200 frames are about 3.3 s,
  // just over the 3 s wait.
  NPCDialogUI* asked = NPCDialogUI::Show("", "x", false, false);
  asked->StartTimer();
  EXPECT_TRUE(engine.FramesUntil([&] { return asked->IsClosed(); }, 200)) << "the timer on demand";
}

TEST(NPCDialogUITest, TheLivePictureReplacesTheSpriteEvenWithoutAName) {
  Engine::TestEngine engine;
  // The live capture comes from this bundle, while the sprite is registered by the test itself.
  UI::Testing::LoadDefaultBundle();
  auto builder = std::make_shared<Engine::Texture2D>(1, 1);
  Engine::Resources::RegisterAsset("_Local/Sprites/NPC/BuildNPC", [builder] { return builder; });
  // The live picture wins whenever it is asked for, also when the name has a sprite; without it,
  // an empty name shows no picture at all.
  const struct Case {
    const char* name;
    bool onAnimation;
    bool sprite, live;
  } cases[] = {{"", false, false, false}, {"BuildNPC", false, true, false}, {"", true, false, true},
               {"BuildNPC", true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.onAnimation ? " live" : ""));
    NPCDialogUI* box = NPCDialogUI::Show(c.name, "x", false, false, {}, {}, c.onAnimation);
    EXPECT_EQ(box->_targetNpcImg->gameObject()->activeSelf(), c.sprite);
    if (c.sprite) {
      EXPECT_EQ(box->_targetNpcImg->texture(), builder);
    }
    EXPECT_EQ(box->_targetNpcRawImg->gameObject()->activeSelf(), c.live);
    if (c.live) {
      // The cast fails for an ordinary texture, so this proves that the image shows a render
      // target and not a still picture.
      auto capture = std::dynamic_pointer_cast<Engine::RenderTexture>(box->_targetNpcRawImg->texture());
      ASSERT_NE(capture, nullptr) << "the shipped bundle carries the capture";
      EXPECT_GT(capture->width(), 0);
    }
    box->CloseDialog();
  }
}

}  // namespace
}  // namespace Plimora
