// AINPCPanelBase: one step panel of the pet chat: shown only in its own step, its confirm and cancel
// buttons raising the events the host listens to. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/companions/aichat/AINPCPetPanelState.h"

namespace Plimora {

class AINPCPanelBase : public Engine::Behaviour {
 public:
  AINPCPetPanelState state = AINPCPetPanelState::None;
  Engine::Ref<Engine::Button> cancelButton;   // optional
  Engine::Ref<Engine::Button> confirmButton;  // optional
  Engine::Event<AINPCPetPanelState> OnClickConfirmEvent;
  Engine::Event<> cancelButtonEvent;

  AINPCPanelBase() = default;
  AINPCPanelBase(const AINPCPanelBase& other) = default;

  void Awake() override;
  virtual void OnClickConfirmButton();
  virtual void OnClickCancelButton();
  virtual void ActiveState(AINPCPetPanelState shown);
};

}  // namespace Plimora
