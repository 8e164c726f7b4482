/*
 * Checks how focus and clicks travel through a linked three-field form when Tab, Shift+Tab, Return
 * and the keyboard's Done arrive. The outer fields are plain and the middle one is rich, so both
 * ways of learning the keyboard's status are exercised. The fixture creates the button first, adds
 * a key handler to each field, links the handlers and then activates the fields; the click counter
 * and the current selection serve as the results.
 */
#include "plimora/ui/TabAndSubmitableUI.h"

#include <gtest/gtest.h>

#include "engine/input/InputDriver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIDriver.h"
#include "plimora/ui/TextInputTesting.h"

namespace Plimora::UI {
namespace {

// A sign-in form: id, password and code fields linked in a chain, and a sign-in button.
class TabAndSubmitableUITest : public Testing::TextInputTest {
 protected:
  void SetUp() override {
    signIn = Button("SignIn", {0, -200});
    signIn->onClick.AddListener([this] { ++clicks; });
    id = Chain(Field<Engine::InputField>("Id", 200));
    password = Chain(Field<Engine::RichInputField>("Password", 100));
    code = Chain(Field<Engine::InputField>("Code", 0));
    id->next = password->GetComponent<Engine::Selectable>();
    password->previous = id->GetComponent<Engine::Selectable>();
    password->next = code->GetComponent<Engine::Selectable>();
    code->previous = password->GetComponent<Engine::Selectable>();
    // Waking comes last: on enabling, the handler subscribes to the rich field's keyboard status,
    // and it skips that if submitButton is still unset.
    for (auto* t : {id, password, code}) Show(t);
  }
  TabAndSubmitableUI* Chain(Engine::InputFieldBase* field) {
    auto* tab = field->gameObject()->AddComponent<TabAndSubmitableUI>();
    tab->submitButton = signIn;
    return tab;
  }
  static Engine::GameObject* Selected() { return Engine::EventSystem::current()->currentSelectedGameObject(); }
  void Tap(Engine::KeyCode key) {
    Engine::InputDriver::TapKey(key);
    engine.Frames(2);
  }

  Engine::Button* signIn = nullptr;
  TabAndSubmitableUI *id = nullptr, *password = nullptr, *code = nullptr;
  int clicks = 0;
};

TEST_F(TabAndSubmitableUITest, TabMovesOneStepAndShiftTabBack) {
  ASSERT_TRUE(Engine::UIDriver::Type("Canvas/Id", "guest"));
  Tap(Engine::KeyCode::Tab);
  EXPECT_EQ(Selected(), password->gameObject()) << "one step, though the next one also reads Tab";
  EXPECT_TRUE(password->GetComponent<Engine::InputFieldBase>()->isFocused());
  Tap(Engine::KeyCode::Tab);
  EXPECT_EQ(Selected(), code->gameObject());
  Tap(Engine::KeyCode::Tab);
  EXPECT_EQ(Selected(), code->gameObject()) << "no next: nothing changes";
  // Shift is held across the tap because the direction is chosen from whether it is down when Tab
  // goes down.
  Engine::InputDriver::PressKey(Engine::KeyCode::LeftShift);
  Tap(Engine::KeyCode::Tab);
  EXPECT_EQ(Selected(), password->gameObject());
  Engine::InputDriver::ReleaseKey(Engine::KeyCode::LeftShift);
  EXPECT_EQ(clicks, 0);
}

TEST_F(TabAndSubmitableUITest, ReturnEndsTheEditingAndClicksTheButtonOnlyWhenItTakesClicks) {
  ASSERT_TRUE(Engine::UIDriver::Type("Canvas/Code", "1234"));
  // A button that takes no clicks makes Update return before it looks at Return, so the count
  // stays at 0.
  signIn->SetInteractable(false);
  Engine::UIDriver::Submit();
  EXPECT_EQ(clicks, 0);
  ASSERT_TRUE(Engine::UIDriver::Type("Canvas/Code", "5"));
  signIn->SetInteractable(true);
  Engine::UIDriver::Submit();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_FALSE(code->GetComponent<Engine::InputFieldBase>()->isFocused());
}

TEST_F(TabAndSubmitableUITest, KeyboardDoneOnlyEndsTheEditingInBothFieldKinds) {
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  // Password reports Done through its status event, while for Id the handler's Update reads the
  // keyboard's status itself.
  for (const char* path : {"Canvas/Password", "Canvas/Id"}) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(Engine::UIDriver::Type(path, "secret"));
    Engine::UIDriver::Submit();  // Done on the open keyboard
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_FALSE(Engine::TouchScreenKeyboard::visible());
  }
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace Plimora::UI
