/*
 * Switches a soil's two planting buttons and routes their clicks to the seed panel. Awake looks up
 * the soil and the farm manager, hides both buttons and gives them the same handler; the
 * interaction callbacks then only toggle what is visible. Both callbacks return early for a guest,
 * so the hidden state set in Awake stays.
 */
#include "plimora/games/SoilInteraction.h"

#include "plimora/games/MiboFarmSeedPanelUI.h"
#include "plimora/games/MiboFarmTreeManager.h"
#include "plimora/games/Soil.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {
namespace {

bool SoilGuestMode() {
  const SessionManager* sessions = SessionManager::GetInstance();
  return sessions && sessions->Mode() == SessionManager::SessionMode::Guest;
}

}  // namespace

void SoilInteraction::Awake() {
  _ownerSoil = GetComponent<Soil>();
  _farmManager = GetComponentInParent<MiboFarmTreeManager>(true);
  ShowActivators(false);
  const Engine::Ref<SoilInteraction> self(this);
  for (Engine::Button* activator : {_panelActivator1.get(), _panelActivator2.get()}) {
    if (!activator) continue;
    // Listeners already on the button go first, so one click opens the panel once.
    activator->onClick.RemoveAllListeners();
    // Captures a Ref instead of this, so a click after the component is gone ends at the first
    // test.
    activator->onClick.AddListener([self] {
      if (!self || !self->_farmManager || !self->_ownerSoil) return;
      if (MiboFarmSeedPanelUI* panel = self->_farmManager->SeedPanelUI()) panel->ActivateButtons(*self->_ownerSoil);
    });
  }
}

void SoilInteraction::ShowActivators(bool shown) {
  for (Engine::Button* activator : {_panelActivator1.get(), _panelActivator2.get()})
    if (activator) activator->gameObject()->SetActive(shown);
}

void SoilInteraction::OnStartInteraction() {
  if (SoilGuestMode()) return;
  ShowActivators(true);
}

void SoilInteraction::OnFinshInteraction() {
  if (SoilGuestMode()) return;
  ShowActivators(false);
  if (MiboFarmSeedPanelUI* panel = _farmManager ? _farmManager->SeedPanelUI() : nullptr) panel->DeactivateButtons();
}

}  // namespace Plimora
