/*
 * Links the trigger volume to the mole, its talk and the action button. Entering shows the mole
 * and starts the talk, the talk's end offers the button, and a click on it starts the twin-home
 * flow; leaving undoes the mole, guide and button. The talk runs on its own, so the in-zone flag
 * decides whether its end still counts.
 */
#include "plimora/floorplan/DwellprintZone.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "plimora/floorplan/DwellprintManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/world/DialogNPCTalkPlayer.h"

namespace Plimora {

void DwellprintZone::Init() {
  _mole = GetComponentInChildren<Mole>(true);
  if (!_mole) {
    Engine::Debug::LogError("[DwellprintZone] no mole under " + gameObject()->name());
    return;
  }
  _mole->Init();
  _mole->gameObject()->SetActive(false);
  // The handlers hold a Ref and test it, so an event that comes after the zone is destroyed does
  // nothing.
  const Engine::Ref<DwellprintZone> self(this);
  OnTriggerEnterEvent.Add([self] {
    if (self) self->AppearMole();
  });
  OnTriggerExitEvent.Add([self] {
    if (self) self->DisappearMole();
  });
  if (auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true))
    _actionUI = overlay->GetOrAddDynamicUIPanel<UI::ActionUI>(UI::ActionUI::kBlueprintPath);
  if (_actionUI) _actionUI->DeactiveButton(DwellprintButtonName);
}

void DwellprintZone::AppearMole() {
  if (!_mole) return;
  // Set before the talk starts, because ShowDwellprintBtn checks it when the talk ends.
  _isPlayerInZone = true;
  _mole->gameObject()->SetActive(true);
  _mole->Appear();
  const Engine::Ref<DwellprintZone> self(this);
  DialogNPCTalkPlayer::PlayEventTalk(kTalkNpc, kTalkId, {}, [self] {
    if (self) self->ShowDwellprintBtn();
  }).Forget();
}

void DwellprintZone::ShowDwellprintBtn() {
  // A talk that ends after the player walked off must not leave the button outside the zone.
  if (!_isPlayerInZone || !_actionUI) return;
  // Built on the first offer and kept for later visits.
  if (!_guideInfo)
    _guideInfo = UI::ActionUIButtonGuideHandler::CreateAdayGuideInfo(DwellprintButtonName,
                                                                      std::vector<std::string>{kGuideText});
  _actionUI->ActiveButton(DwellprintButtonName, ClickAction());
  UI::ActionUIButton* button = _actionUI->Item(DwellprintButtonName);
  _guideHandler = button ? button->GuideHandler() : nullptr;
  if (_guideHandler) _guideHandler->ShowGuide(*_guideInfo).Forget();
}

void DwellprintZone::DisappearMole() {
  _isPlayerInZone = false;
  if (_mole) _mole->Disappear();
  if (_guideHandler) _guideHandler->HideGuide();
  if (_actionUI) _actionUI->DeactiveButton(DwellprintButtonName, ClickAction());
}

void DwellprintZone::OnDwellprintButtonClicked() {
  if (_guideHandler) _guideHandler->HideGuide();
  DwellprintManager::StartDwellprint(nullptr);
}

// Made once and stored, so the button is given the same action when it is switched on and when it
// is switched off.
const UI::UIAction& DwellprintZone::ClickAction() {
  if (!_clickAction) {
    _clickAction = [self = Engine::Ref<DwellprintZone>(this)] {
      if (self) self->OnDwellprintButtonClicked();
    };
  }
  return _clickAction;
}

}  // namespace Plimora
