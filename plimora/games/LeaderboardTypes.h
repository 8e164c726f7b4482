// LeaderboardTypes: the rankings a leaderboard or a board in the town shows: the overall ranking and
// those of the two minigames. Constants; any thread.
#pragma once

#include <cstdint>

namespace Plimora {

enum class LeaderboardTypes : std::int32_t { OverallRanking = 0, JumpUp = 1, LetsRun = 2 };

}  // namespace Plimora
