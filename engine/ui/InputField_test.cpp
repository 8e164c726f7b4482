/*
 * Drives a text field on a small test canvas through simulated typing, clicks, keys and phone
 * keyboard input, then checks its text, its label and the events it fired. The fixture's listeners
 * write each event into one shared log as "kind:text", so a comparison covers the order between
 * different events as well as their values. Input injected through the drivers generally takes
 * effect when frames run, which is why tests step the engine before they look. Tests that need a
 * phone switch the platform before the click that gives focus, since that is when the keyboard
 * opens.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/TestEngine.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichInputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITestScene.h"

namespace Engine {
namespace {

using Type = InputFieldBase::ContentType;

class InputFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RectTransform* rt = UITestScene::MakeRect("Field", canvas->transform(), {400, 60});
    rt->gameObject()->AddComponent<Image>();
    field = rt->gameObject()->AddComponent<InputField>();
    label = UITestScene::MakeRect("Text", rt, {400, 60})->gameObject()->AddComponent<Text>();
    // The label and the hint are as large as the field, so both leave raycasting and a click
    // reaches the field's own Image.
    label->SetRaycastTarget(false);
    auto* hint = UITestScene::MakeRect("Placeholder", rt, {400, 60})->gameObject()->AddComponent<Text>();
    hint->SetRaycastTarget(false);
    field->SetTextComponent(label);
    field->SetPlaceholder(hint);
    field->onValueChanged.AddListener([this](const std::string& t) { log.push_back("changed:" + t); });
    field->onSubmit.AddListener([this](const std::string& t) { log.push_back("submit:" + t); });
    field->onEndEdit.AddListener([this](const std::string& t) { log.push_back("end:" + t); });
    field->onTouchScreenKeyboardStatusChanged.AddListener(
        [this](TouchScreenKeyboard::Status s) { log.push_back("status:" + std::to_string(static_cast<int>(s))); });
  }
  // The platform is set through a static call, so a phone chosen by one test is put back before
  // the next one runs.
  void TearDown() override { Application::SetPlatform(RuntimePlatform::LinuxPlayer); }
  // Empties the log as it returns it, so each expectation sees only the events since the previous
  // call.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  // Declared first because members are built in order: the engine must exist before MakeCanvas
  // runs.
  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(1000, 800);
  InputField* field = nullptr;
  Text* label = nullptr;
  // Destroyed before the engine, as members die in reverse order, so no listener may still fire
  // while the engine shuts down.
  std::vector<std::string> log;
};

TEST_F(InputFieldTest, TypedTextFollowsContentTypeAndLimit) {
  struct Case {
    Type type;
    int limit;
    const char* typed;
    const char* text;
    const char* shown;
  } cases[] = {
      {Type::Standard, 0, "hello", "hello", "hello"},
      {Type::Standard, 3, "안녕하세요", "안녕하", "안녕하"},
      {Type::IntegerNumber, 0, "-12a-3", "-123", "-123"},
      {Type::DecimalNumber, 0, "1.2.3,4", "1.234", "1.234"},
      {Type::Alphanumeric, 0, "ab_c!1", "abc1", "abc1"},
      {Type::EmailAddress, 0, "a@b@c..d", "a@bc.d", "a@bc.d"},
      {Type::Name, 0, "kim  jisoo", "Kim Jisoo", "Kim Jisoo"},
      {Type::Password, 0, "pass", "pass", "****"},
      {Type::Pin, 4, "12a345", "1234", "****"},
  };
  // All cases share one field. The Hangul case shows that the limit does not count UTF-8 bytes:
  // three syllables take nine bytes but three UTF-16 units. In the Pin case the refused letter
  // uses up none of the limit, so "12a345" still yields four digits.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Emptied before the new rules apply, so nothing left by the previous case counts towards this
    // one's limit or validation.
    field->SetTextWithoutNotify("");
    field->SetContentType(c.type);
    field->SetCharacterLimit(c.limit);
    ASSERT_TRUE(UIDriver::Type(field->gameObject(), c.typed));
    EXPECT_EQ(field->text(), c.text);
    EXPECT_EQ(label->text(), c.shown);
    field->DeactivateInputField();
  }
}

TEST_F(InputFieldTest, ReturnSubmitsThenEndsTheEdit) {
  UIDriver::Type(field->gameObject(), "ab");
  InputDriver::TapKey(KeyCode::Backspace);
  engine.Frames(2);
  // Text typed in one go gives a single change event, not one for each character.
  EXPECT_EQ(Take(), (std::vector<std::string>{"changed:ab", "changed:a"}));
  UIDriver::Submit();
  EXPECT_EQ(Take(), (std::vector<std::string>{"submit:a", "end:a"}));
  EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, EscapeGoesBackToTheTextAtFocus) {
  field->SetText("orig");
  field->ActivateInputField();
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), field->gameObject());
  InputDriver::TypeText("xyz");
  engine.Frames(1);
  InputDriver::TapKey(KeyCode::Escape);
  engine.Frames(1);
  EXPECT_EQ(field->text(), "orig");
  // SetText logs the first change itself. Escape then reports the restored text as a change of its
  // own before the edit ends.
  EXPECT_EQ(Take(), (std::vector<std::string>{"changed:orig", "changed:origxyz", "changed:orig", "end:orig"}));
}

TEST_F(InputFieldTest, TappingElsewhereEndsTheEdit) {
  UIDriver::Type(field->gameObject(), "x");
  UIDriver::TapAt({10, 10});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(Take().back(), "end:x");
  EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
}

TEST_F(InputFieldTest, LabelAndPlaceholderFollowTheText) {
  field->SetText("abc");
  EXPECT_FALSE(field->placeholder()->enabled());
  field->SetContentType(Type::Password);
  EXPECT_EQ(label->text(), "abc") << "drawn again only when asked";
  field->ForceLabelUpdate();
  EXPECT_EQ(label->text(), "***");
  field->SetTextWithoutNotify("");
  EXPECT_TRUE(field->placeholder()->enabled());
  // Only SetText notifies: the new content type, the forced redraw and the silent clearing add no
  // events.
  EXPECT_EQ(Take(), std::vector<std::string>{"changed:abc"});
}

TEST_F(InputFieldTest, PhoneKeyboardCarriesTheTyping) {
  Application::SetPlatform(RuntimePlatform::Android);
  field->SetContentType(Type::Password);
  field->SetCharacterLimit(6);
  field->SetText("ab");
  // Drops the change logged by SetText above, so the later comparison starts with the keyboard's
  // text.
  Take();
  UIDriver::Click(field->gameObject());
  TouchScreenKeyboard* kb = field->touchScreenKeyboard();
  ASSERT_NE(kb, nullptr);
  EXPECT_EQ(kb->text(), "ab");
  EXPECT_TRUE(kb->settings().secure);
  EXPECT_EQ(kb->characterLimit(), 6);
  InputDriver::SetKeyboardText("abcdefgh");
  engine.Frames(1);
  // The keyboard delivers eight characters and the field keeps the first six.
  EXPECT_EQ(field->text(), "abcdef");
  InputDriver::KeyboardDone();
  engine.Frames(1);
  // The status event comes last, after submit and end, so a status listener runs when the edit is
  // already over.
  EXPECT_EQ(Take(), (std::vector<std::string>{"changed:abcdef", "submit:abcdef", "end:abcdef", "status:1"}));
  EXPECT_EQ(field->touchScreenKeyboard()->status(), TouchScreenKeyboard::Status::Done) << "readable after the edit";

  UIDriver::Click(field->gameObject());
  InputDriver::SetKeyboardText("zz");
  InputDriver::KeyboardCancel(1);
  engine.Frames(2);
  EXPECT_EQ(field->text(), "abcdef") << "a cancel puts back the text of the focus";
  EXPECT_EQ(Take().back(), "status:2");
}

TEST_F(InputFieldTest, InputChecksChangeOrRefuseEachCharacterHoweverItComes) {
  using Check = InputFieldBase::InputCheck;
  // Handles ASCII letters only: 'a' is 97, and 97 - 32 is 65, 'A'.
  const Check upper = [](const std::string&, int, char32_t c) { return c >= 'a' && c <= 'z' ? c - 32 : c; };
  const Check noDigits = [](const std::string&, int, char32_t c) { return c >= '0' && c <= '9' ? U'\0' : c; };
  // Sees what came before: no character twice in a row, and nothing past the fourth place.
  const Check noRepeat = [](const std::string& text, int at, char32_t c) {
    // text.back() is a single byte, so the comparison works for ASCII input. The index counts from
    // 0, so at >= 4 refuses the fifth character. After upper, "aAbbcde" loses the second A and the
    // second B, then E at index 4, leaving "ABCD". With the two steps swapped, a lower-case b
    // would not match the stored B and the result would be "ABBC".
    return (!text.empty() && static_cast<char32_t>(text.back()) == c) || at >= 4 ? U'\0' : c;
  };
  enum class Via { OneByOne, Pasted, Keyboard, SetText };
  struct Case {
    const char* name;
    std::vector<Check> checks;
    Via via;
    const char* input;
    const char* text;
  } cases[] = {
      {"upper-cased as typed", {upper}, Via::OneByOne, "ab1c", "AB1C"},
      {"upper-cased when pasted", {upper}, Via::Pasted, "tch-01x", "TCH-01X"},
      {"upper-cased from the keyboard", {upper}, Via::Keyboard, "code7", "CODE7"},
      {"refused as typed", {noDigits}, Via::OneByOne, "a1b2", "ab"},
      {"refused when set by code", {noDigits}, Via::SetText, "9to5", "to"},
      {"steps in order: upper, then no repeats", {upper, noRepeat}, Via::Pasted, "aAbbcde", "ABCD"},
      {"a refusal ends the chain", {noDigits, upper}, Via::Pasted, "x1y", "XY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ends the edit the previous case may have left open before the platform, the checks and the
    // text change under it.
    field->DeactivateInputField();
    Application::SetPlatform(c.via == Via::Keyboard ? RuntimePlatform::Android : RuntimePlatform::LinuxPlayer);
    field->ClearInputChecks();
    field->SetTextWithoutNotify("");
    for (const Check& check : c.checks) field->AddInputCheck(check);
    switch (c.via) {
      case Via::OneByOne:
        // Each call adds to what is already there, so the checks see the text grow between calls.
        for (const char* p = c.input; *p; ++p) ASSERT_TRUE(UIDriver::Type(field->gameObject(), std::string(1, *p)));
        break;
      case Via::Pasted: ASSERT_TRUE(UIDriver::Type(field->gameObject(), c.input)); break;
      case Via::Keyboard:
        ASSERT_TRUE(UIDriver::Click(field->gameObject()));
        InputDriver::SetKeyboardText(c.input);
        // The field picks up the keyboard's text during a frame, not at the moment it is set.
        engine.Frames(1);
        break;
      case Via::SetText: field->SetText(c.input); break;
    }
    EXPECT_EQ(field->text(), c.text);
    EXPECT_EQ(label->text(), c.text);
  }
  field->DeactivateInputField();  // its end-of-edit listener writes to the fixture's log
}

TEST_F(InputFieldTest, FieldThatHidesItsKeyboardOpensNone) {
  Application::SetPlatform(RuntimePlatform::IPhonePlayer);
  auto* rich = UITestScene::MakeRect("Rich", canvas->transform(), {100, 40}, {0, 200})->gameObject()->AddComponent<RichInputField>();
  rich->gameObject()->AddComponent<Image>();
  // Must precede the click, because gaining focus is what would open the keyboard.
  rich->SetShouldHideSoftKeyboard(true);
  UIDriver::Click(rich->gameObject());
  EXPECT_TRUE(rich->isFocused());
  EXPECT_EQ(rich->touchScreenKeyboard(), nullptr);
  EXPECT_FALSE(TouchScreenKeyboard::visible());
}

}  // namespace
}  // namespace Engine
