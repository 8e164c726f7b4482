/*
 * Keeps two opposite flags that OpenDoor and CloseDoor switch together; each returns early unless
 * the door is in the other state, so a trigger fires only on a real change. The flags still switch
 * when no animator was found.
 */
#include "plimora/editing/Door.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace Plimora {

void Door::Awake() {
  _doorAnimator = gameObject()->GetComponent<Engine::Animator>();
  if (!_doorAnimator) _doorAnimator = gameObject()->GetComponentInChildren<Engine::Animator>(true);
}

void Door::OpenDoor() {
  if (!_isClose) return;
  if (_doorAnimator) _doorAnimator->SetTrigger("Open");
  _isOpen = true;
  _isClose = false;
}

void Door::CloseDoor() {
  if (!_isOpen) return;
  if (_doorAnimator) _doorAnimator->SetTrigger("Close");
  _isOpen = false;
  _isClose = true;
}

void Door::Interact() {
  if (_isOpen) {
    CloseDoor();
  } else {
    OpenDoor();
  }
}

}  // namespace Plimora
