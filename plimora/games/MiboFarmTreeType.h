// MiboFarmTreeType: the kinds of tree a farm soil grows; travels as its integer value. So far the
// coffee tree of the farm scene; the other kinds come with the farm's own work. Constants; any thread.
#pragma once

#include <cstdint>

namespace Plimora {

enum class MiboFarmTreeType : std::int32_t { Coffee = 0 };

}  // namespace Plimora
