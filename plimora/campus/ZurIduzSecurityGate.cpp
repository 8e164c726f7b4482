/*
 * Opens or closes a way by switching one collider. Entering the approach area closes the gate,
 * then the organisation check either opens it again or shows the guide. Leaving the area changes
 * nothing, so the collider keeps the state of the last entry.
 */
#include "plimora/campus/ZurIduzSecurityGate.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {

void ZurIduzSecurityGate::Awake() {
  if (!_approachArea) return;
  Engine::Ref<ZurIduzSecurityGate> self(this);
  // The handle lets OnDestroy remove this very listener from the area.
  _approachHandle = _approachArea->OnTriggerEnterEvent.Add([self] {
    if (self) self->OnEnterSecutiyGate();
  });
}

void ZurIduzSecurityGate::OnDestroy() {
  if (_approachArea) _approachArea->OnTriggerEnterEvent.Remove(_approachHandle);
}

void ZurIduzSecurityGate::OnEnterSecutiyGate() {
  if (_guideUI) _guideUI->gameObject()->SetActive(true);
  // Closing first makes each entry decide anew: a gate opened on an earlier visit stays closed if
  // the user no longer has an organisation.
  ActiveSecurity();
  EnterSecurtiyGate();
}

void ZurIduzSecurityGate::EnterSecurtiyGate() {
  if (OrganizationManager::Instance()->HasOrg()) {
    DeActiveSecurity();
    return;
  }
  if (_guideUI) _guideUI->ShowGuide();
}

void ZurIduzSecurityGate::ActiveSecurity() {
  if (_securityCol) _securityCol->SetEnabled(true);
}

void ZurIduzSecurityGate::DeActiveSecurity() {
  if (_securityCol) _securityCol->SetEnabled(false);
}

// Two posts and a bar across a 4-wide way, the approach trigger in front (-z) and the guide above.
void ZurIduzSecurityGate::BuildTemplate(Engine::GameObject& root) {
  using Place = TownPlaceBlueprints;
  const Engine::Color steel(0.55f, 0.58f, 0.62f);
  // Each post is 0.3 wide and centred 2.15 from the middle, so the inner faces lie at 2.0 on both
  // sides and leave the 4-wide way that the bar and the collider fill.
  Place::Box("LeftPost", root.transform(), {0.3f, 1.1f, 0.6f}, {-2.15f, 0, 0}, steel);
  Place::Box("RightPost", root.transform(), {0.3f, 1.1f, 0.6f}, {2.15f, 0, 0}, steel);
  Place::Box("Bar", root.transform(), {4, 0.1f, 0.1f}, {0, 0.9f, 0}, Engine::Color(0.9f, 0.25f, 0.2f));
  auto* gate = root.AddComponent<ZurIduzSecurityGate>();
  gate->_securityCol = Place::Collider(root, {4, 2.5f, 0.4f}, {0, 1.25f, 0}, false);
  Engine::GameObject* approach = Engine::GameObject::Create("ApproachArea", root.transform());
  approach->transform()->SetLocalPosition({0, 0, -2});
  // Centred at z -2 and 2 deep, the trigger spans z -3 to -1, so the player is met before the
  // barrier's face at -0.2.
  Place::Collider(*approach, {4, 2.5f, 2}, {0, 1.25f, 0}, true);
  auto* area = approach->AddComponent<TriggerArea>();
  Place::DetectPlayer(*area);
  gate->_approachArea = area;

  namespace Build = UI::UIBuild;
  Engine::GameObject* guide = Engine::GameObject::Create("Guide", root.transform());
  Build::Place(*guide, {400, 80});
  guide->transform()->SetLocalPosition({0, 3, 0});
  // At this scale the 400 by 80 canvas is 4 by 0.8 units in the world.
  guide->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  guide->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  Build::Fill(*guide, Engine::Color(0.1f, 0.15f, 0.25f, 0.85f));
  Build::MakeLabel("Text", guide->transform(), kGuideText, {380, 70}, 28)->SetColor(Engine::Color::white());
  auto* guideUI = guide->AddComponent<GuideUI>();
  guideUI->_isStartShow = false;
  gate->_guideUI = guideUI;
}

}  // namespace Plimora
