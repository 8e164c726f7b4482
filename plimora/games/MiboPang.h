// MiboPang: the town's jump-game building and the run's controller. Entering resets every platform
// and opens the start panel; the starting platform starts the clock; reaching the goal finishes the
// run with success (mission, record when beaten), running out of time without; either way the
// friends' ranking follows 3 s later. Owned by its GameObject; main thread only.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "plimora/games/MiboPangObstacle.h"
#include "plimora/games/MiboPangUI.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/world/MiboTownIndoor.h"
#include "plimora/world/MiboTownStore.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {

class MiboPang : public MiboTownStore {
 public:
  static constexpr const char* kUsageCode = "2109";
  static constexpr const char* kMusic = "Sound/BGM/BGM_Jumpup";
  static constexpr float kMusicVolume = 0.05f;
  static constexpr float kRankingDelaySeconds = 3.0f;
  // The interior's children: the platforms' root and the goal's trigger volume.
  static constexpr const char* kObstaclesName = "Obstacles";
  static constexpr const char* kGoalName = "Goal";

  Engine::Ref<Engine::Transform> _obstaclesRoot;
  Engine::Ref<MiboPangUI> _miboPangUI;
  Engine::Ref<MissionInteraction> missionInteraction;

  MiboPang() = default;
  MiboPang(const MiboPang& other) = default;

  void Init() override;
  void InitObstacles();
  void Initialize();
  void OnGoInsideStore() override;
  void OnGoOutsideStore() override;
  void OnGoInsideDone();
  void OnGoOutsideStart();
  void OnGooutsideDone();
  void OnStartGame();
  void OnFinishGame(bool isSuccess);
  const std::vector<Engine::Ref<MiboPangObstacle>>& Obstacles() const { return _obstacles; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine FinishGameRoutine(bool isSuccess);
  void RemoveTimerListener();
  void BindGoal(Engine::Transform* goal);

  std::vector<Engine::Ref<MiboPangObstacle>> _obstacles;
  Engine::Ref<TriggerArea> _goalArea;
  std::optional<Engine::EventHandle> _timerEnd, _insideDone, _outsideStart, _outsideDone;
};

}  // namespace Plimora
