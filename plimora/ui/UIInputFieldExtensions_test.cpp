/*
 * Checks that focus comes one frame after the call and that the task still ends when the field is
 * destroyed during that frame.
 */
#include "plimora/ui/UIInputFieldExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "plimora/ui/TextInputTesting.h"

namespace Plimora::UI {
namespace {

using UIInputFieldExtensionsTest = Testing::TextInputTest;

TEST_F(UIInputFieldExtensionsTest, FocusActivatesTheFieldAFrameLater) {
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  auto* chat = Field<Engine::RichInputField>("Chat", 0);
  Show(chat);
  Engine::Task<void> focusing = UIInputFieldExtensions::Focus(chat);
  // The coroutine has run only up to its wait, so the field is still unfocused.
  EXPECT_FALSE(chat->isFocused());
  engine.Frames(1);
  EXPECT_TRUE(focusing.IsCompleted());
  EXPECT_TRUE(chat->isFocused());
  EXPECT_NE(chat->touchScreenKeyboard(), nullptr);
}

TEST_F(UIInputFieldExtensionsTest, AFieldDestroyedMeanwhileIsLeftAlone) {
  auto* chat = Field<Engine::RichInputField>("Chat", 0);
  Show(chat);
  Engine::Task<void> focusing = UIInputFieldExtensions::Focus(chat);
  // Destroys the field while the task waits; its Ref then tests false and the activation is
  // skipped.
  Engine::DestroyImmediate(chat->gameObject());
  engine.Frames(1);
  EXPECT_TRUE(focusing.IsCompleted());
}

}  // namespace
}  // namespace Plimora::UI
