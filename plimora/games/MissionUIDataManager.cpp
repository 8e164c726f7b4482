/*
 * Keeps the last loaded mission lists and brings them up to date after the backend accepts a
 * change. LoadMissionList starts one shared FetchAll, and its callers wait on the same completion
 * flag; RequestMission replaces one kind's list and announces it. GetAndChangeMissionState looks
 * up the open mission, ChangeMissionState sends the new state, and SuccessMission writes it into
 * the loaded record and reports a mission that became done. A coroutine that touches the service
 * after a wait checks a Ref to it first, because the service may be gone by then.
 */
#include "plimora/games/MissionUIDataManager.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/games/UserPoint.h"

namespace Plimora {
namespace {

using Network::UserMission;

// Decides which kind wins when a number is open in several lists. FetchAll loads in another order,
// which has no effect here.
constexpr MissionTypeCode kLookupOrder[] = {MissionTypeCode::Daily, MissionTypeCode::Challenge,
                                            MissionTypeCode::Season};

// The first record of the number decides; later records of the same number are not looked at.
const UserMission* FirstWithNumber(const std::vector<UserMission>& list, std::int32_t missionSeqNo) {
  for (const UserMission& mission : list)
    if (mission.missionSeqNo == missionSeqNo) return &mission;
  return nullptr;
}

}  // namespace

// A user-started mission that was not started yet counts as not open, so GetAndChangeMissionState
// cannot finish it; ChangeMissionState has to set it Doing first.
bool MissionUIDataManager::IsOpen(const UserMission& mission) {
  const MissionState state = mission.userMissionStatus();
  return mission.missionStartType() ? state == MissionState::Doing : state != MissionState::Done;
}

Engine::Task<> MissionUIDataManager::RequestMission(MissionTypeCode code) {
  Engine::Ref<MissionUIDataManager> self(this);
  std::optional<std::vector<UserMission>> list;
  try {
    auto fetch = Network::MiboNetworkManager::Instance().GetMissionByPageV2(1, kMissionsPerList, code);
    list = co_await std::move(fetch);
  } catch (const std::exception&) {
    list.reset();  // the lobby waits for all three kinds: a failed one must not stop the others
  }
  // A kind that has only ever been answered with an empty list or a failure gets no entry, so
  // GetMissionList keeps returning null for it.
  if (!self || !list || list->empty()) co_return;
  // Stored before the event, so listeners read the new list. The map entry stays in place, but
  // pointers to the old records end here.
  self->missionDictionary[code] = std::move(*list);
  self->OnMissionTypeChanged.Invoke(code);
}

Engine::Task<> MissionUIDataManager::LoadMissionList() {
  // A call during a load joins it, and a call after it sends nothing. To refresh a kind later, use
  // RequestMission.
  if (!_isLoading && !_isMissionListComplete) {
    _isLoading = true;
    FetchAll(Engine::Ref<MissionUIDataManager>(this)).Forget();
  }
  Engine::Ref<MissionUIDataManager> self(this);
  // Also ends when the service is destroyed; otherwise the waiting caller would never resume.
  auto loaded = Engine::WaitUntil([self] { return !self || self->_isMissionListComplete; });
  co_await loaded;
}

Engine::Task<> MissionUIDataManager::FetchAll(Engine::Ref<MissionUIDataManager> self) {
  for (MissionTypeCode code : {MissionTypeCode::Daily, MissionTypeCode::Season, MissionTypeCode::Challenge}) {
    if (!self) co_return;
    co_await self->RequestMission(code);
  }
  if (!self) co_return;
  self->_isLoading = false;
  // Set even if some kinds failed, because RequestMission swallows those exceptions. Complete
  // means answered, not that every list is there.
  self->_isMissionListComplete = true;
}

std::optional<UserMission> MissionUIDataManager::GetMission(std::int32_t missionSeqNo) const {
  for (MissionTypeCode code : kLookupOrder) {
    const std::vector<UserMission>* list = GetMissionList(code);
    if (!list) continue;
    // If the first record of the number is not open, the search moves to the next kind, even when
    // a later record in this list is open.
    if (const UserMission* found = FirstWithNumber(*list, missionSeqNo); found && IsOpen(*found)) return *found;
  }
  return std::nullopt;
}

std::optional<UserMission> MissionUIDataManager::GetMission(MissionTypeCode code, std::int32_t missionSeqNo) const {
  const std::vector<UserMission>* list = GetMissionList(code);
  const UserMission* found = list ? FirstWithNumber(*list, missionSeqNo) : nullptr;
  return found ? std::optional<UserMission>(*found) : std::nullopt;
}

const std::vector<UserMission>* MissionUIDataManager::GetMissionList(MissionTypeCode code) const {
  auto it = missionDictionary.find(code);
  return it == missionDictionary.end() ? nullptr : &it->second;
}

// The mission is taken by value, since the coroutine still needs it after the caller's own copy
// may be gone.
Engine::Task<bool> MissionUIDataManager::ChangeMissionState(UserMission mission, MissionState missionState) {
  const std::vector<UserMission>* list = GetMissionList(mission.missionType());
  if (!list) co_return false;
  // The loaded record is tested, not the argument, which may be an older copy. A number missing
  // from the list passes and is sent.
  if (const UserMission* loaded = FirstWithNumber(*list, mission.missionSeqNo);
      loaded && loaded->userMissionStatus() == MissionState::Done) {
    Engine::Debug::Log("[MissionUIDataManager] 이미 완료된 미션입니다.");
    co_return false;
  }
  Engine::Ref<MissionUIDataManager> self(this);
  bool accepted = false;
  try {
    auto change = Network::MiboNetworkManager::Instance().SetUserMissionV3(mission.missionSeqNo, missionState);
    accepted = co_await std::move(change);
  } catch (const std::exception& refused) {
    // No key to encrypt the number under (offline, say): nothing was sent, and the mission stays open.
    Engine::Debug::LogWarning(std::string("[MissionUIDataManager] ") + refused.what());
    accepted = false;
  }
  if (!accepted || !self) co_return false;
  self->SuccessMission(mission, missionState);
  if (missionState == MissionState::Done && mission.missionRewardType() == Network::RewardTypeCode::MCoin) {
    if (UserPoint* coins = UserPoint::Instance()) {
      coins->UpdatePoint(true);
    } else {
      Engine::Debug::Log("[MissionUIDataManager] no coin counter to reload");
    }
  }
  co_return true;
}

Engine::Task<bool> MissionUIDataManager::GetAndChangeMissionState(std::int32_t missionSeqNo) {
  std::optional<UserMission> mission = GetMission(missionSeqNo);
  if (!mission) co_return false;
  co_return co_await ChangeMissionState(std::move(*mission), MissionState::Done);
}

void MissionUIDataManager::SuccessMission(const UserMission& mission, MissionState missionState) {
  auto it = missionDictionary.find(mission.missionType());
  if (it == missionDictionary.end()) return;
  for (UserMission& loaded : it->second) {
    if (loaded.missionSeqNo != mission.missionSeqNo) continue;
    // The state is kept as its decimal code in text, as the backend sends it: Done becomes "7101".
    loaded.userMissionStatusCode = std::to_string(static_cast<std::int32_t>(missionState));
    if (loaded.userMissionStatus() == MissionState::Done) {
      Engine::Debug::Log("[" + loaded.missionName.value_or("") + "] is Done");
      // Listeners get a copy, so one that causes the list to be replaced cannot destroy the record
      // the others are still reading.
      const UserMission done = loaded;
      OnMissionSuccessed.Invoke(done);
    }
    return;
  }
}

}  // namespace Plimora
