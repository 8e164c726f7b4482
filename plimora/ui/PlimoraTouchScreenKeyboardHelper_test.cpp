/*
 * Drives the iOS password helper from tap to close on a simulated iPhone. SetUp builds a field
 * holding "old" with the helper and the password widget on its object. The tests tap the field,
 * feed text to the keyboard and run frames, since the text reaches the field only in LateUpdate.
 * They end the typing by OK, by either Cancel or by dismissal, and compare the field with what was
 * typed or with "old".
 */
#include "plimora/ui/PlimoraTouchScreenKeyboardHelper.h"

#include <gtest/gtest.h>

#include "engine/input/InputDriver.h"
#include "engine/ui/UIDriver.h"
#include "plimora/ui/PlimoraPasswordInputUI_Rich.h"
#include "plimora/ui/TextInputTesting.h"

namespace Plimora::UI {
namespace {

// An iPhone password row typed through the helper and its masked line.
class PlimoraTouchScreenKeyboardHelperTest : public Testing::TextInputTest {
 protected:
  void SetUp() override {
    // Set before the widget is shown, because Init checks the platform and leaves the helper inert
    // anywhere but on an iPhone.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    field = Field<Engine::RichInputField>("Password", 200, "old");
    field->SetCharacterLimit(16);
    helper = field->gameObject()->AddComponent<PlimoraTouchScreenKeyboardHelper>();
    helper->_touchScreenKeyboardInputFieldSimulatorBlueprint = SimulatorTemplate();
    widget = field->gameObject()->AddComponent<PlimoraPasswordInputUI_Rich>();
    widget->_realStringViewBtn = Button("Show", {300, 200});
    widget->_passwordViewBtn = Button("Hide", {300, 100});
    Show(widget);
  }
  void TapField() { EXPECT_TRUE(Engine::UIDriver::Click(field->gameObject())); }
  void Press(const char* button) {
    // The line is an instantiated copy of the template, so its name ends in (Clone).
    EXPECT_TRUE(Engine::UIDriver::Click(Engine::UIDriver::Find(std::string("KeyboardLine(Clone)/") + button)));
  }

  Engine::RichInputField* field = nullptr;
  PlimoraTouchScreenKeyboardHelper* helper = nullptr;
  PlimoraPasswordInputUI_Rich* widget = nullptr;
};

TEST_F(PlimoraTouchScreenKeyboardHelperTest, TapTypesOnAPlainKeyboardIntoTheFieldAndMasksTheLine) {
  ASSERT_TRUE(helper->initialized());
  EXPECT_TRUE(helper->Enable());
  TapField();
  ASSERT_NE(helper->keyboard(), nullptr);
  EXPECT_EQ(field->touchScreenKeyboard(), nullptr) << "the field opens none of its own";
  const auto& settings = helper->keyboard()->settings();
  EXPECT_FALSE(settings.secure);
  EXPECT_FALSE(settings.autocorrection);
  EXPECT_EQ(settings.characterLimit, 16);
  EXPECT_TRUE(Engine::TouchScreenKeyboard::hideInput());
  ASSERT_NE(helper->simulator(), nullptr);

  Engine::InputDriver::SetKeyboardText("비밀번호");
  engine.Frames(2);
  EXPECT_EQ(field->text(), "비밀번호");
  // Four characters are typed: the field's label masks them all, while the simulator line leaves
  // the last one readable, giving ***호.
  EXPECT_EQ(field->textComponent()->text(), "****");
  EXPECT_EQ(helper->simulator()->InputField()->text(), "***호");
  Press("OK");
  EXPECT_EQ(helper->keyboard(), nullptr);
  EXPECT_FALSE(Engine::TouchScreenKeyboard::visible());
  engine.Frames(1);
  EXPECT_EQ(helper->simulator(), nullptr);
  EXPECT_EQ(Engine::UIDriver::Find("KeyboardLine(Clone)"), nullptr);
  EXPECT_EQ(field->text(), "비밀번호");
}

TEST_F(PlimoraTouchScreenKeyboardHelperTest, CancelOnTheLineOrTheKeyboardRestoresTheText) {
  // The line's button restores the text inside its click callback, so no frame is needed. The
  // keyboard's own Cancel is only a status, which LateUpdate has to see, hence the extra frame in
  // that branch.
  for (bool onLine : {true, false}) {
    SCOPED_TRACE(onLine);
    TapField();
    Engine::InputDriver::SetKeyboardText("typed");
    engine.Frames(2);
    ASSERT_EQ(field->text(), "typed");
    if (onLine) {
      Press("Cancel");
    } else {
      Engine::InputDriver::KeyboardCancel();
      engine.Frames(1);
    }
    EXPECT_EQ(field->text(), "old");
    EXPECT_EQ(helper->keyboard(), nullptr);
    engine.Frames(1);
    field->SetText("old");
  }
}

TEST_F(PlimoraTouchScreenKeyboardHelperTest, ADismissedKeyboardIsClosedInTheNextLateFrame) {
  // Dismissal is not a cancel: abc was copied while the keyboard was visible, and closing leaves
  // it there instead of going back to "old".
  TapField();
  Engine::InputDriver::SetKeyboardText("abc");
  Engine::InputDriver::KeyboardDone(1);
  engine.Frames(2);
  EXPECT_EQ(helper->keyboard(), nullptr);
  engine.Frames(1);
  EXPECT_EQ(helper->simulator(), nullptr);
  EXPECT_EQ(field->text(), "abc");
}

TEST_F(PlimoraTouchScreenKeyboardHelperTest, WhileTheTextIsShownTheFieldUsesItsOwnKeyboard) {
  // Showing the real text switches the helper off, so its click handler returns early and the
  // field opens its own keyboard, which is not a secure one either.
  widget->OnClickRealStringViewBtn();
  EXPECT_FALSE(helper->Enable());
  TapField();
  EXPECT_EQ(helper->keyboard(), nullptr);
  ASSERT_NE(field->touchScreenKeyboard(), nullptr);
  EXPECT_FALSE(field->touchScreenKeyboard()->settings().secure);
}

}  // namespace
}  // namespace Plimora::UI
