// PlimoraTextInputUI: the text input widget over a plain InputField (see PlimoraTextInputUIBase).
// Without an info label, SetInfoText does nothing at all. Owned by its GameObject; main thread only.
//
//   auto* id = row->AddComponent<Plimora::UI::PlimoraTextInputUI>();
//   id->RequireTextCount = 4;
//   id->SetInfoText("아이디를 확인하세요.");
#pragma once

#include "engine/ui/InputField.h"
#include "plimora/ui/PlimoraTextInputUIBase.h"

namespace Plimora::UI {

class PlimoraTextInputUI : public PlimoraTextInputUIBase {
 public:
  PlimoraTextInputUI() = default;
  PlimoraTextInputUI(const PlimoraTextInputUI& other) = default;

  Engine::InputField* InputField() const { return static_cast<Engine::InputField*>(Field()); }
  void SetInputField(Engine::InputField* field) { SetField(field); }

 protected:
  Engine::InputFieldBase* FindOwnField() const override { return GetComponent<Engine::InputField>(); }
  bool SwitchesFrameWithoutLabel() const override { return false; }
};

}  // namespace Plimora::UI
