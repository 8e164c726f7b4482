// GoToUserTown: the debug popup's tool that goes to the town of the user whose number is typed.
// Debug builds only (not compiled with NDEBUG). Owned by its GameObject; main thread only.
#pragma once

#ifndef NDEBUG

#include "engine/ui/InputField.h"
#include "plimora/core/RuntimeDebugPopupContentBase.h"

namespace Plimora {

class GoToUserTown : public RuntimeDebugPopupContentBase {
 public:
  Engine::Ref<Engine::InputField> inputField;

  GoToUserTown() = default;
  GoToUserTown(const GoToUserTown& other) = default;

  // Starts the visit to the typed user's town. Nothing for an empty field; a text that is not a
  // decimal number leaves the popup open.
  void OnButtonClicked() override;
};

}  // namespace Plimora

#endif  // NDEBUG
