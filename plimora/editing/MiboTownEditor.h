// MiboTownEditor: the town editor of the town scene. So far the live instance, its edit button
// (which the town intro hides while it plays), the list of the town's editable objects, which
// the road sweep asks about, the town file the town scene hands over and the upload the town
// installs; building the placed objects from that file and the editing come with the editors' own
// work. Owned by its GameObject in the town scene; main thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Objects.h"
#include "plimora/backend/MiboTownServerData.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/editing/MiboGround.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Plimora {

class MiboTownEditor : public Engine::Behaviour {
 public:
  // Uploads the town file with its thumbnail; true when the backend took it.
  using UploadTownSaveDataDelegate =
      std::function<Engine::Task<bool>(Network::MiboTownServerData, std::shared_ptr<Engine::Texture2D>)>;

  // Set in the scene; may be absent.
  Engine::Ref<Engine::GameObject> townEditButton;

  MiboTownEditor() = default;
  MiboTownEditor(const MiboTownEditor& other) = default;

  // The editor of the loaded town, or null.
  static MiboTownEditor* Instance() { return _instance.get(); }

  // Every editable object of the town.
  std::vector<Engine::Ref<EditableObject>>& EditableObjects() { return _editableObjects; }
  // The collider is the edit collider of one of them.
  bool IsInEditCol(const Engine::Collider* collider) const {
    return collider &&
           std::any_of(_editableObjects.begin(), _editableObjects.end(),
                       [collider](const Engine::Ref<EditableObject>& o) { return o && o->editCol() == collider; });
  }

  // The town file last handed over by the town scene, none after a clear.
  const std::optional<Network::MiboTownServerData>& LoadedTownData() const { return _loadedTownData; }
  void LoadPlacedObjects(const Network::MiboTownServerData& townData) { _loadedTownData = townData; }
  void ClearObjectsWithoutDefaultObjects() { _loadedTownData.reset(); }

  UploadTownSaveDataDelegate _uploadTownSaveDataDelegate;

  // Uploads the town through the upload delegate; false without one. Until the editor writes its
  // own save text, the file the town scene handed over goes up as it was.
  Engine::Task<bool> SaveAndUploadAsync() {
    if (!_uploadTownSaveDataDelegate) co_return false;
    // Named first: the compiler mishandles temporaries inside a co_await's operand.
    Network::MiboTownServerData townData = _loadedTownData.value_or(Network::MiboTownServerData{"{}"});
    Engine::Task<bool> upload = _uploadTownSaveDataDelegate(std::move(townData), nullptr);
    co_return co_await upload;
  }

  // Whether an active family plot other than the one with that placed id is in the town (-1 leaves
  // none out).
  static bool IsExistFamilyGround(std::int32_t ignorePlacedId) {
    const auto grounds = Engine::FindObjectsOfType<MiboGround>();
    return std::any_of(grounds.begin(), grounds.end(), [ignorePlacedId](const MiboGround* ground) {
      return ground->IsFamilyGround() && (ignorePlacedId == -1 || ground->BuildedIdx() != ignorePlacedId);
    });
  }

  void Awake() override { _instance = this; }
  void OnDestroy() override {
    if (_instance.get() == this) _instance = nullptr;
  }

 private:
  static inline Engine::Ref<MiboTownEditor> _instance;
  std::vector<Engine::Ref<EditableObject>> _editableObjects;
  std::optional<Network::MiboTownServerData> _loadedTownData;
};

}  // namespace Plimora
