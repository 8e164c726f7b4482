/*
 * Feeds pairs through the confirm step and checks which field shows a text and whether the event
 * fires. The fixture builds both fields on a test canvas and collects each password handed on.
 */
#include "plimora/lobby/PasswordInputAndConfirmUI.h"

#include <gtest/gtest.h>

#include "plimora/core/StringDefine.h"
#include "plimora/ui/TextInputTesting.h"

namespace Plimora {
namespace {

class PasswordInputAndConfirmUITest : public UI::Testing::TextInputTest {
 protected:
  void SetUp() override {
    Engine::GameObject* root = Engine::GameObject::Create("Pair", canvas->transform());
    pair = root->AddComponent<PasswordInputAndConfirmUI>();
    pair->_passwordInput = Password("Password", 200);
    pair->_confirmPasswordInput = Password("Confirm", 0);
    pair->OnConfirmedPassword.Add([this](const std::string& password) { confirmed.push_back(password); });
  }
  // Adds the password widget to a rich input field and gives it its own info label, so the texts
  // of the two fields can be read apart.
  UI::PlimoraPasswordInputUI_Rich* Password(const std::string& name, float y) {
    auto* field = Field<Engine::RichInputField>(name, y);
    auto* widget = field->gameObject()->AddComponent<UI::PlimoraPasswordInputUI_Rich>();
    Engine::GameObject* info = Engine::UITestScene::MakeRect("Info", field->transform(), {400, 40})->gameObject();
    widget->SetInfoTextLabel(info->AddComponent<Engine::Text>());
    Show(widget);
    return widget;
  }
  std::string Info(UI::PlimoraPasswordInputUI_Rich* widget) const { return widget->InfoText()->text(); }

  // Owned by its GameObject; the fixture only points to it.
  PasswordInputAndConfirmUI* pair = nullptr;
  std::vector<std::string> confirmed;
};

TEST_F(PasswordInputAndConfirmUITest, OnlyAPairThatKeepsTheRuleAndMatchesExactlyIsHandedOn) {
  struct Case {
    const char* password;
    const char* repeat;
    std::string firstInfo, secondInfo;
    bool handedOn;
  };
  const std::string rule(StringDefine::UNAVAILABLE_PASSWORD), mismatch(StringDefine::PASSWORD_NOT_EQUALS);
  // The first pair matches yet gets the rule text alone, since the rule is checked first. The
  // second keeps the rule but differs in case, so the text goes to the repetition.
  const Case cases[] = {
      {"abc13579!", "abc13579!", rule, "", false},
      {"qwer1357!", "QWER1357!", "", mismatch, false},
      {"qwer1357!", "qwer1357!", "", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.password + std::string(" / ") + c.repeat);
    pair->Clear();
    // The info lines are emptied explicitly, so that a text left by the case before can't pass for
    // this one's.
    pair->_passwordInput->SetInfoText("");
    pair->_confirmPasswordInput->SetInfoText("");
    confirmed.clear();
    pair->_passwordInput->SetText(c.password);
    pair->_confirmPasswordInput->SetText(c.repeat);
    pair->OnClickConfirmButton();
    EXPECT_EQ(Info(pair->_passwordInput.get()), c.firstInfo);
    EXPECT_EQ(Info(pair->_confirmPasswordInput.get()), c.secondInfo);
    // Counting the calls also catches an event fired twice.
    EXPECT_EQ(confirmed.size(), c.handedOn ? 1u : 0u);
    if (c.handedOn) {
      EXPECT_EQ(confirmed.front(), c.password);
    }
  }
  // The last case left both fields filled, so empty texts here are the work of Clear.
  pair->Clear();
  EXPECT_EQ(pair->_passwordInput->InputField()->text(), "");
  EXPECT_EQ(pair->_confirmPasswordInput->InputField()->text(), "");
}

}  // namespace
}  // namespace Plimora
