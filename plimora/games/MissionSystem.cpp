/*
 * Runs a scene's missions as clones of their assets and tracks which are finished. Register clones
 * an asset, listens for its completion and lists it as active; a report is offered to each active
 * mission, and one that completes calls back into OnMissionCompleted, which moves it to the
 * completed list. Apart from that, GetUserCompletedMissions replaces the map of the user's earlier
 * completions with the backend's answer. The two records are separate: finishing a mission here
 * does not touch the map until a later load brings it.
 */
#include "plimora/games/MissionSystem.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/world/DialogNPCTalkPlayer.h"

namespace Plimora {
namespace {

// Compares codes, not addresses, because the lists hold clones and an asset is never the same
// object as its clone.
bool SameMissionCode(const std::vector<std::shared_ptr<Mission>>& list, const Mission& mission) {
  return std::ranges::any_of(list, [&](const auto& m) { return m->MissionCode() == mission.MissionCode(); });
}

}  // namespace

Engine::Ref<MissionSystem> MissionSystem::_instance;

MissionSystem* MissionSystem::Instance() {
  // The cached reference is looked up again once it is empty, for example after OnDestroy has
  // cleared it.
  if (!_instance) _instance = Engine::FindObjectOfType<MissionSystem>();
  return _instance.get();
}

std::string MissionSystem::UserFurnitureCountKey() {
  return "user_" + Network::NetworkManager::Instance()->UserSeqNo() + "_FurnitureCount";
}

void MissionSystem::Start() {
  // Loaded up front, so a reward decides from what the user had completed before this scene's saves.
  if (Network::NetworkManager::Instance()->IsSignIn())
    GetUserCompletedMissions(kUserMissionPage, kUserMissionsPerPage).Forget();
}

void MissionSystem::OnDestroy() {
  // Clears the cache only if it points here, so a system going away does not drop another one
  // already found.
  if (_instance.get() == this) _instance = nullptr;
}

// Does not check for a mission with the same code; a caller that wants one per code must ask the
// Contains methods first.
std::shared_ptr<Mission> MissionSystem::Register(const std::shared_ptr<Mission>& mission) {
  if (!mission) return nullptr;
#ifndef NDEBUG
  Engine::Debug::Log("등록! " + mission->MissionName());
#endif
  std::shared_ptr<Mission> copy = mission->Clone();
  copy->onCompleted.Add([self = Engine::Ref<MissionSystem>(this)](Mission& done) {
    if (self) self->OnMissionCompleted(done);
  });
  // Listed before OnRegister runs, because OnMissionCompleted ignores a mission it can't find in
  // the list; one completing during registration would otherwise never be recorded.
  _activeMissions.push_back(copy);
  copy->OnRegister();
  onMissionRegistered.Invoke(*copy);
  return copy;
}

void MissionSystem::OnMissionCompleted(Mission& mission) {
  // Found by address, since two active clones may share a code. A mission no longer in the list,
  // such as one completing twice, is ignored.
  auto it = std::ranges::find_if(_activeMissions, [&](const auto& m) { return m.get() == &mission; });
  if (it == _activeMissions.end()) return;
  // The pointer is taken out before the erase, which would otherwise leave an empty entry to
  // record and could free the mission whose callback is running.
  std::shared_ptr<Mission> done = std::move(*it);
  _activeMissions.erase(it);
  _completedMissions.push_back(done);
  onMissionCompleted.Invoke(*done);
}

void MissionSystem::ReceiveReport(const std::string& missionCode, const Category* category, const TaskTarget* target,
                                  std::int32_t successCount) {
  const std::optional<std::string> categoryText =
      category ? std::optional<std::string>(category->TypeCode()) : std::nullopt;
  ReceiveReport(missionCode, categoryText, target ? target->Value() : TaskTargetValue{}, successCount);
}

void MissionSystem::ReceiveReport(const std::string& missionCode, const std::optional<std::string>& categoryText,
                                  const TaskTargetValue& targetValue, std::int32_t successCount) {
  ReceiveReport(_activeMissions, missionCode, categoryText, targetValue, successCount);
}

void MissionSystem::ReceiveReport(const std::vector<std::shared_ptr<Mission>>& missions,
                                  const std::string& missionCode, const std::optional<std::string>& categoryText,
                                  const TaskTargetValue& targetValue, std::int32_t successCount) {
  // A completion takes its mission out of the list being walked.
  const std::vector<std::shared_ptr<Mission>> snapshot = missions;
  // The copy also keeps each mission alive through the walk, and one registered by a completion on
  // the way does not get this report.
  for (const std::shared_ptr<Mission>& mission : snapshot)
    mission->ReceiveReport(missionCode, categoryText, targetValue, successCount);
}

bool MissionSystem::ContainsInActiveMissions(const Mission& mission) const {
  return SameMissionCode(_activeMissions, mission);
}

bool MissionSystem::ContainsInCompletedMissions(const Mission& mission) const {
  return SameMissionCode(_completedMissions, mission);
}

bool MissionSystem::ContainsInUserCompletedMissions(const Mission& mission) const {
  auto it = _userCompletedMissions.find(mission.MissionSeqNo());
  // Number and name must both match, so a number whose backend name differs from the mission's
  // does not count as completed.
  return it != _userCompletedMissions.end() && it->second == mission.ServerMissionName();
}

Engine::Task<> MissionSystem::GetUserCompletedMissions(std::int32_t pageNo, std::int32_t itemCountPage) {
  // The system may be destroyed while the request is out, so after the wait members are reached
  // only through this checked reference.
  Engine::Ref<MissionSystem> self(this);
  // Numbered before the request leaves, so a listener can compare: if its save was followed by
  // load 3, an event with 2 brings a map asked for earlier.
  const std::int32_t load = ++_loadsRequested;
  std::optional<Network::ResGetUserMissionByPage> page;
  try {
    page = co_await Network::MiboNetworkManager::Instance().GetUserMissionByPage(pageNo, itemCountPage);
  } catch (const std::exception& failed) {
    Engine::Debug::LogWarning(std::string("[MissionSystem] ") + failed.what());
  }
  if (!self || !page) co_return;
  self->_userCompletedMissions.clear();
  for (const Network::MissionListItem& item : page->userMissionList)
    self->_userCompletedMissions[std::to_string(item.missionSeqNo)] = item.missionName.value_or("");
  self->_isInitialized = true;
  self->_loadedFrom = load;
  // Raised last, so listeners already see the new map, flag and load number.
  self->onUserCompletedMissionsLoaded.Invoke(load);
}

void MissionSystem::ShowDialog(const std::shared_ptr<Mission>& mission) {
  if (!mission) return;
  // The mission is registered only when the dialog calls back, and not at all if the system is
  // gone by then; the capture keeps the mission alive meanwhile.
  DialogNPCTalkPlayer::Play(mission->_dialogNPCTalkContents, {}, {},
                            [self = Engine::Ref<MissionSystem>(this), mission] {
                              if (self) self->Register(mission);
                            })
      .Forget();
}

void MissionSystem::OnSaveIntData(const std::string& key, std::int32_t num) { Engine::PlayerPrefs::SetInt(key, num); }

// A key that was never saved reads as 0.
std::int32_t MissionSystem::GetSavedIntData(const std::string& key) { return Engine::PlayerPrefs::GetInt(key, 0); }

}  // namespace Plimora
