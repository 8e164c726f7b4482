// FamilyCalendarUI: the family calendar screen, bound to the calendar prop it was opened from, if any.
// So far only the screen object and its binding; the schedule views come with the social features'
// own work. Made by MemberManager::CreateCalendarUI; owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/social/CalendarIcon.h"

namespace Plimora {

class FamilyCalendarUI : public Engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "FamilyCalendarUI";

  FamilyCalendarUI() = default;
  FamilyCalendarUI(const FamilyCalendarUI& other) = default;

  static FamilyCalendarUI* Create(CalendarIcon* icon) {
    auto* screen = Engine::GameObject::Create(kObjectName)->AddComponent<FamilyCalendarUI>();
    screen->_icon = icon;
    return screen;
  }

  // The prop the screen is bound to; null when it was opened without one.
  CalendarIcon* Icon() const { return _icon.get(); }

 private:
  Engine::Ref<CalendarIcon> _icon;
};

}  // namespace Plimora
