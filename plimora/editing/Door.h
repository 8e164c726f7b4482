// Door: an animated door of a home that the player opens and closes by interacting with it; its
// animator reacts to the triggers "Open" and "Close". Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
}

namespace Plimora {

class Door : public Engine::Behaviour {
 public:
  Door() = default;
  Door(const Door& other) = default;

  bool IsOpen() const { return _isOpen; }
  void OpenDoor();
  void CloseDoor();
  void Interact();

  void Awake() override;

 private:
  Engine::Ref<Engine::Animator> _doorAnimator;
  bool _isOpen = false;
  bool _isClose = true;
};

}  // namespace Plimora
