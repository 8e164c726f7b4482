// CalendarIcon: the family-calendar prop of a home: a piece of furniture the home editor places and
// moves like any other, showing the kind of today's family event. The family calendar screen is
// bound to it. Owned by its GameObject; main thread only.
#pragma once

#include "plimora/editing/EditableObject.h"
#include "plimora/social/CalendarType.h"

namespace Plimora {

class CalendarIcon : public EditableObject {
 public:
  CalendarType eventType = CalendarType::Default;

  CalendarIcon() = default;
  CalendarIcon(const CalendarIcon& other) = default;
};

}  // namespace Plimora
