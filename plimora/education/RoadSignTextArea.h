// RoadSignTextArea: one line of a road sign's popup: the text field a line is typed into, and over it
// the line as the sign will show it, broken once at the line's limit in a smaller font. While the
// field is edited it shows its own text; otherwise the sign's picture of it. The picture follows at
// the end of an edit or a submit. Owned by its GameObject in the popup; main thread only.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "plimora/ui/RequirableUI.h"

namespace Plimora {

class RoadSignTextArea : public UI::RequirableUI {
 public:
  // Set on the template; the field is the one on the same object.
  Engine::Ref<Engine::Text> _decoratedText;
  int _singleLineLimit = 0;
  int _singleLineFontSize = 40;
  int _multiLineFontSize = 30;

  RoadSignTextArea() = default;
  RoadSignTextArea(const RoadSignTextArea& other)
      : RequirableUI(other),
        _decoratedText(other._decoratedText),
        _singleLineLimit(other._singleLineLimit),
        _singleLineFontSize(other._singleLineFontSize),
        _multiLineFontSize(other._multiLineFontSize) {}

  Engine::InputField* InputField() const { return _inputField.get(); }
  std::string ContentText() const { return _inputField ? _inputField->text() : std::string(); }
  void SetText(const std::string& text);
  void SetDecorateText(const std::string& inputText);
  void SetInteractable(bool isInput);
  bool IsRequirePass() const override;

  void Awake() override { _inputField = GetComponent<Engine::InputField>(); }
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  Engine::Ref<Engine::InputField> _inputField;
  Engine::EventHandle _endEditListener = 0;
  Engine::EventHandle _submitListener = 0;
};

}  // namespace Plimora
