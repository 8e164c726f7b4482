// ChangeServerUIShower: the hidden tap target on the lobby screen: in debug builds, a run of quick
// taps opens the server-change popup. Owned by its GameObject (which needs a graphic that takes the
// touch); main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace Plimora {

class ChangeServerUIShower : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  static constexpr const char* kPopupName = "ChangeServerPopup";

  // Taps that open the popup, each within resetTime (frame time) of the one before.
  int clickCountToShow = 30;
  float resetTime = 0.2f;

  ChangeServerUIShower() = default;
  ChangeServerUIShower(const ChangeServerUIShower& other) = default;

  int ClickCount() const { return clickCount_; }

  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void Update() override;

 private:
  int clickCount_ = 0;
  float sinceLastClick_ = 0;
};

}  // namespace Plimora
