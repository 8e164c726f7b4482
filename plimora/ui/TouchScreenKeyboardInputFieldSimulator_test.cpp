#include "plimora/ui/TouchScreenKeyboardInputFieldSimulator.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/UIDriver.h"
#include "plimora/ui/TextInputTesting.h"

namespace Plimora::UI {
namespace {

class TouchScreenKeyboardInputFieldSimulatorTest : public Testing::TextInputTest {
 protected:
  void SetUp() override {
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    keyboard = Engine::TouchScreenKeyboard::Open("");
    sim = Engine::Instantiate(SimulatorTemplate())->GetComponent<TouchScreenKeyboardInputFieldSimulator>();
  }
  std::shared_ptr<Engine::TouchScreenKeyboard> keyboard;
  TouchScreenKeyboardInputFieldSimulator* sim = nullptr;
};

TEST_F(TouchScreenKeyboardInputFieldSimulatorTest, MaskHidesAllButTheLastCharacter) {
  sim->Init(keyboard, false);
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {{"", ""}, {"a", "a"}, {"abc", "**c"}, {"비밀번", "**번"}, {"ab😀", "**😀"}, {"😀a", "**a"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    keyboard->SetText(c.typed);
    sim->MaskText();
    EXPECT_EQ(sim->InputField()->text(), c.shown);
  }
}

TEST_F(TouchScreenKeyboardInputFieldSimulatorTest, TheColourSchemePicksItsRecord) {
  for (bool dark : {true, false}) {
    SCOPED_TRACE(dark);
    sim->Init(keyboard, dark);
    const auto& used = dark ? sim->darkMode : sim->lightMode;
    const auto& other = dark ? sim->lightMode : sim->darkMode;
    EXPECT_EQ(sim->Background(), used._background.get());
    EXPECT_EQ(sim->InputField(), used._inputField.get());
    EXPECT_EQ(sim->ClearButton(), used._clearButton.get());
    EXPECT_TRUE(used._background->gameObject()->activeSelf());
    EXPECT_FALSE(other._background->gameObject()->activeSelf());
  }
}

TEST_F(TouchScreenKeyboardInputFieldSimulatorTest, FollowsTheKeyboardAboveItsTopEdge) {
  Engine::InputDriver::SetKeyboardHeight(300);
  sim->_canvas->SetScaleFactor(2);
  sim->Init(keyboard, false);
  engine.Frames(1);
  EXPECT_EQ(sim->Background()->anchoredPosition(), Engine::Vector2(0, 149));
  EXPECT_FALSE(sim->ClearButton()->gameObject()->activeSelf());
  Engine::InputDriver::SetKeyboardText("pw1");
  engine.Frames(1);
  EXPECT_EQ(sim->InputField()->text(), "**1");
  ASSERT_TRUE(sim->ClearButton()->gameObject()->activeSelf());
  sim->_canvas->SetScaleFactor(1);
  engine.Frames(1);  // the line moves before the tap
  EXPECT_TRUE(Engine::UIDriver::Click(sim->ClearButton()->gameObject()));
  EXPECT_EQ(keyboard->text(), "");
  EXPECT_EQ(sim->InputField()->text(), "");
  EXPECT_FALSE(sim->ClearButton()->gameObject()->activeSelf());
}

TEST_F(TouchScreenKeyboardInputFieldSimulatorTest, TheCloseAreaEndsTheTyping) {
  sim->Init(keyboard, false);
  int closed = 0, ok = 0;
  sim->onCloseAreaClicked.Add([&] { ++closed; });
  sim->onOKButtonClicked.Add([&] { ++ok; });
  Engine::Ref<TouchScreenKeyboardInputFieldSimulator> alive = sim;
  EXPECT_TRUE(Engine::UIDriver::Click(Engine::UIDriver::Find("KeyboardLine(Clone)/OK")));
  EXPECT_EQ(ok, 1);
  EXPECT_TRUE(Engine::UIDriver::Click(Engine::UIDriver::Find("KeyboardLine(Clone)/CloseArea")));
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(keyboard->active());
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace Plimora::UI
