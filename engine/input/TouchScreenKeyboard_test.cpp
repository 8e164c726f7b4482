#include "engine/input/TouchScreenKeyboard.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/TestEngine.h"
#include "engine/input/InputDriver.h"

namespace Engine {
namespace {

using Status = TouchScreenKeyboard::Status;

class TouchScreenKeyboardTest : public ::testing::Test {
 protected:
  TestEngine engine;
};

TEST_F(TouchScreenKeyboardTest, UserTypingAndFinishingArriveAtFrameStart) {
  InputDriver::SetKeyboardHeight(700);
  auto kb = TouchScreenKeyboard::Open("ab", TouchScreenKeyboardType::Default, false, false, false, false, "", 4);
  EXPECT_TRUE(TouchScreenKeyboard::visible());
  EXPECT_EQ(TouchScreenKeyboard::area().height, 700);
  InputDriver::SetKeyboardText("abcdef");
  InputDriver::KeyboardDone(1);
  engine.Frames(1);
  EXPECT_EQ(kb->text(), "abcd") << "cut to the character limit";
  EXPECT_EQ(kb->status(), Status::Visible);
  engine.Frames(1);
  EXPECT_EQ(kb->status(), Status::Done);
  EXPECT_FALSE(kb->active());
  EXPECT_FALSE(TouchScreenKeyboard::visible());
  EXPECT_EQ(TouchScreenKeyboard::area(), Rect::zero());
}

TEST_F(TouchScreenKeyboardTest, OpeningAnotherTakesTheFocus) {
  auto first = TouchScreenKeyboard::Open("1");
  auto second = TouchScreenKeyboard::Open("2");
  EXPECT_EQ(first->status(), Status::LostFocus);
  EXPECT_EQ(TouchScreenKeyboard::Current(), second);
  second->SetActive(false);
  EXPECT_EQ(second->status(), Status::LostFocus);
  EXPECT_EQ(TouchScreenKeyboard::Current(), nullptr);
  first->SetActive(true);
  EXPECT_EQ(TouchScreenKeyboard::Current(), first);
  InputDriver::KeyboardCancel();
  engine.Frames(1);
  EXPECT_EQ(first->status(), Status::Canceled);
}

TEST_F(TouchScreenKeyboardTest, SupportedOnPhonesOnly) {
  const RuntimePlatform platforms[] = {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer,
                                       RuntimePlatform::LinuxPlayer};
  for (RuntimePlatform p : platforms) {
    Application::SetPlatform(p);
    EXPECT_EQ(TouchScreenKeyboard::isSupported(), p != RuntimePlatform::LinuxPlayer);
  }
  Application::SetPlatform(RuntimePlatform::LinuxPlayer);
}

}  // namespace
}  // namespace Engine
