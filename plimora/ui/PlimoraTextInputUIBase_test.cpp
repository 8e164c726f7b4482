/*
 * Runs one set of tests over both text input widgets, the plain and the rich one, so shared
 * behaviour is checked for each kind. Widget builds a field, a clear button and an info frame, and
 * keeps the button, frame and label in fixture members. The tests then change the field by typing,
 * by code or by switching it off, and check the requirement, the button, the message and the
 * frame.
 */
#include "plimora/ui/PlimoraTextInputUIBase.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/ui/PlimoraTextInputUI.h"
#include "plimora/ui/PlimoraTextInputUI_Rich.h"
#include "plimora/ui/TextInputTesting.h"

namespace Plimora::UI {
namespace {

// The primary template is only declared, so a widget without a specialization fails to compile
// instead of getting a wrong field type.
template <class W>
struct FieldOf;
template <>
struct FieldOf<PlimoraTextInputUI> {
  using type = Engine::InputField;
};
template <>
struct FieldOf<PlimoraTextInputUI_Rich> {
  using type = Engine::RichInputField;
};

// A widget on its field's object, with a clear button and an info line inside a frame.
template <class W>
class PlimoraTextInputUIBaseTest : public Testing::TextInputTest {
 protected:
  // The button, frame and label are handed over before Show, because the tests expect the button
  // to match the field's text from the first run. With withInfo false no label is created and info
  // stays null.
  W* Widget(const std::string& templateText = "", bool withInfo = true) {
    auto* field = this->template Field<typename FieldOf<W>::type>("Name", 200, templateText);
    W* widget = field->gameObject()->template AddComponent<W>();
    clear = this->Button("Clear", {300, 200});
    widget->SetClearButton(clear);
    frame = Engine::UITestScene::MakeRect("InfoFrame", this->canvas->transform(), {400, 40}, {0, 140})->gameObject();
    widget->SetInfoObj(frame);
    if (withInfo) {
      Engine::GameObject* line = Engine::UITestScene::MakeRect("Info", frame->transform(), {400, 40})->gameObject();
      info = line->AddComponent<Engine::Text>();
      widget->SetInfoTextLabel(info);
    }
    this->Show(widget);
    return widget;
  }
  void Type(const std::string& text) { EXPECT_TRUE(Engine::UIDriver::Type("Canvas/Name", text)); }

  Engine::Button* clear = nullptr;
  Engine::GameObject* frame = nullptr;
  Engine::Text* info = nullptr;
};

using Kinds = ::testing::Types<PlimoraTextInputUI, PlimoraTextInputUI_Rich>;
TYPED_TEST_SUITE(PlimoraTextInputUIBaseTest, Kinds);

// Lengths are UTF-16 units, not bytes or visible characters: 안녕하 counts 3, while one 😀 counts 2,
// so it fails a count of 3 and two of them pass a count of 4. An empty text fails even when the
// count is 0.
TYPED_TEST(PlimoraTextInputUIBaseTest, RequirementCountsUtf16UnitsOfAnActiveEnabledField) {
  TypeParam* widget = this->Widget();
  struct Case {
    int count;
    const char* text;
    bool pass;
  } cases[] = {
      {3, "ab", false}, {3, "abc", true}, {3, "안녕하", true}, {3, "😀", false},
      {4, "😀😀", true}, {0, "", false},  {1, "a", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    widget->RequireTextCount = c.count;
    widget->SetText(c.text);
    EXPECT_EQ(widget->IsRequirePass(), c.pass);
  }
  // Four units satisfy a count of 3, so the failures below come only from the disabled field and
  // then the inactive object.
  widget->RequireTextCount = 3;
  widget->SetText("abcd");
  widget->InputField()->SetEnabled(false);
  EXPECT_FALSE(widget->IsRequirePass());
  widget->InputField()->SetEnabled(true);
  widget->gameObject()->SetActive(false);
  EXPECT_FALSE(widget->IsRequirePass());
}

TYPED_TEST(PlimoraTextInputUIBaseTest, TypingShowsTheClearButtonAndClearsAShownMessage) {
  TypeParam* widget = this->Widget();
  EXPECT_FALSE(this->clear->gameObject()->activeSelf()) << "the first run hides it for the empty field";
  widget->SetInfoText("비밀번호를 다시 확인하세요.");
  EXPECT_TRUE(this->frame->activeSelf());
  EXPECT_TRUE(this->info->gameObject()->activeSelf());
  this->Type("a");
  EXPECT_TRUE(this->clear->gameObject()->activeSelf());
  EXPECT_EQ(this->info->text(), "");
  EXPECT_FALSE(this->frame->activeSelf());

  // With the flag off, typing leaves the message and its frame in place.
  widget->_isClearInfoTextOnInputFieldValueChanged = false;
  widget->SetInfoText("이미 사용중인 아이디입니다.");
  this->Type("b");
  EXPECT_EQ(this->info->text(), "이미 사용중인 아이디입니다.");
  EXPECT_TRUE(this->frame->activeSelf());
}

TYPED_TEST(PlimoraTextInputUIBaseTest, ClearPutsTheTemplateTextBackAndHidesButtonAndMessage) {
  TypeParam* widget = this->Widget("홍길동");
  EXPECT_TRUE(this->clear->gameObject()->activeSelf());
  this->Type("x");
  EXPECT_EQ(widget->InputField()->text(), "홍길동x");
  widget->SetText("later");  // does not move what Clear restores
  widget->SetInfoText("error");
  EXPECT_TRUE(Engine::UIDriver::Click(this->clear->gameObject()));
  EXPECT_EQ(widget->InputField()->text(), "홍길동");
  EXPECT_FALSE(this->clear->gameObject()->activeSelf());
  EXPECT_FALSE(this->frame->activeSelf());
}

TYPED_TEST(PlimoraTextInputUIBaseTest, ClearButtonTakesClicksExactlyWhenTheFieldDoes) {
  TypeParam* widget = this->Widget("abc");
  widget->InputField()->SetInteractable(false);
  // The button is read only after a frame, so the test does not require it to follow the field at
  // once.
  this->engine.Frames(1);
  EXPECT_FALSE(this->clear->interactable());
  widget->InputField()->SetInteractable(true);
  this->engine.Frames(1);
  EXPECT_TRUE(this->clear->interactable());
}

TYPED_TEST(PlimoraTextInputUIBaseTest, ADisabledWidgetNoLongerFollowsTheField) {
  TypeParam* widget = this->Widget();
  widget->SetEnabled(false);
  widget->InputField()->SetText("abc");
  EXPECT_FALSE(this->clear->gameObject()->activeSelf());
  // Invoke calls the listeners directly, so even a hidden button would clear the text if the
  // disabled widget still listened.
  this->clear->onClick.Invoke();
  EXPECT_EQ(widget->InputField()->text(), "abc");
  widget->SetEnabled(true);
  EXPECT_TRUE(this->clear->gameObject()->activeSelf()) << "enabling runs the change once with the text";
}

TYPED_TEST(PlimoraTextInputUIBaseTest, WithoutALabelOnlyTheRichKindSwitchesTheFrame) {
  TypeParam* widget = this->Widget("", false);
  // Hidden by hand first, so a frame that is on afterwards was switched on by SetInfoText.
  this->frame->SetActive(false);
  widget->SetInfoText("message");
  EXPECT_EQ(this->frame->activeSelf(), (std::is_same_v<TypeParam, PlimoraTextInputUI_Rich>));
}

}  // namespace
}  // namespace Plimora::UI
