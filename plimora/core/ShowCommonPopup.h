// ShowCommonPopup: the debug popup's tool that shows a common popup with the typed text ("\n"
// typed as backslash and n breaks the line), with a cancel button when the toggle is on. Debug
// builds only (not compiled with NDEBUG). Owned by its GameObject; main thread only.
#pragma once

#ifndef NDEBUG

#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "plimora/core/RuntimeDebugPopupContentBase.h"

namespace Plimora {

class ShowCommonPopup : public RuntimeDebugPopupContentBase {
 public:
  Engine::Ref<Engine::InputField> inputField;
  Engine::Ref<Engine::Toggle> cancelToggle;

  ShowCommonPopup() = default;
  ShowCommonPopup(const ShowCommonPopup& other) = default;

  // The debug popup stays open.
  void OnButtonClicked() override;
};

}  // namespace Plimora

#endif  // NDEBUG
