// PetInteractionPanel: the pet HUD's interaction tab: the hug and feed buttons. Owned by its
// GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Plimora {

class PetInteractionPanel : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Button> hugButton;
  Engine::Ref<Engine::Button> feedButton;

  PetInteractionPanel() = default;
  PetInteractionPanel(const PetInteractionPanel& other) = default;

  std::vector<Engine::Button*> petInteractionButtonList() const { return {hugButton.get(), feedButton.get()}; }
  void SetButtonInteractable(bool value) {
    for (Engine::Button* button : petInteractionButtonList())
      if (button) button->SetInteractable(value);
  }
};

}  // namespace Plimora
