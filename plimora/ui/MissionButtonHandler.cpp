/*
 * Polls the town's mission state every frame to show or hide the button, and turns a click into
 * opening or closing the panel. Whether the panel is open is not stored but asked of the UI
 * manager on each click, so closing it by other means cannot leave a stale state here.
 */
#include "plimora/ui/MissionButtonHandler.h"

#include "engine/core/GameObject.h"
#include "plimora/education/MyClassMissionInfoUI.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora::UI {
namespace {

MyClassMissionInfoUI* ShowingPanel() {
  MyClassMissionInfoUI* panel = PlimoraUIManager::Instance().FindUI<MyClassMissionInfoUI>();
  return panel && panel->gameObject()->activeSelf() ? panel : nullptr;
}

}  // namespace

void MissionButtonHandler::Awake() {
  button = GetComponentInChildren<Engine::Button>(true);
  if (Engine::Button* b = button.get()) b->gameObject()->SetActive(false);
}

void MissionButtonHandler::OnEnable() {
  if (Engine::Button* b = button.get()) _handle = b->onClick.AddListener([this] { OnClick(); });
}

void MissionButtonHandler::OnDisable() {
  if (Engine::Button* b = button.get()) b->onClick.RemoveListener(_handle);
}

bool MissionButtonHandler::HasClassMissions() {
  RoadEducationTown* town = RoadEducationTown::Instance();
  ClassMissionManager* manager = town ? town->ClassMissionManager() : nullptr;
  if (!manager || !manager->initialized) return false;
  std::optional<std::vector<ClassMission>> missions = manager->GetClassMissions();
  // No list and an empty list both keep the button hidden.
  return missions && !missions->empty();
}

void MissionButtonHandler::Update() {
  Engine::GameObject* target = button ? button->gameObject() : nullptr;
  const bool show = HasClassMissions();
  // Switches the button's object and not the handler's own, which has to go on updating to show
  // the button again. The comparison avoids a SetActive call on frames without a change.
  if (target && target->activeSelf() != show) target->SetActive(show);
}

void MissionButtonHandler::OnClick() {
  if (ShowingPanel()) return CloseUI();
  PlimoraUIManager::Instance().RequestGetUI<MyClassMissionInfoUI>(true);
}

void MissionButtonHandler::CloseUI() {
  if (MyClassMissionInfoUI* panel = ShowingPanel()) PlimoraUIManager::Instance().CloseUI(panel);
}

}  // namespace Plimora::UI
