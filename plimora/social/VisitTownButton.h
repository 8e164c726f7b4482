// VisitTownButton: the button of a list cell that takes the player to another user's town. It shows
// whether that town is open, locked or being decorated; it cannot visit the own town nor a town the
// player is visiting already. Owned by its GameObject, beside its Button; main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Plimora {

class VisitTownButton : public Engine::Behaviour {
 public:
  enum class State { Open = 0, Closed = 1, UnderConstruction = 2 };

  static constexpr const char* textOpen = "타운";
  static constexpr const char* textClose = "잠금";
  static constexpr const char* textEdit = "공사중";

  // Set on the template; the Button beside it, its image and its first label when none is.
  Engine::Ref<Engine::Button> button;
  std::shared_ptr<Engine::Sprite> spriteOpen, spriteClose, spriteEdit;

  VisitTownButton() = default;
  VisitTownButton(const VisitTownButton& other) = default;

  // A town being decorated reads as under construction even when it is open.
  void Set(std::int32_t userSeqNo, bool townOpen, bool townEdit);
  // Moves to the user's town when the button is open, interactable and names a user.
  void Visit();

  State GetState() const { return state_; }
  // Shows the state's sprite and label; a locked or decorated town's image takes no taps.
  void SetState(State state);
  std::int32_t UserSeqNo() const { return userSeqNo_; }
  // Whether a tap presses it: the button is interactable and its image takes taps.
  bool IsInteractable() const;
  const Engine::Text* Label() const { return label_.get(); }

  void Awake() override { TakeParts(); }

 private:
  void TakeParts();
  void UpdateInteractable();

  Engine::Ref<Engine::Image> image_;
  Engine::Ref<Engine::Text> label_;
  std::int32_t userSeqNo_ = 0;
  State state_ = State::Closed;
};

}  // namespace Plimora
