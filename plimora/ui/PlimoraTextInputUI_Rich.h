// PlimoraTextInputUI_Rich: the text input widget over a RichInputField (see PlimoraTextInputUIBase).
// Without an info label, SetInfoText still shows or hides the info frame. Owned by its GameObject;
// main thread only.
#pragma once

#include "engine/ui/RichInputField.h"
#include "plimora/ui/PlimoraTextInputUIBase.h"

namespace Plimora::UI {

class PlimoraTextInputUI_Rich : public PlimoraTextInputUIBase {
 public:
  PlimoraTextInputUI_Rich() = default;
  PlimoraTextInputUI_Rich(const PlimoraTextInputUI_Rich& other) = default;

  Engine::RichInputField* InputField() const { return static_cast<Engine::RichInputField*>(Field()); }
  void SetInputField(Engine::RichInputField* field) { SetField(field); }
  // Focus into the field (and its keyboard on a phone).
  void ActivateInputField();

 protected:
  Engine::InputFieldBase* FindOwnField() const override { return GetComponent<Engine::RichInputField>(); }
  bool SwitchesFrameWithoutLabel() const override { return true; }
};

}  // namespace Plimora::UI
