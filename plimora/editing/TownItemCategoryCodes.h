// TownItemCategoryCodes: the category of a town prop. Ground plots, buildings the player may stand
// in (Ground, Building, NQBuilding), ordinary props and road pieces. A plain enumeration; any thread.
#pragma once

#include <cstdint>

namespace Plimora {

enum class TownItemCategoryCodes : std::int32_t {
  None = 0,
  Ground = 2801,
  Building = 2802,
  Prop = 2803,
  Road = 2804,
  Sign = 2805,
  ClassMission = 2806,
  NQBuilding = 2899,
};

}  // namespace Plimora
