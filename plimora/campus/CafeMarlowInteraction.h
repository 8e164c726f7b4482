// CafeMarlowInteraction: the campus cafe's counter: its "Buy" opens the cafe calendar. The counter
// makes the calendar from the shipped template unless the scene gives one, and removes the one it
// made. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/campus/CafeMarlowCalendarUI.h"
#include "plimora/world/ShopInteractionBase.h"

namespace Plimora {

class CafeMarlowInteraction : public ShopInteractionBase {
 public:
  static constexpr const char* kTemplate = "Blueprints/ZurIduz/CafeCounter";

  // Set in the scene.
  Engine::Ref<CafeMarlowCalendarUI> cafeMarlowCalendar;

  CafeMarlowInteraction() = default;
  CafeMarlowInteraction(const CafeMarlowInteraction& other) = default;

  CafeMarlowCalendarUI* CafeMarlowCalendar() const { return cafeMarlowCalendar.get(); }

  void Awake() override;
  void OnDestroy() override;
  void OnButtonClicked() override;

  // The counter with, in front of it, the range where "Buy" is offered.
  static void BuildTemplate(Engine::GameObject& root);

 private:
  Engine::Ref<Engine::GameObject> _madeCalendar;
};

}  // namespace Plimora
