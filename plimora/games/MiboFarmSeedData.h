// MiboFarmSeedData: the user's fruit seeds as the inventory counts them. Held in memory only; a plain
// value; any thread.
#pragma once

#include <cstdint>

namespace Plimora {

struct MiboFarmSeedData {
  MiboFarmSeedData() = default;
  MiboFarmSeedData(std::int32_t apple, std::int32_t grape, std::int32_t peach) : Apple(apple), Grape(grape), Peach(peach) {}

  std::int32_t Apple = 0;
  std::int32_t Grape = 0;
  std::int32_t Peach = 0;
};

}  // namespace Plimora
