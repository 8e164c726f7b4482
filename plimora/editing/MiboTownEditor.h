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
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Objects.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "plimora/backend/MiboTownServerData.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/editing/MiboGround.h"
#include "plimora/editing/UndoRedo.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Plimora {

struct MiboTownData;
class TownDecorateEditUI;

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

  UploadTownSaveDataDelegate _uploadTownSaveDataDelegate;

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

  // Save, load and upload.
 public:
  // The town save text of the town as it stands.
  Network::MiboTownServerData GetSaveData();
  // Rebuilds the placed props and the default objects' state; false when the text does not parse,
  // which is logged and leaves the default objects active where they stand.
  bool LoadPlacedObjects(const Network::MiboTownServerData& townData);
  std::vector<std::int32_t> GetFamilyGroundPlacedIdx() const;
  void ClearObjectsWithoutDefaultObjects();
  void ActivateAllDefaultObjects();
  void SetUploadTownSaveDataDelegate(UploadTownSaveDataDelegate upload) {
    _uploadTownSaveDataDelegate = std::move(upload);
  }
  // The decorate panel's save: the session's steps kept, the session ended, the upload started.
  void Save();
  // True once the upload operation took this save (or a newer one that replaced it in the queue).
  Engine::Task<bool> SaveAndUploadAsync();
  // Shown to the user when an upload failed.
  static constexpr const char* kUploadFailedMessage = "마을 저장에 실패했습니다. 잠시 후 다시 시도해 주세요.";

  // Create and delete.
  // A prop of the catalogue entry in front of the camera, selected, its step recorded; propIndex is
  // the entry's asset number, which the panel matches its cells by.
  void CreatePropObject(const MiboTownPropData& data, std::int32_t propIndex);
  EditableObject* InstantiatePropObject(const MiboTownPropClientData& data, Engine::Vector3 pos, Engine::Vector3 rot,
                                        Engine::Vector3 scale, std::int32_t placedId, const std::string& customName);
  std::int32_t GeneratePlacedID() const;
  void Delete(bool shouldInsertCommand);
  void ReadyToDelete(EditableObject* targetObject);
  void PrepareDeleteChild(EditableObject* parent);
  void DeletePreparedProps();
  void DestroyPropObject(EditableObject* propObject);
  bool IsDefaultObject(const EditableObject* objectToCheck) const;
  EditableObject* GetPlacedObject(std::int32_t placedId) const;
  void NotificationNewMiboGround();
  // Placed ids of removed plots whose backend ground goes once an upload without them succeeded.
  const std::vector<std::int32_t>& PendingGroundDeletes() const { return _pendingGroundDeletes; }

  // Session state these use.
  Engine::Ref<TownDecorateEditUI> _editUI;
  std::vector<Engine::Ref<EditableObject>> _defaultObjects;
  Engine::Ref<Engine::Camera> thumbnailCamera;
  Engine::Ref<EditableObject> _targetProp;
  std::vector<Engine::Ref<EditableObject>> _editingObjects;
  UndoRedo _editorUndo;
  bool IsOverlapped = false;
  Engine::Quaternion _nextPropRotation = Engine::Quaternion::identity();
  Engine::Event<> OnCreatedEvent;
  Engine::Event<> OnFinishEditorEvent;
  const std::vector<Engine::Ref<EditableObject>>& DefaultObjects() const { return _defaultObjects; }
  EditableObject* TargetObject() const { return _targetProp.get(); }
  UndoRedo& EditorUndo() { return _editorUndo; }
  void SetTargetProp(EditableObject* target) {
    _targetProp = target;
    if (target) _editingObjects.emplace_back(target);
  }
  void OnFinishEditor() {
    _editorUndo.UndoAll();
    _editorUndo.Clear();
    _targetProp = nullptr;
    IsOverlapped = false;
    _nextPropRotation = Engine::Quaternion::identity();
    for (const Engine::Ref<EditableObject>& o : _editableObjects)
      if (o) o->EndEdit();
    DeletePreparedProps();
    _editingObjects.clear();
    OnFinishEditorEvent.Invoke();
  }

 private:
  struct QueuedUpload;
  static Engine::Task<bool> UploadQueued(Engine::Ref<MiboTownEditor> self, QueuedUpload upload);
  void DeleteRemovedGrounds(const std::vector<std::int32_t>& placedIds);
  std::shared_ptr<Engine::Texture2D> CaptureThumbnail() const;
  void ApplyDefaultObjects(const MiboTownData& townData);
  Engine::Vector3 CreationSpot() const;

  // Uploads run one at a time; a save made meanwhile waits, and only the newest waiting one is sent:
  // an older town never lands after a newer one. The saves it replaced get its result.
  struct QueuedUpload {
    Network::MiboTownServerData record;
    std::shared_ptr<Engine::Texture2D> thumbnail;
    std::vector<std::int32_t> removedGrounds;
    std::vector<Engine::TaskCompletionSource<bool>> waiters;
  };
  bool _isUploading = false;
  std::optional<QueuedUpload> _queuedUpload;
  std::vector<std::int32_t> _pendingGroundDeletes;
};

}  // namespace Plimora
