/*
 * Switches the pet HUD between its trick tab and its interaction tab and passes photo clicks on as
 * an event. Awake attaches the controls, and Init sets what is enabled and picks the starting tab.
 * Each tab handler clears the other toggle without notifying, so the two handlers do not call each
 * other.
 */
#include "plimora/companions/PetUICategoryPanel.h"

#include "plimora/backend/NetworkManager.h"

namespace Plimora {

// The photo event is left out, so a copy starts without subscribers.
PetUICategoryPanel::PetUICategoryPanel(const PetUICategoryPanel& other)
    : Engine::Behaviour(other),
      actionPanel(other.actionPanel),
      interactionPanel(other.interactionPanel),
      actionToggle(other.actionToggle),
      interactionToggle(other.interactionToggle),
      photoButton(other.photoButton) {}

void PetUICategoryPanel::Awake() {
  const Engine::Ref<PetUICategoryPanel> self(this);
  if (actionToggle) actionToggle->onValueChanged.AddListener([self](bool isOn) {
      if (self) self->OnClickActionToggle(isOn);
    });
  if (interactionToggle) interactionToggle->onValueChanged.AddListener([self](bool isOn) {
      if (self) self->OnClickinteractionToggle(isOn);
    });
  if (photoButton) photoButton->onClick.AddListener([self] {
      if (self) self->onClickPhotoButton.Invoke();
    });
}

void PetUICategoryPanel::Init(bool isOn) {
  if (actionToggle) actionToggle->SetInteractable(isOn);
  if (photoButton) photoButton->SetInteractable(isOn);
  if (interactionToggle) interactionToggle->SetInteractable(isOn);
  if (interactionPanel) interactionPanel->SetButtonInteractable(isOn);
  if (isOn) {
    // Setting the toggle silently and calling the handler directly runs the switch once, even if
    // the toggle was already on.
    if (actionToggle) actionToggle->SetIsOnWithoutNotify(true);
    OnClickActionToggle(true);
  } else {
    if (interactionToggle) interactionToggle->SetIsOnWithoutNotify(true);
    OnClickinteractionToggle(true);
  }
}

void PetUICategoryPanel::OnClickActionToggle(bool isOn) {
  if (!isOn) return;
  if (interactionToggle) interactionToggle->SetIsOnWithoutNotify(false);
  if (actionPanel) actionPanel->SetActive(true);
  if (interactionPanel) interactionPanel->gameObject()->SetActive(false);
}

void PetUICategoryPanel::OnClickinteractionToggle(bool isOn) {
  if (!isOn) return;
  if (actionToggle) actionToggle->SetIsOnWithoutNotify(false);
  if (actionPanel) actionPanel->SetActive(false);
  if (!interactionPanel) return;
  // Read before activation, so usage is reported only when the tab goes from hidden to shown.
  const bool wasShown = interactionPanel->gameObject()->activeSelf();
  interactionPanel->gameObject()->SetActive(true);
  if (!wasShown) Network::NetworkManager::Instance()->CreateUserMenuUsage(kInteractionMenuCode);
  // Needed when code calls this directly, as PetUI::ActivateInteractionUI does.
  if (interactionToggle) interactionToggle->SetIsOnWithoutNotify(true);
}

}  // namespace Plimora
