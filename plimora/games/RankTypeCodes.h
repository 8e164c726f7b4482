// RankTypeCodes: the rankings a leaderboard asks for, the whole service or friends only, by their
// backend codes. Constants; any thread.
#pragma once

#include <cstdint>

namespace Plimora {

enum class RankTypeCodes : std::int32_t { All = 6601, Friend = 6602 };

}  // namespace Plimora
