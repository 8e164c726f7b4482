// GoodsInteraction: goods on show: while the player stands at them a clickable 3D button and an
// overlay button show, and the video replay button hides. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/world/InteractionBase.h"
#include "plimora/world/ObjectButton.h"

namespace Plimora {

class GoodsInteraction : public InteractionBase {
 public:
  // Set on the object; the replay button may be missing.
  Engine::Ref<ObjectButton> _interactionButton;
  Engine::Ref<Engine::Button> _uiInteractionButton;
  Engine::Ref<Engine::GameObject> _videoReplayButton;

  void OnStartInteraction() override {
    if (_videoReplayButton && _videoReplayButton->activeSelf()) _videoReplayButton->SetActive(false);
    ShowButtons(true);
  }
  void OnFinshInteraction() override { ShowButtons(false); }

 private:
  void ShowButtons(bool show) {
    if (_uiInteractionButton) _uiInteractionButton->gameObject()->SetActive(show);
    if (_interactionButton) _interactionButton->gameObject()->SetActive(show);
  }
};

}  // namespace Plimora
