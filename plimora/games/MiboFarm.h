// MiboFarm: the town's farm building: loads the farm owner's save (the host's when visiting as a
// guest) whenever its scene loads, holds the tree records and the user's seed counts, and uploads the
// whole farm after every change. Saves coalesce: those of one frame make one upload, and one made
// while an upload runs sends the newest state once after it; a failed upload is retried with a
// growing pause. A guest never uploads, and nothing is uploaded before the farm is known (loaded, or
// created on the backend's answer that the user has none), so a failed read never overwrites a
// stored farm. Owned by its GameObject; main thread only.
//
//   farm->SaveFarmData(records);   // stamped now, sent next frame
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonValueFwd.h"
#include "plimora/games/MiboFarmData.h"
#include "plimora/games/MiboFarmSeedData.h"
#include "plimora/games/MiboFarmServerData.h"
#include "plimora/world/MiboTownIndoor.h"
#include "plimora/world/MiboTownStore.h"

namespace Plimora {

class MiboFarmTreeManager;

class MiboFarm : public MiboTownStore {
 public:
  using TreeList = std::vector<MiboFarmTreeData>;
  // The pause before the first retry of a failed upload, doubled after each failure up to the last.
  static constexpr float kFirstRetrySeconds = 1.0f;
  static constexpr float kLongestRetrySeconds = 30.0f;

  MiboFarm() = default;
  MiboFarm(const MiboFarm& other);
  ~MiboFarm() override;

  void LoadData();
  void LoadFarmData(const std::optional<MiboFarmServerData>& data);
  // With a list: it becomes the farm, stamped now. Without: the held farm again. Skipped as a guest.
  void SaveFarmData(std::optional<TreeList> trees);
  void SaveMiboFarmData();
  void GetServerSeedCount();
  // Takes the seed counts of an inventory reply (also the seed use's and the purchase's).
  void Success(const Engine::JsonValue& result);
  void FindCoffeeTreeManager();
  // Shows the overlay with the owner's name once the registry is known.
  void ActivateCoffeeFarmUI();

  const std::optional<MiboFarmSeedData>& SeedData() const { return _seedData; }
  // The held records, shared with the tree registry; none until a save has loaded or been made.
  const std::shared_ptr<TreeList>& TreesData() const { return _treesData; }
  // The same list, made empty when there is none yet, for a registry that must share it.
  const std::shared_ptr<TreeList>& SharedTreesData();
  const std::string& LastSavedTime() const { return _lastSavedTime; }
  MiboFarmTreeManager* CoffeeTreeManager() const;
  // Whether no upload runs or waits.
  bool CanSaveData() const { return !_uploading && !_savePending; }

  void OnGoInsideStore() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  void OnStart() override;

 private:
  bool IsGuest() const;
  void OnFarmFound(const Engine::JsonValue& result);
  void Upload();
  void OnUploaded(bool succeeded);

  Engine::Ref<MiboFarmTreeManager> _coffeeTreeManager;
  std::shared_ptr<TreeList> _treesData;
  std::optional<MiboFarmSeedData> _seedData;
  std::string _lastSavedTime;
  // The farm is on the backend and loaded (or just created), so an upload cannot wipe another one.
  bool _farmKnown = false;
  bool _uploading = false;
  bool _savePending = false;
  int _failedUploads = 0;
  float _retryAt = 0;
  std::optional<Engine::EventHandle> _sceneLoadedHandle, _movedToTownHandle, _outsideDoneHandle;
  std::optional<Engine::EventHandle> _insideDoneHandle, _outsideStartHandle;
};

}  // namespace Plimora
