// PlimoraUIConfirmPopup: a popup with a confirm button: a click raises OnConfirm and, unless
// ClosePopupOnConfirm is off, closes the popup; the caller's click actions run after that. Owned
// by its GameObject on the popup canvas; main thread only.
#pragma once

#include <string>

#include "plimora/ui/PlimoraUIPopupBase.h"

namespace Plimora::UI {

class PlimoraUIConfirmPopup : public PlimoraUIPopupBase {
 public:
  // Set on the template.
  Engine::Ref<Engine::Button> confirmButton;
  bool ClosePopupOnConfirm = true;
  // Listeners may be set on the template.
  Engine::UIEvent<> OnConfirm;

  PlimoraUIConfirmPopup() = default;
  PlimoraUIConfirmPopup(const PlimoraUIConfirmPopup& other) = default;

  Engine::Button* ConfirmButton() const { return confirmButton.get(); }

  // Writes the caption to whichever caption labels the button has.
  virtual void SetConfirmButtonText(const std::string& text);
  virtual void AddConfirmButtonClicked(const UIAction& action);
  virtual void RemoveConfirmButtonClicked(const UIAction& action);
  virtual void OnClickedConfirm();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  Engine::Ref<Engine::Text> confirmButtonText;
  Engine::Ref<Engine::RichTextLabel> confirmButtonText_Rich;

 private:
  UIActionList confirmActions_;
  Engine::EventHandle ownConfirmHandler_ = 0;
};

}  // namespace Plimora::UI
