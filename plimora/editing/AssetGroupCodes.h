// AssetGroupCodes: the group of a catalogue asset: home items are Trend, town items Town, avatar
// items Avatar. A plain enumeration; any thread.
#pragma once

#include <cstdint>

namespace Plimora {

enum class AssetGroupCodes : std::int32_t { None = 0, Avatar = 2501, Trend = 2502, Town = 2503 };

}  // namespace Plimora
