/*
 * Holds the farm's tree records in one list shared with the farm and carries changes between
 * soils, save and guest messages. Awake registers the object as the current guest farm, then Init
 * takes the list and hands a copy of each record to the soil its Id names. AddData, UpdateData and
 * DeleteData change the list and end in SaveTreesData, which does nothing for a guest. The list
 * exists from Init on, so Init must come before any change of records.
 */
#include "plimora/games/MiboFarmTreeManager.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/games/MiboFarm.h"
#include "plimora/games/MiboFarmSeedPanelUI.h"
#include "plimora/games/MiboFarmTree.h"
#include "plimora/games/MiboFarmTreeConditionUI.h"
#include "plimora/games/MiboFarmUI.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

// A copy shares the record list through its shared_ptr. Defaulted here, where the types the header
// merely declares are complete.
MiboFarmTreeManager::MiboFarmTreeManager(const MiboFarmTreeManager& other) = default;
MiboFarmTreeManager::~MiboFarmTreeManager() = default;

void MiboFarmTreeManager::Awake() {
  GuestFarm::SetCurrent(this);
  Init();
}

void MiboFarmTreeManager::OnDestroy() { GuestFarm::ClearCurrent(this); }

void MiboFarmTreeManager::Init() {
  _miboFarm = GetComponentInParent<MiboFarm>(true);
  // A soil's place in this list is its trees' Id, so the order must stay stable between saves.
  // Children without a Soil take no number: Soil, sign, Soil gives 0 and 1.
  if (soils.empty())
    for (int i = 0; i < transform()->childCount(); ++i)
      if (auto* soil = transform()->GetChild(i)->gameObject()->GetComponent<Soil>()) soils.emplace_back(soil);
  // Without a farm the registry still gets a list to work on; SaveTreesData then has nowhere to
  // send it.
  if (!_miboFarm) {
    _treesData = std::make_shared<TreeList>();
    return;
  }
  // One list with the farm, so that a load finishing later fills what this registry saves.
  _treesData = _miboFarm->SharedTreesData();
  LoadSavedTrees();
}

void MiboFarmTreeManager::LoadSavedTrees() {
  const std::string lastSaved = _miboFarm ? _miboFarm->LastSavedTime() : std::string();
  // A copy: loading a tree may save the farm, which rewrites the list.
  const TreeList records = *_treesData;
  // A record whose Id has no soil, such as 7 on a farm of four, plants nothing but stays in the
  // list.
  for (const MiboFarmTreeData& record : records)
    if (Soil* soil = SoilAt(record.Id)) soil->LoadSavedTree(record, lastSaved);
}

void MiboFarmTreeManager::AddData(const MiboFarmTreeData& record) {
  _treesData->push_back(record);
  SaveTreesData();
}

void MiboFarmTreeManager::UpdateData(const MiboFarmTreeData& record) {
  // An unknown Id is not added, though the save is still asked for.
  if (MiboFarmTreeData* held = GetTreeData(record.Id)) *held = record;
  SaveTreesData();
}

void MiboFarmTreeManager::DeleteData(std::int32_t id) {
  const auto found = std::find_if(_treesData->begin(), _treesData->end(),
                                  [id](const MiboFarmTreeData& record) { return record.Id == id; });
  if (found != _treesData->end()) _treesData->erase(found);
  SaveTreesData();
}

// The pointer leads into the vector: adding, erasing or rewriting records can invalidate it, so
// use it at once.
MiboFarmTreeData* MiboFarmTreeManager::GetTreeData(std::int32_t id) {
  if (!_treesData) return nullptr;
  const auto found = std::find_if(_treesData->begin(), _treesData->end(),
                                  [id](const MiboFarmTreeData& record) { return record.Id == id; });
  return found == _treesData->end() ? nullptr : &*found;
}

void MiboFarmTreeManager::SaveTreesData() {
  const SessionManager* sessions = SessionManager::GetInstance();
  if (sessions && sessions->Mode() == SessionManager::SessionMode::Guest) return;
  if (_miboFarm) _miboFarm->SaveFarmData(*_treesData);
}

int MiboFarmTreeManager::GetSickOrDamagedTreesCount() const {
  // A record both sick and damaged counts once.
  return static_cast<int>(std::count_if(_treesData->begin(), _treesData->end(), [](const MiboFarmTreeData& record) {
    return record.Condition.IsSick || record.Condition.IsDamaged;
  }));
}

void MiboFarmTreeManager::UseSeed(MiboFarmTreeType type) {
  const std::optional<SeedType> seed = SeedOf(type);
  Network::NetworkManager* network = Network::NetworkManager::GetInstance();
  // Coffee has no seed, so it ends here without a request.
  if (!seed || !network) return;
  // The reply may come after the farm is gone, so the callback holds a Ref and tests it.
  Engine::Ref<MiboFarm> farm = _miboFarm;
  network->UseInventoryItem(
      ItemCode::MIBOFARM_GROUPCODE, ItemCode::SEED_TYPECODE, static_cast<std::int32_t>(*seed), 1,
      [farm](const Engine::JsonValue& result) {
        if (farm) farm->Success(result);
      },
      {});
}

void MiboFarmTreeManager::SetSelectedTree(MiboFarmTree* tree) { _selectedTree = tree; }
MiboFarmTree* MiboFarmTreeManager::SelectedTree() const { return _selectedTree.get(); }
MiboFarm* MiboFarmTreeManager::Farm() const { return _miboFarm.get(); }
MiboFarmUI* MiboFarmTreeManager::FarmUI() const { return _mibofarmUI.get(); }
MiboFarmTreeConditionUI* MiboFarmTreeManager::ConditionUI() const { return _treeConditionUI.get(); }
MiboFarmSeedPanelUI* MiboFarmTreeManager::SeedPanelUI() const { return _seedPanelUI.get(); }

void MiboFarmTreeManager::OnActivateMiboFarmUI() {
  if (!_mibofarmUI) return;
  _mibofarmUI->gameObject()->SetActive(true);
  _mibofarmUI->InitFarmOwnerNickname();
}

void MiboFarmTreeManager::OnDeactivateHealthStateUI() {
  if (_mibofarmUI) _mibofarmUI->gameObject()->SetActive(false);
}

MiboFarmTree* MiboFarmTreeManager::TreeAt(std::int32_t id) const {
  Soil* soil = SoilAt(id);
  return soil ? soil->tree.get() : nullptr;
}

void MiboFarmTreeManager::PlantTreeForGuest(std::int32_t soilIndex, MiboFarmTreeType type) {
  if (Soil* soil = SoilAt(soilIndex)) soil->PlantTreeForGuest(soilIndex, type);
}

void MiboFarmTreeManager::PlayIdleForGuest(std::int32_t treeId, std::int32_t level) {
  MiboFarmTree* tree = TreeAt(treeId);
  // A repeated level does not restart the idle animation. The record is left as it is.
  if (!tree || tree->currentLevel == level) return;
  tree->currentLevel = level;
  if (tree->animatorHandler) tree->animatorHandler->PlayIdleAnimationLocally(level);
}

void MiboFarmTreeManager::SetTriggerForGuest(std::int32_t treeId, std::int32_t trigger) {
  MiboFarmTree* tree = TreeAt(treeId);
  if (tree && tree->animatorHandler) tree->animatorHandler->SetAnimationLocally(trigger);
}

void MiboFarmTreeManager::OnApplicationPause(bool paused) {
  const SessionManager* sessions = SessionManager::GetInstance();
  if (sessions && sessions->Mode() == SessionManager::SessionMode::Guest) return;
  std::vector<MiboFarmTree*> trees;
  for (const Engine::Ref<Soil>& soil : soils)
    if (soil && soil->tree && !soil->tree->IsHarvested()) trees.push_back(soil->tree.get());
  if (paused) {
    // All records are written first, so that the one save below holds every tree's state.
    for (MiboFarmTree* tree : trees) tree->WriteRecord();
    SaveTreesData();
    return;
  }
  // Read once, so that all trees grow from the same time even if loading one saves the farm.
  const std::string lastSaved = _miboFarm ? _miboFarm->LastSavedTime() : std::string();
  // Loaded gets its own copy, as a save during loading may rewrite the list that the record points
  // into.
  for (MiboFarmTree* tree : trees)
    if (const MiboFarmTreeData* record = GetTreeData(tree->Id())) tree->Loaded(MiboFarmTreeData(*record), lastSaved, *tree->OwnerSoil());
}

}  // namespace Plimora
