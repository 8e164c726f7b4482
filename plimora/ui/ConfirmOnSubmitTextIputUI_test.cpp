/*
 * Sets two fields on one canvas, only one of them with the component, and counts confirms and the
 * older listener's calls. Typing into a field gives it the focus, which decides where the next
 * submit goes.
 */
#include "plimora/ui/ConfirmOnSubmitTextIputUI.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/ui/TextInputTesting.h"

namespace Plimora::UI {
namespace {

using ConfirmOnSubmitTextIputUITest = Testing::TextInputTest;

TEST_F(ConfirmOnSubmitTextIputUITest, SubmitOfTheFocusedFieldConfirmsInPlaceOfTemplateListeners) {
  int templateSubmits = 0, confirms = 0;
  auto* code = Field<Engine::InputField>("Code", 100);
  // Added before the component wakes, as a template's listener would be, so that Awake has
  // something to replace.
  code->onSubmit.AddListener([&](const std::string&) { ++templateSubmits; });
  auto* input = code->gameObject()->AddComponent<ConfirmOnSubmitTextIputUI>();
  // Awake wires the field once, so the field has to be set before the component wakes.
  input->_inputField = code;
  input->OnConfirmButtonClicked.Add([&] { ++confirms; });
  auto* other = Field<Engine::InputField>("Other", -100);
  Show(other);
  Show(input);

  ASSERT_TRUE(Engine::UIDriver::Type("Canvas/Other", "x"));
  Engine::UIDriver::Submit();
  EXPECT_EQ(confirms, 0) << "another field's Return";
  ASSERT_TRUE(Engine::UIDriver::Type("Canvas/Code", "1234"));
  Engine::UIDriver::Submit();
  EXPECT_EQ(confirms, 1);
  // Still 0 although Code was submitted, so its first listener was replaced and not merely joined
  // by another.
  EXPECT_EQ(templateSubmits, 0);
  // The direct call raises the same event without any submit from the field.
  input->OnClickConfirmButton();
  EXPECT_EQ(confirms, 2);
}

}  // namespace
}  // namespace Plimora::UI
