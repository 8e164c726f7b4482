// MiboPhotoButtonHandler: the HUD button that opens the photo studio without a mode. In the lobby
// it stays unusable until the lobby's bundles are in. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Plimora {

class MiboPhotoButtonHandler : public Engine::Behaviour {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  Engine::Button* GetButton() const { return button_.get(); }

 private:
  Engine::Ref<Engine::Button> button_;
  Engine::EventHandle click_ = 0;
};

}  // namespace Plimora
