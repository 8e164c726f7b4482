#include "plimora/companions/aichat/AINPCPanelBase.h"

#include "engine/core/GameObject.h"

namespace Plimora {

void AINPCPanelBase::Awake() {
  // Through the virtual slots, so a step's own confirm and cancel run.
  const Engine::Ref<AINPCPanelBase> self(this);
  if (cancelButton) cancelButton->onClick.AddListener([self] {
      if (self) self->OnClickCancelButton();
    });
  if (confirmButton) confirmButton->onClick.AddListener([self] {
      if (self) self->OnClickConfirmButton();
    });
}

void AINPCPanelBase::OnClickConfirmButton() { OnClickConfirmEvent.Invoke(state); }

void AINPCPanelBase::OnClickCancelButton() { cancelButtonEvent.Invoke(); }

void AINPCPanelBase::ActiveState(AINPCPetPanelState shown) { gameObject()->SetActive(shown == state); }

}  // namespace Plimora
