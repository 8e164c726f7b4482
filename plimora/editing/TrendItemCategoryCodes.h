// TrendItemCategoryCodes: the catalogue category of a home item. Floor, Wall and Door are themes;
// the others are furniture objects. A plain enumeration; any thread.
#pragma once

#include <cstdint>

namespace Plimora {

enum class TrendItemCategoryCodes : std::int32_t {
  None = 0,
  Chair = 2701,
  Appliances = 2702,
  Mirror = 2703,
  Furniture = 2704,
  Frame = 2705,
  Plant = 2706,
  Prop = 2707,
  Floor = 2708,
  Wall = 2709,
  Door = 2710,
};

}  // namespace Plimora
