// PlimoraTextInputUIBase: what the plain and the rich text input widgets share: one input field (on
// the widget's own object unless set), an optional clear button, an optional info line with its
// frame, and the requirement of a least number of characters (UTF-16 units). Use PlimoraTextInputUI
// or PlimoraTextInputUI_Rich. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputFieldBase.h"
#include "engine/ui/TextGraphic.h"
#include "plimora/ui/RequirableUI.h"

namespace Plimora::UI {

class PlimoraTextInputUIBase : public RequirableUI {
 public:
  Engine::Button* ClearButton() const { return _clearButton.get(); }
  void SetClearButton(Engine::Button* button) { _clearButton = button; }
  Engine::GameObject* InfoObj() const { return _infoObj.get(); }
  void SetInfoObj(Engine::GameObject* frame) { _infoObj = frame; }
  Engine::TextGraphic* InfoText() const { return _infoText.get(); }
  void SetInfoTextLabel(Engine::TextGraphic* label) { _infoText = label; }

  int RequireTextCount = 1;
  bool _isClearInfoTextOnInputFieldValueChanged = true;

  // Active, enabled, and holding at least RequireTextCount UTF-16 units (and never empty).
  bool IsRequirePass() const override;
  // Back to the text the field had when the widget woke; hides the clear button and the info line.
  void Clear();
  void SetInfoText(const std::string& text);
  void SetText(const std::string& text);
  virtual void OnInputFieldValueChanged(const std::string& text);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 protected:
  PlimoraTextInputUIBase() = default;
  // Settings only; listeners belong to the original.
  PlimoraTextInputUIBase(const PlimoraTextInputUIBase& other);

  Engine::InputFieldBase* Field() const;
  void SetField(Engine::InputFieldBase* field) { _inputField = field; }
  // The field of this kind on the widget's own object.
  virtual Engine::InputFieldBase* FindOwnField() const = 0;
  // The plain kind leaves the frame alone when it has no label.
  virtual bool SwitchesFrameWithoutLabel() const = 0;

 private:
  mutable Engine::Ref<Engine::InputFieldBase> _inputField;
  Engine::Ref<Engine::Button> _clearButton;
  Engine::Ref<Engine::GameObject> _infoObj;
  Engine::Ref<Engine::TextGraphic> _infoText;
  std::string _originalValue;
  Engine::EventHandle valueChangedHandle_{};
  Engine::EventHandle clearHandle_{};
};

}  // namespace Plimora::UI
