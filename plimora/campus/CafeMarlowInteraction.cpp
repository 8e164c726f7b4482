/*
 * Gives the counter its calendar on waking, shows it when the button is clicked, and builds the
 * counter's template.
 */
#include "plimora/campus/CafeMarlowInteraction.h"

#include "engine/core/Objects.h"
#include "engine/render/TextMesh.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {

void CafeMarlowInteraction::Awake() {
  // A calendar set in the scene leaves _madeCalendar empty, so OnDestroy does not remove it.
  if (cafeMarlowCalendar) return;
  auto model = ResourceManager::Load<Engine::GameObject>(CafeMarlowCalendarUI::kTemplate, ".blueprint");
  if (!model) return;
  _madeCalendar = Engine::Instantiate(model);
  _madeCalendar->SetActive(false);
  // The calendar has just been hidden, so the search has to include inactive objects.
  cafeMarlowCalendar = _madeCalendar->GetComponentInChildren<CafeMarlowCalendarUI>(true);
}

void CafeMarlowInteraction::OnDestroy() {
  if (_madeCalendar) Engine::Destroy(_madeCalendar.get());
}

void CafeMarlowInteraction::OnButtonClicked() {
  if (cafeMarlowCalendar) cafeMarlowCalendar->Show();
}

void CafeMarlowInteraction::BuildTemplate(Engine::GameObject& root) {
  using Place = TownPlaceBlueprints;
  Place::Box("Counter", root.transform(), {3, 1.1f, 0.9f}, Engine::Vector3::zero(), Engine::Color(0.45f, 0.3f, 0.2f));
  Place::Collider(root, {3, 1.1f, 0.9f}, {0, 0.55f, 0}, false);
  Place::Label(root.transform(), 2.2f)->SetText("CAFE");
  Engine::GameObject* range = Engine::GameObject::Create("Buy", root.transform());
  // Centred at -1.2 and 1.5 deep, the range runs from -1.95 to -0.45, where the counter's front
  // face lies.
  Place::Collider(*range, {3, 2, 1.5f}, {0, 1, -1.2f}, true);
  range->AddComponent<CafeMarlowInteraction>();
}

}  // namespace Plimora
