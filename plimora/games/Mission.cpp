/*
 * Takes a mission from Inactive through Running to Completed. Registering sets up the task and
 * passes its progress on to the mission's own listeners. Reports then feed the task, and once it
 * is complete the mission gives its rewards, starts the save and notifies its listeners. The save
 * runs detached and, if the backend accepts it, refreshes the coin counter and the completed
 * missions.
 */
#include "plimora/games/Mission.h"

#include <charconv>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/games/ItemReward.h"
#include "plimora/games/MCoinReward.h"
#include "plimora/games/MissionSystem.h"
#include "plimora/games/UserPoint.h"

namespace Plimora {
namespace {

// The whole text must be a number that fits 32 bits: "12" gives 12, while "12a" stops short of the
// end and, like an empty or too large one, gives nullopt.
std::optional<std::int32_t> ParseMissionSeqNo(const std::string& text) {
  std::int32_t number = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || at != end) return std::nullopt;
  return number;
}

}  // namespace

std::string Mission::MCoinToAdd() const { return _mcoinReward ? _mcoinReward->MCoinToAdd() : std::string(); }

void Mission::OnRegister() {
  if (_state != MissionRunState::Inactive) {
    Engine::Debug::Log("이미 등록되어 있음");
    return;
  }
  // Set before the task check, so a mission without a task still counts as registered.
  _state = MissionRunState::Running;
  if (!_task) return;
  _task->SetUp(this);
  // Subscribed before Start, so a count change raised while the task starts is already forwarded.
  _task->OnSuccessCountChanged.Add([this](MiboTask& task, std::int32_t current, std::int32_t previous) {
    OnSuccessCountChanged(task, current, previous);
  });
  _task->Start();
}

void Mission::OnSuccessCountChanged(MiboTask& task, std::int32_t current, std::int32_t previous) {
  onTaskSuccessCountChanged.Invoke(*this, task, current, previous);
}

void Mission::ReceiveReport(const std::string& missionCode, const std::optional<std::string>& categoryText,
                            const TaskTargetValue& targetValue, std::int32_t successCount) {
  if (_state == MissionRunState::Completed || missionCode != _missionCode || !_task) return;
  if (_task->IsTarget(categoryText, targetValue)) _task->ReceiveReport(successCount);
  if (_task->IsComplete()) {
    Complete();
  } else {
    _state = MissionRunState::Running;
  }
}

void Mission::Complete() {
  // Keeps this copy alive while the completion handlers drop it from the lists.
  std::shared_ptr<Mission> keep = weak_from_this().lock();
  if (_task) _task->Complete();
  // Completed is set ahead of the rewards and handlers, so a report that arrives from inside one
  // of them is turned away by ReceiveReport instead of completing the mission again.
  _state = MissionRunState::Completed;
  GiveReward();
  SaveUserMission();
  onCompleted.Invoke(*this);
  onCompleted.Clear();
  onTaskSuccessCountChanged.Clear();
}

void Mission::GiveReward() {
  if (_mcoinReward) _mcoinReward->Give(*this);
  if (_itemReward) _itemReward->Give(*this);
}

void Mission::SaveUserMission() {
  if (_missionSeqNo.empty()) return;
  std::optional<std::int32_t> number = ParseMissionSeqNo(_missionSeqNo);
  if (!number) {
    Engine::Debug::LogWarning("[Mission] not a mission number, not saved: " + _missionSeqNo);
    return;
  }
  RunSave(*number).Forget();
}

// Static and given the number by value, so the save can outlive the mission that began it.
Engine::Task<> Mission::RunSave(std::int32_t missionSeqNo) {
  bool saved = false;
  try {
    saved = co_await Network::MiboNetworkManager::Instance().SetUserMission(missionSeqNo);
  } catch (const std::exception& failed) {
    Engine::Debug::LogWarning(std::string("[Mission] ") + failed.what());
  }
  if (!saved) co_return;
  if (UserPoint* coins = UserPoint::Instance()) {
    coins->LoadUserPointData();
  } else {
    Engine::Debug::Log("[Mission] no coin counter to reload");
  }
  if (MissionSystem* system = MissionSystem::Instance())
    system->GetUserCompletedMissions(MissionSystem::kUserMissionPage, MissionSystem::kUserMissionsPerPage).Forget();
}

std::shared_ptr<Mission> Mission::Clone() const {
  auto copy = std::make_shared<Mission>(*this);
  // The copy constructor brings the asset's listeners and state along; both are reset so the copy
  // starts unheard and can be registered.
  copy->onCompleted.Clear();
  copy->onTaskSuccessCountChanged.Clear();
  copy->_state = MissionRunState::Inactive;
  if (_task) copy->_task = _task->Clone();
  return copy;
}

}  // namespace Plimora
