/*
 * Covers the entry's masking, its tip line and the move to the repetition, then PasswordConfirm on
 * two such entries. The fixture's Entry builds a widget with the parts asked for and runs a frame,
 * so the tests start from a masked entry with connected buttons.
 */
#include "plimora/lobby/PasswordInput.h"

#include <gtest/gtest.h>

#include "plimora/lobby/PasswordConfirm.h"
#include "plimora/ui/TextInputTesting.h"

namespace Plimora {
namespace {

class PasswordInputTest : public UI::Testing::TextInputTest {
 protected:
  // An entry with its view buttons; a tip line and a repetition entry when asked for.
  PasswordInput* Entry(const std::string& name, float y, bool tip, Engine::InputField* repeat = nullptr) {
    Engine::InputField* field = Field<Engine::InputField>(name, y);
    auto* input = field->gameObject()->AddComponent<PasswordInput>();
    input->_passwordInput = field;
    input->_confirmPasswordInput = repeat;
    input->_realStringViewBtn = Button(name + "Show", {300, y});
    input->_passwordViewBtn = Button(name + "Hide", {420, y});
    if (tip) {
      input->_tipText = Engine::UITestScene::MakeRect("Tip", field->transform(), {400, 40})->gameObject()->AddComponent<Engine::Text>();
      // Set before the entry is shown, because the text Awake finds is the one ResetTipText brings
      // back.
      input->_tipText->SetText("8자 이상");
    }
    Show(input);
    // Start runs within this frame; before it the buttons have no listeners.
    engine.Frames(1);
    return input;
  }
  // What the player sees, as opposed to Content(), which returns the typed text even while it is
  // masked.
  static std::string Label(PasswordInput* input) { return input->_passwordInput->textComponent()->text(); }
};

TEST_F(PasswordInputTest, TheTextIsMaskedUntilShownAndAgainWheneverTheEntryComesBack) {
  PasswordInput* input = Entry("Password", 200, false);
  input->_passwordInput->SetText("pw12");
  // One mark for each character: "pw12" gives four.
  EXPECT_EQ(Label(input), "****");
  EXPECT_TRUE(input->_realStringViewBtn->gameObject()->activeSelf());
  EXPECT_FALSE(input->_passwordViewBtn->gameObject()->activeSelf());
  // Invoking the event stands for a click and goes through the listener that Start added.
  input->_realStringViewBtn->onClick.Invoke();
  EXPECT_EQ(Label(input), "pw12");
  EXPECT_TRUE(input->_passwordViewBtn->gameObject()->activeSelf());
  // Going inactive is what masks the text again, through OnDisable; coming back merely shows the
  // result.
  input->gameObject()->SetActive(false);
  input->gameObject()->SetActive(true);
  EXPECT_EQ(Label(input), "****");
  // Masking changes the label alone, so the typed text survives hiding and showing.
  EXPECT_EQ(input->Content(), "pw12");
  input->ResetContent();
  EXPECT_EQ(input->Content(), "");
}

TEST_F(PasswordInputTest, TheTipLineIsRestoredOnlyWhereThereIsOne) {
  PasswordInput* withTip = Entry("WithTip", 200, true);
  withTip->SetTipText("다시 입력하세요");
  EXPECT_EQ(withTip->_tipText->text(), "다시 입력하세요");
  withTip->ResetTipText();
  EXPECT_EQ(withTip->_tipText->text(), "8자 이상");
  PasswordInput* without = Entry("Without", 0, false);
  // Both calls must do nothing when there is no tip line.
  without->SetTipText("x");
  without->ResetTipText();
  EXPECT_FALSE(without->_tipText);
}

TEST_F(PasswordInputTest, SubmittingMovesToTheRepetitionAndTheConfirmComparesExactly) {
  // The repetition is made first because its field is passed to the first entry, which needs it by
  // the time Start adds the submit listener.
  PasswordInput* repeat = Entry("Repeat", 0, false);
  PasswordInput* first = Entry("Password", 200, false, repeat->_passwordInput.get());
  first->_passwordInput->onSubmit.Invoke("qwer1357!");
  EXPECT_TRUE(repeat->_passwordInput->isFocused());

  auto* confirm = canvas->gameObject()->AddComponent<PasswordConfirm>();
  confirm->_passwordInput = first;
  confirm->_confirmInput = repeat;
  struct Case {
    const char* password;
    const char* repeat;
    // Rule and equality are independent answers: "abc13579!" typed twice is equal but breaks the
    // rule, and the upper-case repetition differs though the password keeps it.
    bool rule, equal;
  } cases[] = {{"qwer1357!", "qwer1357!", true, true}, {"qwer1357!", "QWER1357!", true, false}, {"abc13579!", "abc13579!", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.repeat);
    first->_passwordInput->SetText(c.password);
    repeat->_passwordInput->SetText(c.repeat);
    EXPECT_EQ(confirm->IsPasswordRuleMatched(), c.rule);
    EXPECT_EQ(confirm->EqualsPassword(), c.equal);
    EXPECT_EQ(confirm->Password(), c.password);
  }
}

}  // namespace
}  // namespace Plimora
