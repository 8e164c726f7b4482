// CalendarIcon: the family-calendar prop of a home. So far only the prop itself, which the family
// calendar screen is bound to; its range and its own button come with the social features' own work.
// Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora {

class CalendarIcon : public Engine::Behaviour {
 public:
  CalendarIcon() = default;
  CalendarIcon(const CalendarIcon& other) = default;
};

}  // namespace Plimora
