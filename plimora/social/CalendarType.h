// CalendarType: the kind of a family-calendar day as the calendar icon shows it. A plain value.
#pragma once

#include <cstdint>

namespace Plimora {

enum class CalendarType : std::int32_t { Anniversary = 401, BirthDay = 402, Default = 405 };

}  // namespace Plimora
