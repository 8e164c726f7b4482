// GoToUserTown: the debug popup's tool that goes to the town of the user whose number is typed.
// Debug builds only (not compiled with NDEBUG). Owned by its GameObject; main thread only.
#pragma once

#ifndef NDEBUG

#include <cstdint>
#include <functional>

#include "engine/ui/InputField.h"
#include "plimora/core/RuntimeDebugPopupContentBase.h"

namespace Plimora {

class GoToUserTown : public RuntimeDebugPopupContentBase {
 public:
  // The session service's visit to a user's town, without a spawn setting. The sessions set it
  // until their manager offers the visit itself.
  using TownVisit = std::function<void(std::int32_t userSeqNo)>;
  static void SetTownVisit(TownVisit visit);

  Engine::Ref<Engine::InputField> inputField;

  GoToUserTown() = default;
  GoToUserTown(const GoToUserTown& other) = default;

  // Nothing for an empty field; a text that is not a decimal number leaves the popup open.
  void OnButtonClicked() override;
};

}  // namespace Plimora

#endif  // NDEBUG
