/*
 * Checks that the rich widget, added to an object that already has a rich field, finds that field
 * without SetInputField, and that ActivateInputField both focuses it and makes its object the
 * event system's current selection.
 */
#include "plimora/ui/PlimoraTextInputUI_Rich.h"

#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "plimora/ui/TextInputTesting.h"

namespace Plimora::UI {
namespace {

using PlimoraTextInputUI_RichTest = Testing::TextInputTest;

TEST_F(PlimoraTextInputUI_RichTest, ActivateInputFieldFocusesAndSelectsTheField) {
  auto* field = Field<Engine::RichInputField>("Chat", 0);
  auto* widget = field->gameObject()->AddComponent<PlimoraTextInputUI_Rich>();
  Show(widget);
  EXPECT_EQ(widget->InputField(), field) << "found on its own object";
  widget->ActivateInputField();
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(Engine::EventSystem::current()->currentSelectedGameObject(), field->gameObject());
}

}  // namespace
}  // namespace Plimora::UI
