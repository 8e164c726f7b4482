/*
 * Checks the two promises a scripted scene relies on: a click uses up its listeners while keeping
 * those added during that click, and hiding works with and without an animated panel. The dialogs
 * are built by hand from bare labels, and clicks are made by calling the handlers directly.
 */
#include "plimora/companions/DialogUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TestEngine.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace B = UI::UIBuild;

// A dialogue with both views; the animated panel and the blocker only when asked for.
DialogUI* MakeDialogUI(bool animated) {
  Engine::GameObject* root = Engine::GameObject::Create("Dialog");
  B::Place(*root, {1000, 300});
  auto* dialog = root->AddComponent<DialogUI>();
  dialog->_normalView = B::Child("Normal", root->transform(), {1000, 300})->gameObject();
  // Placed under the root and not in a view, because both views show the speaker; inside the
  // normal view it would vanish with the option view.
  dialog->_speakerName = B::MakeLabel("Speaker", root->transform(), "", {300, 50});
  dialog->_dialogContent = B::MakeLabel("Content", dialog->_normalView->transform(), "", {900, 200});
  dialog->_optionView = B::Child("Option", root->transform(), {1000, 300})->gameObject();
  dialog->_optionText = B::MakeLabel("OptionText", dialog->_optionView->transform(), "", {900, 200});
  dialog->_optionBtnText = B::MakeLabel("OptionBtn", dialog->_optionView->transform(), "", {300, 80});
  if (animated) {
    dialog->_notification = root->AddComponent<UI::NotificationPanel>();
    dialog->_dialogBlock = B::Child("Block", root->transform(), {1920, 1080})->gameObject();
  }
  return dialog;
}

TEST(DialogUITest, ListenersRunOnceAndTheNextStepRegisteredByOneStays) {
  Engine::TestEngine engine;
  DialogUI* dialog = MakeDialogUI(false);
  std::vector<std::string> ran;
  dialog->SetBtnDialog("Nimbi", "준비됐어?", "응", [&] { ran.push_back("a"); });
  // Set without a click in between, so the first action is still waiting while the texts are
  // already those of the second call.
  dialog->SetBtnDialog("Nimbi", "정말?", "그래", [&] { ran.push_back("b"); });
  EXPECT_FALSE(dialog->_normalView->activeSelf());
  EXPECT_TRUE(dialog->_optionView->activeSelf());
  EXPECT_EQ(dialog->_optionText->text(), "정말?");
  EXPECT_EQ(dialog->_optionBtnText->text(), "그래");
  dialog->OnClickBtn();
  // Finds no listener left; if they stayed, ran would hold "a", "b", "a", "b".
  dialog->OnClickBtn();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"})) << "one click runs both, the second runs nothing";

  dialog->SetDialog("Nimbi", "첫 줄");
  EXPECT_TRUE(dialog->_normalView->activeSelf());
  EXPECT_FALSE(dialog->_optionView->activeSelf());
  // The listener adds the next one while its own click is still being handled. That one must wait
  // for the next click and not be run or dropped with the current one.
  dialog->OnClickDialogEvent.AddListener([&] {
    ran.push_back("line 1");
    dialog->SetDialog("Nimbi", "둘째 줄");
    dialog->OnClickDialogEvent.AddListener([&] { ran.push_back("line 2"); });
  });
  dialog->OnClickDialog();
  EXPECT_EQ(dialog->_dialogContent->text(), "둘째 줄");
  dialog->OnClickDialog();
  dialog->OnClickDialog();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "line 1", "line 2"}));
  dialog->ClearDialog();
  EXPECT_EQ(dialog->_dialogContent->text(), "");
  EXPECT_EQ(dialog->_speakerName->text(), "");
}

TEST(DialogUITest, HideClosesTheAnimatedPanelOrDeactivatesAtOnce) {
  Engine::TestEngine engine;
  for (bool animated : {false, true}) {
    SCOPED_TRACE(animated ? "animated" : "plain");
    DialogUI* dialog = MakeDialogUI(animated);
    dialog->Show();
    // Leaves the opening animation time to play before the panel is closed again.
    engine.Frames(30);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    if (animated) {
      EXPECT_TRUE(dialog->_dialogBlock->activeSelf());
    }
    dialog->Hide();
    // Right after Hide the plain dialog is inactive, while the animated one is still active.
    EXPECT_EQ(dialog->gameObject()->activeSelf(), animated) << "only the animated panel plays out its close";
    if (animated) {
      EXPECT_FALSE(dialog->_dialogBlock->activeSelf());
      // The closing gets up to 60 frames to end with the object switched off.
      EXPECT_TRUE(engine.FramesUntil([&] { return !dialog->gameObject()->activeSelf(); }, 60));
    }
  }
}

}  // namespace
}  // namespace Plimora
