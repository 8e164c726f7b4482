// PlimoraUIConfirmCancelPopup: a confirm popup with a cancel button: a click raises OnCancel and,
// unless ClosePopupOnCancel is off, closes the popup; the caller's click actions run after that.
// Owned by its GameObject on the popup canvas; main thread only.
#pragma once

#include <string>

#include "plimora/ui/PlimoraUIConfirmPopup.h"

namespace Plimora::UI {

class PlimoraUIConfirmCancelPopup : public PlimoraUIConfirmPopup {
 public:
  // Set on the template.
  Engine::Ref<Engine::Button> cancelButton;
  bool ClosePopupOnCancel = true;
  Engine::UIEvent<> OnCancel;

  PlimoraUIConfirmCancelPopup() = default;
  PlimoraUIConfirmCancelPopup(const PlimoraUIConfirmCancelPopup& other) = default;

  virtual void SetCancelButtonText(const std::string& text);
  virtual void AddCancelButtonClicked(const UIAction& action);
  virtual void RemoveCancelButtonClicked(const UIAction& action);
  virtual void OnClickedCancel();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  Engine::Ref<Engine::Text> cancelButtonText;
  Engine::Ref<Engine::RichTextLabel> cancelButtonText_Rich;

 private:
  UIActionList cancelActions_;
  Engine::EventHandle ownCancelHandler_ = 0;
};

}  // namespace Plimora::UI
