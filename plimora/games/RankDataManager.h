// RankDataManager: the all-users ranking, asked of the backend once and kept for later askers unless
// they force a new request. So far only that ranking; the friends' ranking comes with the games' own
// work. Static; main thread only.
//
//   auto ranking = co_await RankDataManager::GetAllRankData(false);
//   if (ranking) Show(ranking->plimoraRank);
#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/MissionRecords.h"
#include "plimora/games/RankTypeCodes.h"

namespace Plimora {

class RankDataManager {
 public:
  // None when the request failed; a failure is not kept, so the next asker tries again.
  static Engine::Task<std::optional<Network::ResGetRank>> GetAllRankData(bool forceUpdate) {
    if (_allRankData && !forceUpdate) co_return _allRankData;
    auto ranking = co_await Network::MiboNetworkManager::Instance().GetRank(RankTypeCodes::All);
    if (ranking) _allRankData = ranking;
    co_return ranking;
  }
  static void TEST_Clear() { _allRankData.reset(); }

 private:
  static inline std::optional<Network::ResGetRank> _allRankData;
};

}  // namespace Plimora
