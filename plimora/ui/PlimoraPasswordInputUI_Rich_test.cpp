#include "plimora/ui/PlimoraPasswordInputUI_Rich.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/ui/TextInputTesting.h"

namespace Plimora::UI {
namespace {

class PlimoraPasswordInputUI_RichTest : public Testing::TextInputTest {
 protected:
  PlimoraPasswordInputUI_Rich* Password() {
    field = Field<Engine::RichInputField>("Password", 200);
    auto* widget = field->gameObject()->AddComponent<PlimoraPasswordInputUI_Rich>();
    widget->_realStringViewBtn = Button("Show", {300, 200});
    widget->_passwordViewBtn = Button("Hide", {300, 100});
    Show(widget);
    return widget;
  }
  std::string Label() const { return field->textComponent()->text(); }

  Engine::RichInputField* field = nullptr;
};

TEST_F(PlimoraPasswordInputUI_RichTest, HiddenUntilShownAndHiddenAgainOnEveryEnableOrDisable) {
  PlimoraPasswordInputUI_Rich* widget = Password();
  ASSERT_TRUE(Engine::UIDriver::Type("Canvas/Password", "pw12"));
  EXPECT_EQ(Label(), "****");
  EXPECT_FALSE(widget->_passwordViewBtn->gameObject()->activeSelf());

  EXPECT_TRUE(Engine::UIDriver::Click(widget->_realStringViewBtn->gameObject()));
  EXPECT_EQ(Label(), "pw12");
  EXPECT_FALSE(widget->_realStringViewBtn->gameObject()->activeSelf());
  EXPECT_TRUE(widget->_passwordViewBtn->gameObject()->activeSelf());
  EXPECT_TRUE(Engine::UIDriver::Click(widget->_passwordViewBtn->gameObject()));
  EXPECT_EQ(Label(), "****");

  widget->OnClickRealStringViewBtn();
  widget->SetEnabled(false);
  EXPECT_EQ(Label(), "****");
  widget->OnClickRealStringViewBtn();
  widget->SetEnabled(true);
  EXPECT_EQ(Label(), "****");
  EXPECT_EQ(field->contentType(), Engine::InputFieldBase::ContentType::Password);
}

TEST_F(PlimoraPasswordInputUI_RichTest, RuleIsTheAppPasswordRule) {
  PlimoraPasswordInputUI_Rich* widget = Password();
  struct Case {
    const char* password;
    bool matched;
  } cases[] = {{"qwer1357!", true}, {"qwer13579", false}, {"qwer135790", true}, {"abc13579!", false}, {"q1!", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.password);
    widget->SetText(c.password);
    EXPECT_EQ(widget->IsRuleMatched(), c.matched);
  }
}

TEST_F(PlimoraPasswordInputUI_RichTest, OnAndroidTheFieldTypesOnItsOwnSecureKeyboard) {
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  auto* field = Field<Engine::RichInputField>("Password", 200);
  auto* helper = field->gameObject()->AddComponent<PlimoraTouchScreenKeyboardHelper>();
  auto* widget = field->gameObject()->AddComponent<PlimoraPasswordInputUI_Rich>();
  Show(widget);
  EXPECT_EQ(widget->keyboardHelper(), helper);
  EXPECT_FALSE(helper->initialized());
  ASSERT_TRUE(Engine::UIDriver::Type("Canvas/Password", "비밀"));
  ASSERT_NE(field->touchScreenKeyboard(), nullptr);
  EXPECT_TRUE(field->touchScreenKeyboard()->settings().secure);
  EXPECT_EQ(helper->keyboard(), nullptr);
  EXPECT_EQ(field->text(), "비밀");
}

}  // namespace
}  // namespace Plimora::UI
