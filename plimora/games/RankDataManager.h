// RankDataManager: the two backend rankings (all users, the user's friends), each asked once and kept
// for later askers until the leaderboard closes or an asker forces a new request. The town's
// scoreboards read the same cache. Static; main thread only.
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
    return Fetch(RankTypeCodes::All, forceUpdate);
  }
  static Engine::Task<std::optional<Network::ResGetRank>> GetFriendRankData(bool forceUpdate) {
    return Fetch(RankTypeCodes::Friend, forceUpdate);
  }
  static void ClearRankData() {
    _allRank.reset();
    _friendRank.reset();
  }

 private:
  static std::optional<Network::ResGetRank>& Cache(RankTypeCodes type) {
    return type == RankTypeCodes::Friend ? _friendRank : _allRank;
  }
  static Engine::Task<std::optional<Network::ResGetRank>> Fetch(RankTypeCodes type, bool forceUpdate) {
    if (Cache(type) && !forceUpdate) co_return Cache(type);
    auto ranking = co_await Network::MiboNetworkManager::Instance().GetRank(type);
    Cache(type) = ranking;
    co_return ranking;
  }

  static inline std::optional<Network::ResGetRank> _allRank;
  static inline std::optional<Network::ResGetRank> _friendRank;
};

}  // namespace Plimora
