// MiboTownEditor: the town editor, one scene component per town scene (the user's town and the
// education towns). A session, started only in the quarter view, hides the player, pet and overlay,
// lets the user tap a prop to select it, drag it on the quarter-unit grid, turn it and take back a
// drop over another prop; every step goes into the undo history, so ending without saving rolls the
// session back. Owned by its GameObject in the town scene; main thread only.
//
//   editor->OnStartEditor(false);     // the town HUD's edit button; the session runs a frame later
//   editor->UpdateTargetProp(prop);   // what a tap does
//   editor->OnFinishEditor();         // the panel's close: unsaved steps undone
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "plimora/backend/MiboTownServerData.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/editing/MiboGround.h"
#include "plimora/editing/MiboTownPropData.h"
#include "plimora/editing/PlimoraEditorBase.h"
#include "plimora/editing/RoadEditData.h"
#include "plimora/editing/TownDecorateEditUI.h"
#include "plimora/editing/UndoRedo.h"
#include "plimora/ui/DisappearObject.h"

namespace Engine {
class Camera;
class Texture2D;
}  // namespace Engine

namespace Plimora {

class CameraController;
class Player;
struct MiboTownData;

class MiboTownEditor : public PlimoraEditorBase {
 public:
  // Uploads the town file with its thumbnail; true when the backend took it.
  using UploadTownSaveDataDelegate =
      std::function<Engine::Task<bool>(Network::MiboTownServerData, std::shared_ptr<Engine::Texture2D>)>;

  static constexpr float UNIT_ROTATE_ANGLE = 45.0f;
  static constexpr float MOVE_THRESHOLD = 10.0f;
  static constexpr float kSnap = 0.25f;
  static constexpr const char* kTownSceneName = "MiboTown";
  static constexpr const char* kOutdoorSpawnPointName = "OutdoorSpawnPoint";
  static constexpr float kOutdoorSpawnYaw = 135.0f;

  // ---- set in the scene ----
  Engine::Ref<TownDecorateEditUI> _editUI;
  std::vector<Engine::Ref<EditableObject>> _defaultObjects;
  Engine::Ref<Engine::Camera> thumbnailCamera;
  // Looked up when the scene starts unless the scene set one; may be absent.
  Engine::Ref<Engine::GameObject> townEditButton;

  Engine::Event<> OnCreatedEvent;
  Engine::Event<> OnStartEditorEvent;
  Engine::Event<> OnFinishEditorEvent;

  MiboTownEditor() = default;
  MiboTownEditor(const MiboTownEditor& other);

  // The editor of the loaded town, or null.
  static MiboTownEditor* Instance() { return _instance.get(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- session (MiboTownEditor.cpp) ----
  void AddDisappearObject(Engine::GameObject* object) { _disappearObject.AddObject(object); }
  void SetUploadTownSaveDataDelegate(UploadTownSaveDataDelegate upload) {
    _uploadTownSaveDataDelegate = std::move(upload);
  }
  // In the quarter view only, one frame later; the interest picker's session opens no panel.
  void OnStartEditor(bool isInterestEdit);
  void OnFinishEditor();
  void Undo();
  void UndoAll();
  // Marked props leave the list; a default object is only deactivated, the rest destroyed.
  void DeletePreparedProps();

  // ---- selection and placement (MiboTownEditorPlacement.cpp) ----
  EditableObject* TargetObject() const override { return _targetProp.get(); }
  void UpdateTargetProp(EditableObject* selectedObject);
  void SetTargetProp(EditableObject* targetProp);
  void ConfirmTargetProp() { SetTargetProp(nullptr); }
  void ClearTargetProp() { SetTargetProp(nullptr); }
  // The editable object under the pointer: the nearest hit but the farthest, none through a locked gate.
  EditableObject* GetSelectedPropObject() const;
  void OnMoveButtonDown() override;
  void OnMoveButtonPress() override;
  void OnMoveButtonUp() override;
  void UpdateSelectedPropPosition();
  void Placed();
  void Cancel();
  void Rotate();
  void CheckOverlapAndFloor();
  void CheckOverlap();
  void CheckRaycastFloor();
  bool IsInEditCol(const Engine::Collider* collider) const;
  static Engine::Vector3 CalculateSnapVector3(Engine::Vector3 targetVector, float pointValue, bool ignoreY);
  static float CalculateSnapPosition(float targetNum, float pointValue);
  void CheckOverlapPlayerWithProps();
  // Where the view centre meets the floor, else where the view ray crosses y = 0, else under the rig;
  // on the quarter grid.
  Engine::Vector3 CreationPosition() const;

  // ---- state ----
  bool IsEditing() const { return _isEditing; }
  // A start has been asked for and its frame has not come yet.
  bool IsStarting() const { return _startRoutine.has_value(); }
  Engine::GameObject* TownEditButton() const { return townEditButton.get(); }
  UndoRedo& EditorUndo() { return _editorUndo; }
  // Every editable object of the town.
  std::vector<Engine::Ref<EditableObject>>& EditableObjects() { return _editableObjects; }
  const std::vector<Engine::Ref<EditableObject>>& EditingObjects() const { return _editingObjects; }
  const std::vector<Engine::Ref<EditableObject>>& DefaultObjects() const { return _defaultObjects; }
  bool IsMoving() const { return _isMoving; }
  bool IsOverlapped() const { return _isOverlapped; }
  bool IsRaycastFloor() const { return _isRaycastFloor; }
  EditableObject* PrevTarget() const { return _prevTarget.get(); }
  Direction PrevDir() const { return prevDir; }
  TownDecorateEditUI* EditUI() const { return _editUI.get(); }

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

 private:
  Engine::Routine StartEditorRoutine(bool isInterestEdit);
  void FindTownEditButton();
  void HideSessionObjects();
  void ShowSessionObjects();
  void EndSessionState();
  bool IsDefault(const EditableObject* object) const;
  void FollowTarget() const;

  static inline Engine::Ref<MiboTownEditor> _instance;
  Engine::Ref<CameraController> _cameraController;
  Engine::Ref<Player> _player;
  bool _isEditing = false;
  Engine::Vector3 _targetPropMoveOffset;
  Engine::Ref<EditableObject> _selectedObject;
  Engine::Ref<EditableObject> _targetProp;
  Engine::Ref<EditableObject> _prevTarget;
  std::vector<Engine::Ref<EditableObject>> _editableObjects;
  std::vector<Engine::Ref<EditableObject>> _editingObjects;
  Engine::Ref<Engine::GameObject> _audioListenerObject;
  UI::DisappearObject _disappearObject;
  UndoRedo _editorUndo;
  bool isSkate = false;
  bool isCar = false;
  bool _isMoving = false;
  // The press of the move handle under way has put its drag into the history.
  bool _moveRecorded = false;
  bool _isOverlapped = false;
  bool _isRaycastFloor = false;
  Engine::Quaternion _nextPropRotation = Engine::Quaternion::identity();
  Direction prevDir = Direction::None;
  std::optional<Engine::Coroutine> _startRoutine;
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
  void DestroyPropObject(EditableObject* propObject);
  bool IsDefaultObject(const EditableObject* objectToCheck) const;
  EditableObject* GetPlacedObject(std::int32_t placedId) const;
  void NotificationNewMiboGround();
  // Every catalogue cell of the decorate panel off.
  void SetAllItemButtonTogglesOff() {
    if (TownDecorateEditUI* panel = _editUI.get()) panel->SetAllItemButtonTogglesOff();
  }
  // Placed ids of removed plots whose backend ground goes once an upload without them succeeded.
  const std::vector<std::int32_t>& PendingGroundDeletes() const { return _pendingGroundDeletes; }

 private:
  struct QueuedUpload;
  static Engine::Task<bool> UploadQueued(Engine::Ref<MiboTownEditor> self, QueuedUpload upload);
  void DeleteRemovedGrounds(const std::vector<std::int32_t>& placedIds);
  std::shared_ptr<Engine::Texture2D> CaptureThumbnail() const;
  void ApplyDefaultObjects(const MiboTownData& townData);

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

  // Roads.
 public:
  // Extra gap between pieces laid edge to edge by their edit colliders.
  float offset = 1.0f;
  // Adds a piece of the selected road's kind on that screen side, or with Create and an entry puts a
  // piece of the entry in place of the selected road piece; one undo step either way. Callers need
  // not await it.
  Engine::Task<> OnClickRoadEditArrowButton(Direction roadEditButton, std::optional<MiboTownPropData> data = {},
                                            std::optional<std::int32_t> propIndex = {});
  Engine::Task<> SetRoadPosition(Direction roadEditButton, EditableObject* targetProp);
  Engine::Task<Engine::Vector3> GetRoadVector(EditableObject* targetProp, Direction roadEditButton);
  Engine::Task<Engine::Vector3> CheckConnetCollider(EditableObject* targetProp, Direction roadEditButton);
  // Turned so that its side dir faces back to the previous piece; null when it went meanwhile.
  static Engine::Task<EditableObject*> RotateTargetProp(EditableObject* targetProp, Direction prevDir, Direction dir);
  Engine::Vector3 ConnectEditCollider(EditableObject* targetProp, Direction roadEditButton);
  // The side of the piece, in its own frame, that faces the screen direction.
  static Direction CheckRotate(const EditableObject* targetProp, Direction roadEditState);

 private:
  static Engine::Task<> ExtendRoad(Engine::Ref<MiboTownEditor> self, Direction roadEditButton,
                                   std::optional<MiboTownPropData> data, std::optional<std::int32_t> propIndex);
  EditableObject* LastActiveEditingObject() const;
};

}  // namespace Plimora
