// Mission: a scripted mission as the app's content defines it: the backend's number and name, the code
// reports address, an NPC talk that offers it, its one task and up to two rewards. The mission system
// runs a copy of the asset (Clone), so progress never reaches the asset. Held by std::shared_ptr;
// main thread only.
//
//   auto running = MissionSystem::Instance()->Register(asset);
//   running->onCompleted.Add([](Mission& done) { ... });
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "plimora/games/MiboTask.h"
#include "plimora/games/MissionRunState.h"
#include "plimora/games/TaskTarget.h"
#include "plimora/world/DialogNPCTalkContents.h"

namespace Plimora {

class MCoinReward;
class ItemReward;

class Mission : public Engine::DataAsset, public std::enable_shared_from_this<Mission> {
 public:
  // The content. An empty number is never saved to the backend.
  std::string _missionSeqNo;
  std::string _serverMissionName;
  std::string _missionCode;
  std::string _missionName;
  std::shared_ptr<DialogNPCTalkContents> _dialogNPCTalkContents;
  std::string _descriptionContent;
  std::shared_ptr<MiboTask> _task;
  std::shared_ptr<MCoinReward> _mcoinReward;
  std::shared_ptr<ItemReward> _itemReward;

  Engine::Event<Mission&, MiboTask&, std::int32_t, std::int32_t> onTaskSuccessCountChanged;
  Engine::Event<Mission&> onCompleted;

  const std::string& MissionSeqNo() const { return _missionSeqNo; }
  const std::string& ServerMissionName() const { return _serverMissionName; }
  const std::string& MissionCode() const { return _missionCode; }
  const std::string& MissionName() const { return _missionName; }
  const std::string& DescriptionContent() const { return _descriptionContent; }
  MCoinReward* GetMCoinReward() const { return _mcoinReward.get(); }
  // The coin reward's amount, empty without one.
  std::string MCoinToAdd() const;
  MiboTask* Task() const { return _task.get(); }
  void SetTask(std::shared_ptr<MiboTask> task) { _task = std::move(task); }
  MissionRunState State() const { return _state; }
  bool IsRegistered() const { return _state != MissionRunState::Inactive; }
  bool IsCompleted() const { return _state == MissionRunState::Completed; }

  void OnRegister();
  void ReceiveReport(const std::string& missionCode, const std::optional<std::string>& categoryText,
                     const TaskTargetValue& targetValue, std::int32_t successCount);
  void Complete();
  void GiveReward();
  // Fire and forget; a mission without a number saves nothing.
  void SaveUserMission();
  // A run-time copy: its own task copy and state, the rewards and the task's content shared.
  std::shared_ptr<Mission> Clone() const;

 private:
  void OnSuccessCountChanged(MiboTask& task, std::int32_t current, std::int32_t previous);
  static Engine::Task<> RunSave(std::int32_t missionSeqNo);

  MissionRunState _state = MissionRunState::Inactive;
};

}  // namespace Plimora
