// InputFieldBase: a one-line or multi-line text entry, the base of InputField (the plain field) and
// RichInputField (the rich-text field). While focused it takes the typed text (Input::inputString on
// desktops, the on-screen keyboard on phones), filtered by its content type and cut to its character
// limit (UTF-16 units), then passed through its input checks; Return submits a single-line field and Escape cancels (the text goes back to
// what it was at focus). Events: onValueChanged on every change, onSubmit on Return or the keyboard's
// Done, onEndEdit whenever the editing ends, and the keyboard's status changes. Its label shows the
// text, or asterisks for passwords; the placeholder shows while the text is empty. Owned by its
// GameObject; main thread only.
//
//   field->SetContentType(Engine::InputFieldBase::ContentType::Password);
//   field->onEndEdit.AddListener([](const std::string& pw) { Check(pw); });
//   field->ActivateInputField();
//   field->AddInputCheck([](const std::string&, int, char32_t c) { return c == ' ' ? U'\0' : c; });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class InputFieldBase : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
 public:
  enum class ContentType {
    Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom
  };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
  enum class InputType { Standard, AutoCorrect, Password };
  enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress };

  const std::string& text() const { return text_; }
  void SetText(std::string text) { Assign(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Assign(std::move(text), false); }
  TextGraphic* textComponent() const { return textComponent_.get(); }
  void SetTextComponent(TextGraphic* label);
  Graphic* placeholder() const { return placeholder_.get(); }
  void SetPlaceholder(Graphic* placeholder);

  ContentType contentType() const { return contentType_; }
  // Also sets the line type, input type, keyboard and validation that the content type implies.
  void SetContentType(ContentType type);
  LineType lineType() const { return lineType_; }
  void SetLineType(LineType type);
  InputType inputType() const { return inputType_; }
  void SetInputType(InputType type);
  CharacterValidation characterValidation() const { return validation_; }
  void SetCharacterValidation(CharacterValidation v);
  TouchScreenKeyboardType keyboardType() const { return keyboardType_; }
  void SetKeyboardType(TouchScreenKeyboardType type);
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  bool readOnly() const { return readOnly_; }
  void SetReadOnly(bool on) { readOnly_ = on; }
  bool multiLine() const { return lineType_ != LineType::SingleLine; }

  // A step that sees each character coming in (typed, pasted, from the keyboard or set by code)
  // after the content rules let it through: it returns the character to add, changed or not, or 0
  // to refuse it. `text` is the field's text so far and `charIndex` where the character goes, in
  // code points. Steps run in the order added, each on what the one before gave.
  using InputCheck = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;
  void AddInputCheck(InputCheck check) { inputChecks_.push_back(std::move(check)); }
  void ClearInputChecks() { inputChecks_.clear(); }
  // On a phone: whether the keyboard hides its own input line, and whether the field opens no
  // keyboard of its own (another component types into it).
  bool shouldHideMobileInput() const { return hideMobileInput_; }
  void SetShouldHideMobileInput(bool on) { hideMobileInput_ = on; }
  bool shouldHideSoftKeyboard() const { return hideSoftKeyboard_; }
  void SetShouldHideSoftKeyboard(bool on) { hideSoftKeyboard_ = on; }

  bool isFocused() const { return focused_; }
  // Focuses the field (selecting it) and, on a phone, opens its keyboard.
  void ActivateInputField();
  void DeactivateInputField();
  // Redraws the label (after a change of content type, say).
  void ForceLabelUpdate() { UpdateLabel(); }
  // The keyboard the field opened for its last edit (closed once the edit ended), or null.
  TouchScreenKeyboard* touchScreenKeyboard() const { return keyboard_.get(); }

  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onSubmit;
  UIEvent<const std::string&> onEndEdit;
  UIEvent<TouchScreenKeyboard::Status> onTouchScreenKeyboardStatusChanged;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  InputFieldBase() = default;
  // Settings and template listeners; focus and keyboard belong to the original.
  InputFieldBase(const InputFieldBase& other);

 private:
  void Assign(std::string text, bool notify);
  // What the content rules let through of `text`, appended to `current`.
  std::string Filter(const std::string& current, const std::string& text) const;
  bool Allows(const std::vector<char32_t>& current, char32_t c) const;
  // The character the input checks make of c; 0 when one refuses it.
  char32_t Check(const std::vector<char32_t>& current, char32_t c) const;
  void Append(const std::string& typed);
  void Backspace();
  void Submit();
  void ProcessKeyboard();
  void UpdateLabel();
  void Changed(bool notify);

  std::string text_;
  Ref<TextGraphic> textComponent_;
  Ref<Graphic> placeholder_;
  ContentType contentType_ = ContentType::Standard;
  LineType lineType_ = LineType::SingleLine;
  InputType inputType_ = InputType::Standard;
  CharacterValidation validation_ = CharacterValidation::None;
  TouchScreenKeyboardType keyboardType_ = TouchScreenKeyboardType::Default;
  int characterLimit_ = 0;
  bool readOnly_ = false;
  bool hideMobileInput_ = false;
  bool hideSoftKeyboard_ = false;
  std::vector<InputCheck> inputChecks_;

  bool focused_ = false;
  bool canceled_ = false;
  std::string originalText_;
  std::shared_ptr<TouchScreenKeyboard> keyboard_;
};

}  // namespace Engine
