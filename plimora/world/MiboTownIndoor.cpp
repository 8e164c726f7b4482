/*
 * Carries a store's interior from entry to exit. Entry saves the outdoor pose under a name and
 * shows the way-out buttons; the exit trigger, or another caller of OnGoOutsideStore, undoes this,
 * takes the lent canvases back and passes the exit to the store. The overlay, store and template
 * references may be missing, and a step that needs one then skips just its own part.
 */
#include "plimora/world/MiboTownIndoor.h"

#include "plimora/core/SceneChangeManager.h"
#include "plimora/ui/Indoor_GotoTownOrOutUI.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/world/MiboTownStore.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {
namespace {

UI::ScreenUIManager* Overlay() { return UI::PlimoraUIManager::Instance().FindUI<UI::ScreenUIManager>(); }

}  // namespace

MiboTownStore* MiboTownIndoor::Store() const { return _store.get(); }
void MiboTownIndoor::SetMiboTownStore(MiboTownStore* store) { _store = store; }

void MiboTownIndoor::OnStart() {
  // A trigger that already has an area keeps its own settings and gets no listener here.
  if (!_exitTriggerCollider || _exitTriggerCollider->GetComponent<TriggerArea>()) return;
  // A volume of its own would let nothing through: it takes the player's collider, as the scenes' do.
  auto* area = _exitTriggerCollider->AddComponent<TriggerArea>();
  area->_isDetectingWithTags = true;
  area->_tagsToDetect = {TriggerArea::kPlayerColliderTag};
  // The area's event could outlive this component, so the callback holds a reference and checks it
  // before use.
  area->OnTriggerEnterEvent.Add([self = Engine::Ref<MiboTownIndoor>(this)] {
    if (self) self->OnGoOutsideStore();
  });
}

void MiboTownIndoor::SetMiboTownCanvas(Engine::RectTransform* canvas) {
  if (!canvas) return;
  for (const auto& child : _childCanvases)
    if (child) child->SetParent(canvas, false);
}

void MiboTownIndoor::ActivateAllCanvases() {
  // The call is static: _store only decides whether it runs and is not its target.
  if (_store) MiboTownStore::ActivateAllCanvases();
}

void MiboTownIndoor::DeactiveAllCanvases() {
  if (_store) MiboTownStore::DeactivateAllCanvases();
}

void MiboTownIndoor::OnDeactivateExitCollider() {
  if (_exitTriggerCollider) _exitTriggerCollider->SetActive(false);
}

void MiboTownIndoor::OnDeactivateNPCCollider() {
  if (_npcCollider) _npcCollider->SetEnabled(false);
}

void MiboTownIndoor::EnterDoneEvent() {
  if (_store && _store->outdoorSpawnPoint()) {
    const Engine::Transform* outdoor = _store->outdoorSpawnPoint();
    SceneChangeManager::Instance()->SetNamedSpawnSetting(kOutdoorSpawnPoint, outdoor->position(), outdoor->rotation());
  }
  ShowOutButtonUI();
}

void MiboTownIndoor::ShowOutButtonUI() {
  UI::ScreenUIManager* overlay = Overlay();
  if (!overlay) return;
  using Pair = UI::Indoor_GotoTownOrOutUI;
  if (auto* pair = overlay->GetOrAddDynamicUIPanel<Pair>(Pair::kBlueprintPath)) pair->Init(this);
}

void MiboTownIndoor::HideOutButtonUI() {
  if (UI::ScreenUIManager* overlay = Overlay()) overlay->RemoveDynamicUIPanel<UI::Indoor_GotoTownOrOutUI>();
}

void MiboTownIndoor::OnGoOutsideStore() {
  HideOutButtonUI();
  // Takes the canvases back under this object before the store handles the exit; true keeps their
  // world pose, unlike the lending.
  for (const auto& child : _childCanvases)
    if (child) child->SetParent(transform(), true);
  if (_store) _store->OnGoOutsideStore();
  SceneChangeManager::Instance()->RemoveNamedSpawnSetting(kOutdoorSpawnPoint);
}

}  // namespace Plimora
