// MissionUIDataManager: the user's mission lists by kind (daily, season, challenge) as the mission
// screens and the lobby read them. So far the lists loaded once and the lookup by mission number;
// the mission screens' own paging and refresh come with the missions' own work. One per process
// (ISingleton); main thread only.
//
//   co_await MissionUIDataManager::Instance()->LoadMissionList();
//   std::optional<UserMission> m = MissionUIDataManager::Instance()->GetMission(seqNo);
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/MissionRecords.h"
#include "plimora/core/ISingleton.h"
#include "plimora/games/MissionTypeCode.h"

namespace Plimora {

class MissionUIDataManager : public ISingleton<MissionUIDataManager> {
 public:
  // One page holds every mission of a kind.
  static constexpr std::int32_t kMissionsPerList = 100;

  MissionUIDataManager() = default;
  MissionUIDataManager(const MissionUIDataManager& other) = default;

  // Loaded, or failed to load (then the lists are empty).
  bool IsMissionListComplete() const { return _isMissionListComplete; }

  // The daily, season and challenge lists in that order of lookup.
  std::optional<Network::UserMission> GetMission(std::int32_t missionSeqNo) const {
    for (const std::vector<Network::UserMission>* list : {&_daily, &_season, &_challenge})
      for (const Network::UserMission& mission : *list)
        if (mission.missionSeqNo == missionSeqNo) return mission;
    return std::nullopt;
  }

  // Loads the three lists unless they are loaded or loading; completes when they are.
  Engine::Task<> LoadMissionList() {
    if (!_isLoading && !_isMissionListComplete) {
      _isLoading = true;
      Fetch(Engine::Ref<MissionUIDataManager>(this)).Forget();
    }
    Engine::Ref<MissionUIDataManager> self(this);
    auto loaded = Engine::WaitUntil([self] { return !self || self->_isMissionListComplete; });
    co_await loaded;
  }

 private:
  // A kind that cannot be loaded is empty: the lobby then has no sign-up mission to greet.
  static Engine::Task<std::vector<Network::UserMission>> FetchKind(MissionTypeCode kind) {
    std::optional<std::vector<Network::UserMission>> list;
    try {
      auto request = Network::MiboNetworkManager::Instance().GetMissionByPageV2(1, kMissionsPerList, kind);
      list = co_await std::move(request);
    } catch (const std::exception&) {
      list.reset();
    }
    co_return list.value_or(std::vector<Network::UserMission>{});
  }
  static Engine::Task<> Fetch(Engine::Ref<MissionUIDataManager> self) {
    auto daily = FetchKind(MissionTypeCode::Daily);
    std::vector<Network::UserMission> dailyList = co_await std::move(daily);
    auto season = FetchKind(MissionTypeCode::Season);
    std::vector<Network::UserMission> seasonList = co_await std::move(season);
    auto challenge = FetchKind(MissionTypeCode::Challenge);
    std::vector<Network::UserMission> challengeList = co_await std::move(challenge);
    if (!self) co_return;
    self->_daily = std::move(dailyList);
    self->_season = std::move(seasonList);
    self->_challenge = std::move(challengeList);
    self->_isLoading = false;
    self->_isMissionListComplete = true;
  }

  std::vector<Network::UserMission> _daily, _season, _challenge;
  bool _isLoading = false;
  bool _isMissionListComplete = false;
};

}  // namespace Plimora
