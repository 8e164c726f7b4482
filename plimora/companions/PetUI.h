// PetUI: the pet overlay of the client root, whose parent is the pet overlay canvas. So far only
// the pet button's switch that full panels use; the pet panel comes with the pets' own work. Owned by its GameObject;
// main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Plimora {

class PetUI : public Engine::Behaviour {
 public:
  // Set on the template: the overlay's pet button.
  Engine::Ref<Engine::Button> _petButton;

  PetUI() = default;
  PetUI(const PetUI& other) = default;

  // The pet button off while a full panel is in front; a lock keeps it off until lifted.
  void DeactiveButton(bool isLock) {
    if (isLock) _isLocked = true;
    if (Engine::Button* button = _petButton.get()) button->SetInteractable(false);
  }
  void ActiveButton(bool unlock) {
    if (unlock) _isLocked = false;
    if (Engine::Button* button = _petButton.get()) button->SetInteractable(!_isLocked);
  }
  bool IsLocked() const { return _isLocked; }

 private:
  bool _isLocked = false;
};

}  // namespace Plimora
