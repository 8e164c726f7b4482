#include "plimora/lobby/ChangeServerUIShower.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

void ChangeServerUIShower::OnPointerClick(Engine::PointerEventData&) {
#ifdef NDEBUG
  // A shipped build stays on the server it was given; the switch is for developers' builds.
  return;
#endif
  ++clickCount_;
  sinceLastClick_ = 0;
  if (clickCount_ < clickCountToShow) return;
  clickCount_ = 0;
  if (UI::PlimoraUIPopupBase* popup = UI::PlimoraUIManager::Instance().RequestGetPopup(kPopupName)) popup->Show();
}

void ChangeServerUIShower::Update() {
  if (clickCount_ == 0) return;
  sinceLastClick_ += Engine::Time::deltaTime();
  if (sinceLastClick_ < resetTime) return;
  clickCount_ = 0;
  Engine::Debug::Log("Timeout : Reset click count");
}

}  // namespace Plimora
