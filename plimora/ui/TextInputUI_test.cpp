/*
 * Checks how typing, clearing and locking switch the confirm button, the clear control and the
 * info line. Input builds the whole row on an inactive field, sets the widget's references and
 * activates it, so a test calls it before anything else.
 */
#include "plimora/ui/TextInputUI.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/ui/TextInputTesting.h"

namespace Plimora::UI {
namespace {

// A nickname row: field, clear control, confirm button and an info line.
class TextInputUITest : public Testing::TextInputTest {
 protected:
  TextInputUI* Input(bool clearShownInTemplate = true) {
    auto* field = Field<Engine::InputField>("Nickname", 200);
    input = field->gameObject()->AddComponent<TextInputUI>();
    input->_inputField = field;
    clear = Button("Clear", {300, 200})->gameObject();
    clear->SetActive(clearShownInTemplate);
    input->_clearBtn = clear;
    confirm = Button("Confirm", {0, -200});
    input->_confirmBtn = confirm;
    Engine::GameObject* line = Engine::UITestScene::MakeRect("Info", canvas->transform(), {400, 40}, {0, 140})->gameObject();
    info = line->AddComponent<Engine::Text>();
    // The line starts visible with text, so finding it hidden after waking shows that Awake did
    // it.
    info->SetText("template hint");
    input->_infoText = info;
    // Awake runs on activation and reads the references, so they have to be set by now.
    Show(input);
    return input;
  }

  TextInputUI* input = nullptr;
  Engine::GameObject* clear = nullptr;
  Engine::Button* confirm = nullptr;
  Engine::Text* info = nullptr;
};

TEST_F(TextInputUITest, WakeSetsTheConfirmButtonAndLeavesTheClearControlUntilTheFirstChange) {
  Input(true);
  EXPECT_FALSE(confirm->interactable());
  EXPECT_TRUE(clear->activeSelf());
  EXPECT_FALSE(info->gameObject()->activeSelf());
  ASSERT_TRUE(Engine::UIDriver::Type("Canvas/Nickname", "mi"));
  EXPECT_TRUE(confirm->interactable());
  EXPECT_TRUE(clear->activeSelf());
  EXPECT_TRUE(Engine::UIDriver::Click(clear));
  EXPECT_EQ(input->Text(), "");
  EXPECT_FALSE(confirm->interactable());
  EXPECT_FALSE(clear->activeSelf());
}

TEST_F(TextInputUITest, TheLockHoldsUntilUnlockOrClear) {
  Input(false);
  input->SetText("mibo");
  input->LockConfirmBtnInteractable(false);
  EXPECT_FALSE(confirm->interactable());
  // The lock's value reaches the clear control too, though the field holds text.
  EXPECT_FALSE(clear->activeSelf());
  input->SetText("mibo2");
  EXPECT_FALSE(confirm->interactable()) << "locked";
  input->UnLockConfirmBtn();
  EXPECT_TRUE(confirm->interactable());
  EXPECT_TRUE(clear->activeSelf());

  // Locking with true holds the button on, so finding it off after Clear shows that the lock was
  // released and the button refreshed from the empty text.
  input->LockConfirmBtnInteractable(true);
  input->SetInfoContent("이미 사용중인 닉네임입니다.");
  EXPECT_TRUE(info->gameObject()->activeSelf());
  input->Clear();
  EXPECT_FALSE(input->isLocked());
  EXPECT_FALSE(confirm->interactable());
  EXPECT_FALSE(info->gameObject()->activeSelf());
  EXPECT_EQ(info->text(), "");
}

}  // namespace
}  // namespace Plimora::UI
