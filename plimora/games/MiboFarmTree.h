// MiboFarmTree: a tree planted on a farm soil. On the owner's client it grows a level a minute from 1
// to 5 (also while the app was away, counted from the last save, when healthy), meets at most one
// random condition per level at levels 1 to 3 (thirsty, sick or bug-eaten), which stops its growth
// until it is cared for, and fully grown is harvested for coins. Its record is the one of its id in the
// registry's list, saved with the farm after every change. A guest's copy only shows the host's
// animations. Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/Ref.h"
#include "plimora/games/MiboFarmTreeData.h"
#include "plimora/games/MiboFarmTreeType.h"
#include "plimora/games/TreeAnimatorHandler.h"
#include "plimora/world/InteractionBase.h"

namespace Plimora {

class MiboFarm;
class MiboFarmTreeManager;
class MissionInteraction;
class Soil;

class MiboFarmTree : public InteractionBase {
 public:
  static constexpr std::int32_t INIT_LEVEL = 1;
  static constexpr std::int32_t MAX_LEVEL = 5;
  static constexpr double GROW_THRESHOLD = 60;
  // The share of sick or bug-eaten trees from which a condition event only makes a tree thirsty.
  static constexpr double kSickShareForWater = 0.3;
  // How long the harvest animation plays before the tree goes and frees its soil.
  static constexpr float kHarvestSeconds = 1.5f;

  // Read by the guests' replays too.
  std::int32_t currentLevel = -1;
  MiboFarmTreeType treeType = MiboFarmTreeType::Coffee;
  Engine::Ref<TreeAnimatorHandler> animatorHandler;
  // Set in the template: [0] reported at every harvest, [1] when the user's harvests reach 5.
  std::vector<Engine::Ref<MissionInteraction>> missionInteractions;

  MiboFarmTree() = default;
  MiboFarmTree(const MiboFarmTree& other);
  ~MiboFarmTree() override;

  // A tree just planted on the soil: a new record, level 1, added to the farm.
  void Created(std::int32_t id, Soil& soil, MiboFarmTreeType type);
  // A tree of the save, grown by the time since lastSavedTime when healthy.
  void Loaded(const MiboFarmTreeData& record, const std::string& lastSavedTime, Soil& soil);

  void OnWater();
  void OnHeal();
  void OnKillBug();
  void OnHarvest();
  // The tree goes and its soil is free again.
  void OnDie();

  bool IsHealthy() const { return !_isDry && !_isSick && !_isDamaged; }
  bool IsFullyGrown() const { return currentLevel > 4; }
  bool IsHarvested() const { return _isHarvested; }
  // Its record in the registry's list, or none once harvested.
  MiboFarmTreeData* TreeData() const;
  std::int32_t Id() const { return _id; }
  std::int32_t CurrentLevel() const { return currentLevel; }
  void SetCurrentLevel(std::int32_t level) { currentLevel = level; }
  const Engine::LocalDateTime& GetGrowStartTime() const { return _initTime; }
  MiboFarmTreeManager* FarmManager() const;
  TreeAnimatorHandler* AnimatorHandler() const { return animatorHandler.get(); }
  Soil* OwnerSoil() const;
  double GrowCountdown() const { return _growEventTriggerTime; }
  double ConditionCountdown() const { return _conditionEventTriggerTime; }

  void SetWithered(bool save);
  void SetSick(bool save);
  void SetDamaged(bool save);
  void ChangeConditionRandomly();
  void Grow();
  // Writes the tree's state into its record and saves the farm; not as a guest.
  void UpdateData();
  // The same without the save.
  void WriteRecord();
  void UpdateConditionUI();

  void OnStartInteraction() override;
  void OnFinshInteraction() override;
  void Update() override;

 private:
  void Bind(Soil& soil);
  void InitTreeValues(const MiboFarmTreeData& record);
  void InitTreeCondition();
  void UpdateGrow(double delta);
  void UpdateConditionEvent(double delta);
  void AfterCare();
  void ActivateConditionUI();
  void DeactivateConditionUI();
  Engine::Task<> Harvest();
  static double RandomConditionCountdown();

  Engine::Ref<MiboFarm> _miboFarm;
  Engine::Ref<MiboFarmTreeManager> _manager;
  Engine::Ref<Soil> _ownerSoil;
  std::int32_t _id = -1;
  Engine::LocalDateTime _initTime;
  bool _isDry = false, _isSick = false, _isDamaged = false;
  bool _isSpawned = false, _isHarvested = false, _canUpdateConditionEvent = true;
  double _growEventTriggerTime = GROW_THRESHOLD;
  double _conditionEventTriggerTime = 0;
};

}  // namespace Plimora
