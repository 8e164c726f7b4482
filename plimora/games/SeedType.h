// SeedType: the fruit seeds the farm's seed shop sells. Numbers as the shop's data stores them;
// constants, any thread.
#pragma once

#include <cstdint>

namespace Plimora {

enum class SeedType : std::int32_t { Peach = 2, Apple = 3, Grape = 4 };

}  // namespace Plimora
