/*
 * Runs the editing of a text field, from focus to the end of the edit. While the field is focused,
 * OnUpdateSelected takes input from the touch keyboard if one is open, otherwise from the typed
 * characters, and passes it through Filter, which applies the validation, the custom checks and
 * the character limit. Accepted changes are stored in text_ before Changed refreshes the label and
 * notifies listeners. DeactivateInputField closes the edit, putting back the text saved at
 * activation if it was cancelled.
 */
#include "engine/ui/InputFieldBase.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/TextUnits.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextGraphic.h"

namespace Engine {
namespace {

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Everything from U+00C0 up counts as a letter, which lets accented and non-Latin names through
// without a table of ranges.
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || c >= 0xC0; }

bool Contains(const std::vector<char32_t>& s, char32_t c) { return std::find(s.begin(), s.end(), c) != s.end(); }

}  // namespace

// Copies settings, text and listeners, but not the state of an edit in progress: focus, the saved
// text and the keyboard are left out, so two fields don't share one keyboard.
InputFieldBase::InputFieldBase(const InputFieldBase& other)
    : Selectable(other),
      IPointerClickHandler(other),
      IUpdateSelectedHandler(other),
      onValueChanged(other.onValueChanged),
      onSubmit(other.onSubmit),
      onEndEdit(other.onEndEdit),
      onTouchScreenKeyboardStatusChanged(other.onTouchScreenKeyboardStatusChanged),
      text_(other.text_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_),
      contentType_(other.contentType_),
      lineType_(other.lineType_),
      inputType_(other.inputType_),
      validation_(other.validation_),
      keyboardType_(other.keyboardType_),
      characterLimit_(other.characterLimit_),
      readOnly_(other.readOnly_),
      hideMobileInput_(other.hideMobileInput_),
      hideSoftKeyboard_(other.hideSoftKeyboard_),
      inputChecks_(other.inputChecks_) {}

// ---- Settings ----------------------------------------------------------------------------------

void InputFieldBase::SetTextComponent(TextGraphic* label) {
  textComponent_ = label;
  UpdateLabel();
}

void InputFieldBase::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  UpdateLabel();
}

void InputFieldBase::SetContentType(ContentType type) {
  contentType_ = type;
  using K = TouchScreenKeyboardType;
  // The last argument says whether the content type forces a line type; Standard and Autocorrected
  // keep the one that is set.
  auto set = [&](LineType line, InputType input, K keyboard, CharacterValidation v, bool single) {
    if (single) lineType_ = line;
    inputType_ = input, keyboardType_ = keyboard, validation_ = v;
  };
  switch (type) {
    case ContentType::Standard: set(lineType_, InputType::Standard, K::Default, CharacterValidation::None, false); break;
    case ContentType::Autocorrected:
      set(lineType_, InputType::AutoCorrect, K::Default, CharacterValidation::None, false);
      break;
    case ContentType::IntegerNumber:
      set(LineType::SingleLine, InputType::Standard, K::NumberPad, CharacterValidation::Integer, true);
      break;
    case ContentType::DecimalNumber:
      set(LineType::SingleLine, InputType::Standard, K::NumbersAndPunctuation, CharacterValidation::Decimal, true);
      break;
    case ContentType::Alphanumeric:
      set(LineType::SingleLine, InputType::Standard, K::ASCIICapable, CharacterValidation::Alphanumeric, true);
      break;
    case ContentType::Name: set(LineType::SingleLine, InputType::Standard, K::Default, CharacterValidation::Name, true); break;
    case ContentType::EmailAddress:
      set(LineType::SingleLine, InputType::Standard, K::EmailAddress, CharacterValidation::EmailAddress, true);
      break;
    case ContentType::Password: set(LineType::SingleLine, InputType::Password, K::Default, CharacterValidation::None, true); break;
    case ContentType::Pin: set(LineType::SingleLine, InputType::Password, K::NumberPad, CharacterValidation::Integer, true); break;
    case ContentType::Custom: break;
  }
}

// Changing any of the implied settings by hand makes the content type a custom one.
void InputFieldBase::SetLineType(LineType type) {
  lineType_ = type;
  // Standard and Autocorrected don't imply a line type, so they survive this change.
  if (contentType_ != ContentType::Standard && contentType_ != ContentType::Autocorrected) contentType_ = ContentType::Custom;
}

void InputFieldBase::SetInputType(InputType type) {
  inputType_ = type;
  contentType_ = ContentType::Custom;
}

void InputFieldBase::SetCharacterValidation(CharacterValidation v) {
  validation_ = v;
  contentType_ = ContentType::Custom;
}

void InputFieldBase::SetKeyboardType(TouchScreenKeyboardType type) {
  keyboardType_ = type;
  contentType_ = ContentType::Custom;
}

void InputFieldBase::SetCharacterLimit(int limit) {
  // Zero means no limit, and negative values become zero. Text already too long is cut at once and
  // listeners are told.
  characterLimit_ = std::max(limit, 0);
  if (characterLimit_ > 0 && TextUnits::Utf16Length(text_) > characterLimit_)
    Assign(TextUnits::TruncateUtf16(text_, characterLimit_), true);
}

// ---- Text --------------------------------------------------------------------------------------

bool InputFieldBase::Allows(const std::vector<char32_t>& s, char32_t c) const {
  // Line breaks are settled before the validation, so a multi-line field takes them even when it
  // is restricted to digits.
  if (c == '\n' || c == '\r') return lineType_ == LineType::MultiLineNewline;
  switch (validation_) {
    case CharacterValidation::None: return true;
    // s is what has been accepted so far, so a minus sign passes only as the first character.
    case CharacterValidation::Integer: return IsDigit(c) || (c == '-' && s.empty());
    case CharacterValidation::Decimal:
      // One separator of either kind: after "1.5" both a point and a comma are refused.
      return IsDigit(c) || (c == '-' && s.empty()) || ((c == '.' || c == ',') && !Contains(s, '.') && !Contains(s, ','));
    case CharacterValidation::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c);
    case CharacterValidation::Name:
      // Refuses leading and doubled spaces.
      if (c == ' ') return !s.empty() && s.back() != ' ';
      return IsLetter(c) || (c == '\'' && !s.empty() && s.back() != '\'');
    case CharacterValidation::EmailAddress: {
      static constexpr std::u32string_view kSpecial = U"!#$%&'*+-/=?^_`{|}~";
      if (IsDigit(c) || IsAsciiLetter(c) || kSpecial.find(c) != std::u32string_view::npos) return true;
      if (c == '@') return !Contains(s, '@');
      if (c == '.') return !s.empty() && s.back() != '.';
      return false;
    }
  }
  return false;
}

char32_t InputFieldBase::Check(const std::vector<char32_t>& current, char32_t c) const {
  if (inputChecks_.empty()) return c;
  const std::string text = TextUnits::Encode(current);
  const int at = static_cast<int>(current.size());
  // The checks form a chain: each sees the character the one before returned, and a 0 from one
  // drops it and skips the rest. All of them get the same text and position, since nothing is
  // added in between.
  for (const InputCheck& check : inputChecks_) {
    if (!check) continue;
    c = check(text, at, c);
    if (c == 0) return 0;
  }
  return c;
}

std::string InputFieldBase::Filter(const std::string& current, const std::string& text) const {
  // The current text is taken as already valid; new characters are judged one by one against it
  // and what has been accepted since. For integers, "12a-3" on an empty field becomes "123": the
  // minus comes too late to be a sign.
  std::vector<char32_t> out = TextUnits::Decode(current);
  int units = TextUnits::Utf16Length(current);
  for (char32_t c : TextUnits::Decode(text)) {
    if (!Allows(out, c)) continue;
    // A name starts each word with a capital.
    if (validation_ == CharacterValidation::Name && c >= 'a' && c <= 'z' && (out.empty() || out.back() == ' ')) c -= 32;
    // Runs after the validation, whose rules aren't applied again to a replacement character.
    c = Check(out, c);
    if (c == 0) continue;
    const int n = TextUnits::Utf16Length(c);
    // The limit counts UTF-16 units, so a character needing two doesn't fit where one is left.
    // Stopping here, instead of skipping it, keeps later characters from moving up into the gap.
    if (characterLimit_ > 0 && units + n > characterLimit_) break;
    out.push_back(c);
    units += n;
  }
  return TextUnits::Encode(out);
}

void InputFieldBase::Assign(std::string text, bool notify) {
  // Filtering starts from an empty string because the whole text is replaced.
  std::string next = Filter("", text);
  if (next == text_) return;
  text_ = std::move(next);
  Changed(notify);
}

void InputFieldBase::Changed(bool notify) {
  // The label comes first, so listeners find it already showing the new text.
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

void InputFieldBase::UpdateLabel() {
  if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
  TextGraphic* label = textComponent_.get();
  if (!label) return;
  // A password shows one star per UTF-16 unit, so a character outside the basic plane shows two.
  label->SetText(inputType_ == InputType::Password ? std::string(TextUnits::Utf16Length(text_), '*') : text_);
}

void InputFieldBase::Append(const std::string& typed) {
  std::string next = Filter(text_, typed);
  // Input that was refused entirely raises no event.
  if (next == text_) return;
  text_ = std::move(next);
  Changed(true);
}

void InputFieldBase::Backspace() {
  if (text_.empty()) return;
  std::vector<char32_t> cps = TextUnits::Decode(text_);
  // Removes one code point, so an accent stored as a separate combining mark goes before its
  // letter.
  cps.pop_back();
  text_ = TextUnits::Encode(cps);
  Changed(true);
}

// ---- Focus -------------------------------------------------------------------------------------

void InputFieldBase::ActivateInputField() {
  if (!IsActive() || !IsInteractable() || focused_) return;
  // Set before the selection below: selecting can lead to OnSelect, which calls this method again,
  // and the focus test then ends that second call.
  focused_ = true;
  canceled_ = false;
  originalText_ = text_;
  EventSystem* es = EventSystem::current();
  // When called from within a selection change, it must not start another.
  if (es->currentSelectedGameObject() != gameObject() && !es->alreadySelecting()) es->SetSelectedGameObject(gameObject());
  keyboard_.reset();
  if (TouchScreenKeyboard::isSupported() && !hideSoftKeyboard_ && !readOnly_) {
    TouchScreenKeyboard::SetHideInput(hideMobileInput_);
    keyboard_ = TouchScreenKeyboard::Open(text_, keyboardType_, inputType_ == InputType::AutoCorrect, multiLine(),
                                          inputType_ == InputType::Password, false, "", characterLimit_);
  }
}

void InputFieldBase::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before any listener runs, so a nested call returns at once and onEndEdit isn't raised
  // twice for one edit.
  focused_ = false;
  // Goes through Assign, so listeners of onValueChanged hear of the restored text before
  // onEndEdit.
  if (canceled_) Assign(originalText_, true);
  canceled_ = false;
  // Kept, closed: callers read its final status (Done, Canceled) after the edit.
  if (keyboard_) keyboard_->SetActive(false);
  onEndEdit.Invoke(text_);
}

void InputFieldBase::Submit() {
  // Listeners get onSubmit before onEndEdit. If one of them ends the edit itself, the call below
  // does nothing.
  onSubmit.Invoke(text_);
  DeactivateInputField();
}

void InputFieldBase::ProcessKeyboard() {
  // A local reference keeps this keyboard alive if a listener activates the field again and
  // replaces keyboard_.
  std::shared_ptr<TouchScreenKeyboard> kb = keyboard_;
  const auto status = kb->status();
  if (!readOnly_ && kb->text() != text_) {
    // The keyboard holds the whole text, not just what was added, so filtering starts from empty.
    std::string next = Filter("", kb->text());
    if (next != text_) {
      text_ = std::move(next);
      Changed(true);
    }
  }
  if (status == TouchScreenKeyboard::Status::Visible) return;
  if (status == TouchScreenKeyboard::Status::Done) {
    Submit();
  } else {
    // Closing for a reason other than Done or Canceled keeps the text but raises no onSubmit.
    canceled_ = status == TouchScreenKeyboard::Status::Canceled;
    DeactivateInputField();
  }
  // Comes last, when the edit is already over and text_ is final.
  onTouchScreenKeyboardStatusChanged.Invoke(status);
}

void InputFieldBase::OnUpdateSelected(BaseEventData& eventData) {
  if (!focused_) return;
  eventData.Use();
  // With a touch keyboard open, typed characters and Escape are not read here.
  if (keyboard_) return ProcessKeyboard();
  if (Input::GetKeyDown(KeyCode::Escape)) {
    canceled_ = true;
    return DeactivateInputField();
  }
  // A read-only field can still be left with Escape, but takes no typing.
  if (readOnly_) return;
  // Gathers ordinary characters so that a run makes one change, not one per character. "ab",
  // backspace, "c" appends "ab", removes the b and appends "c".
  std::string run;
  const std::string typed = Input::inputString();
  for (char c : typed) {
    if (c == '\b') {
      Append(std::exchange(run, {}));
      Backspace();
    } else if ((c == '\n' || c == '\r') && lineType_ != LineType::MultiLineNewline) {
      Append(std::exchange(run, {}));
      // Whatever was typed after the line break in the same frame is dropped.
      return Submit();
    } else {
      run += c;
    }
  }
  Append(run);
}

void InputFieldBase::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputFieldBase::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  // Selection by other means than a click, such as from code, starts the edit too.
  ActivateInputField();
}

void InputFieldBase::OnDeselect(BaseEventData& eventData) {
  // The edit ends, with its events, before the base class handles the deselection.
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputFieldBase::OnEnable() { UpdateLabel(); }

void InputFieldBase::OnDisable() {
  // Disabling a focused field ends its edit, so onEndEdit is still raised.
  DeactivateInputField();
  Selectable::OnDisable();
}

}  // namespace Engine
