// MiboFarmTreeManager: the farm's tree registry, on the object named "CoffeeTreeManager" inside the
// farm building, by which the session's messages find it: the soils below it, numbered from 0 (a
// tree's Id), and the records of all trees — the farm's own list once it has loaded one — saved with
// the farm after every change. Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/games/MiboFarmTreeData.h"
#include "plimora/games/MiboFarmTreeType.h"
#include "plimora/games/Soil.h"
#include "plimora/session/GuestFarm.h"

namespace Plimora {

class MiboFarm;
class MiboFarmTree;
class MiboFarmSeedPanelUI;
class MiboFarmTreeConditionUI;
class MiboFarmUI;

class MiboFarmTreeManager : public Engine::Behaviour, public GuestFarm {
 public:
  static constexpr const char* kObjectName = "CoffeeTreeManager";
  using TreeList = std::vector<MiboFarmTreeData>;

  Engine::Ref<MiboFarmUI> _mibofarmUI;
  Engine::Ref<MiboFarmTreeConditionUI> _treeConditionUI;
  Engine::Ref<MiboFarmSeedPanelUI> _seedPanelUI;
  // Found below the registry when empty at Init, in hierarchy order.
  std::vector<Engine::Ref<Soil>> soils;

  MiboFarmTreeManager() = default;
  MiboFarmTreeManager(const MiboFarmTreeManager& other);
  ~MiboFarmTreeManager() override;

  // The scene's farm, or null outside the farm.
  static MiboFarmTreeManager* Find() {
    Engine::GameObject* object = Engine::GameObject::Find(kObjectName);
    return object ? object->GetComponent<MiboFarmTreeManager>() : nullptr;
  }
  // The soil of that number, or null.
  Soil* SoilAt(std::int32_t index) const {
    return index >= 0 && index < static_cast<std::int32_t>(soils.size()) ? soils[std::size_t(index)].get() : nullptr;
  }

  // Takes the farm above and the soils below, and plants the farm's saved trees.
  void Init();
  void AddData(const MiboFarmTreeData& record);
  // Writes the tree's state under its id.
  void UpdateData(const MiboFarmTreeData& record);
  void DeleteData(std::int32_t id);
  MiboFarmTreeData* GetTreeData(std::int32_t id);
  void SaveTreesData();
  // Sick or bug-eaten records; thirsty ones do not count.
  int GetSickOrDamagedTreesCount() const;
  // Spends the seed of a fruit tree; coffee needs none.
  void UseSeed(MiboFarmTreeType type);

  void SetSelectedTree(MiboFarmTree* tree);
  MiboFarmTree* SelectedTree() const;
  MiboFarm* Farm() const;
  MiboFarmUI* FarmUI() const;
  MiboFarmTreeConditionUI* ConditionUI() const;
  MiboFarmSeedPanelUI* SeedPanelUI() const;
  // Shows the overlay with the owner's name; the other hides it.
  void OnActivateMiboFarmUI();
  void OnDeactivateHealthStateUI();
  // The records of all trees: the farm's own list once it has loaded one.
  const std::shared_ptr<TreeList>& TempTreesData() const { return _treesData; }

  void PlantTreeForGuest(std::int32_t soilIndex, MiboFarmTreeType type) override;
  void PlayIdleForGuest(std::int32_t treeId, std::int32_t level) override;
  void SetTriggerForGuest(std::int32_t treeId, std::int32_t trigger) override;

  void Awake() override;
  void OnDestroy() override;
  // Pausing writes every tree's state and saves the farm once; resuming grows them by the time away.
  void OnApplicationPause(bool paused) override;

 private:
  void LoadSavedTrees();
  MiboFarmTree* TreeAt(std::int32_t id) const;

  Engine::Ref<MiboFarm> _miboFarm;
  std::shared_ptr<TreeList> _treesData;
  Engine::Ref<MiboFarmTree> _selectedTree;
};

}  // namespace Plimora
