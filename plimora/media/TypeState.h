// TypeState: the kind of a media screen. Constants; any thread.
#pragma once

#include <cstdint>

namespace Plimora {

enum class TypeState : std::int32_t { None = 0, MyMedia = 1, Exhibition = 2, ZurIduz = 3 };

}  // namespace Plimora
