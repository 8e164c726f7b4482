// MissionUIDataManager: the achievement missions the backend defines, by kind (daily, challenge,
// season) as last loaded, the lookup of the open mission by its number, and the state changes the
// backend accepted. One per process (ISingleton); main thread only.
//
//   co_await MissionUIDataManager::Instance()->LoadMissionList();
//   bool done = co_await MissionUIDataManager::Instance()->GetAndChangeMissionState(seqNo);
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "plimora/backend/MissionRecords.h"
#include "engine/core/Ref.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/ISingleton.h"
#include "plimora/games/MissionState.h"
#include "plimora/games/MissionTypeCode.h"

namespace Plimora {

class MissionUIDataManager : public ISingleton<MissionUIDataManager> {
 public:
  // One page holds every mission of a kind.
  static constexpr std::int32_t kMissionsPerList = 1000;

  // A kind's list was replaced.
  Engine::Event<MissionTypeCode> OnMissionTypeChanged;
  // A mission became Done through this service.
  Engine::Event<const Network::UserMission&> OnMissionSuccessed;

  MissionUIDataManager() = default;
  MissionUIDataManager(const MissionUIDataManager& other) = default;

  // True once all three lists have been asked for and answered.
  bool IsMissionListComplete() const { return _isMissionListComplete; }

  // An empty or failed answer keeps the kind's list.
  Engine::Task<> RequestMission(MissionTypeCode code);
  // Asks for the three lists unless they are loaded or loading; completes when they are.
  Engine::Task<> LoadMissionList();

  // The open mission of that number: daily, then challenge, then season.
  std::optional<Network::UserMission> GetMission(std::int32_t missionSeqNo) const;
  // The first record of that number in the kind's list, whatever its state.
  std::optional<Network::UserMission> GetMission(MissionTypeCode code, std::int32_t missionSeqNo) const;
  // None when the kind was never loaded.
  const std::vector<Network::UserMission>* GetMissionList(MissionTypeCode code) const;

  // True when the backend accepted the change.
  Engine::Task<bool> ChangeMissionState(Network::UserMission mission, MissionState missionState);
  // True when an open mission of that number was set Done.
  Engine::Task<bool> GetAndChangeMissionState(std::int32_t missionSeqNo);
  void SuccessMission(const Network::UserMission& mission, MissionState missionState);

  // A started-by-user mission is open only while Doing; any other until Done.
  static bool IsOpen(const Network::UserMission& mission);
  // Tests start each case with nothing loaded.
  void TEST_Forget() {
    missionDictionary.clear();
    _isLoading = _isMissionListComplete = false;
  }

 private:
  static Engine::Task<> FetchAll(Engine::Ref<MissionUIDataManager> self);

  std::map<MissionTypeCode, std::vector<Network::UserMission>> missionDictionary;
  bool _isLoading = false;
  bool _isMissionListComplete = false;
};

}  // namespace Plimora
