// VisitTownButton: the button of a list cell that takes the player to another user's town. It knows
// whose town it names and whether that town is open, closed or being decorated; it cannot visit the
// own town nor a town the player is visiting already. Owned by its GameObject, beside its Button;
// main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Plimora {

class VisitTownButton : public Engine::Behaviour {
 public:
  enum class State { Open, Closed, UnderConstruction };

  // Set on the template; the Button beside it when none is.
  Engine::Ref<Engine::Button> button;

  VisitTownButton() = default;
  VisitTownButton(const VisitTownButton& other) = default;

  // A town being decorated reads as under construction even when it is open.
  void Set(std::int32_t userSeqNo, bool townOpen, bool townEdit);
  // Moves to the user's town when the button is open, interactable and names a user.
  void Visit();

  State GetState() const { return state_; }
  std::int32_t UserSeqNo() const { return userSeqNo_; }
  bool IsInteractable() const { return button && button->interactable(); }

  void Awake() override;

 private:
  std::int32_t userSeqNo_ = 0;
  State state_ = State::Closed;
};

}  // namespace Plimora
