// FurnitureEditor: the home editor. A session hides the player and the overlay, lets the user pick
// furniture, a single door, a wall or a floor by touch, create, move on the 0.25 grid, stack, turn
// and delete furniture, and put wall, floor and door themes on the home; every step goes into the
// undo history, so closing without saving reverts the session and saving keeps it. A scene
// component of every home scene, held by HomeManager and driven by the home decorate panel and its
// edit controls. Main thread only.
//
//   editor->Init(homeObjects, furnituresRoot);   // once, by the home manager
//   editor->StartEditor();                       // the home's edit button
//   editor->CreateFurnitureAndMove(item, {});    // the panel's catalogue
//   editor->Save();                              // keeps the session, raises OnSaveEvent
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/Player.h"
#include "plimora/editing/EditableCellSpace.h"
#include "plimora/editing/EditableDoor.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/editing/HomeDecorateEditUI.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/space/CellSpaceStructure.h"
#include "plimora/space/SpaceLayerStructure.h"
#include "plimora/editing/PlimoraEditorBase.h"
#include "plimora/editing/UndoRedo.h"
#include "plimora/ui/DisappearObject.h"

namespace Plimora {

using EditableObjectList = std::vector<Engine::Ref<EditableObject>>;

class FurnitureEditor : public PlimoraEditorBase {
 public:
  static constexpr float UNIT_ROTATE_ANGLE = 45;
  static constexpr float IMMEDIATELY_TARGET_CHANGE_TIME = 3;
  static constexpr float kSnap = 0.25f;
  static constexpr float kScreenEdge = 200;
  static constexpr float kPanSpeed = 10;
  static constexpr const char* kMenuCode = "2205";
  static constexpr const char* kIgnoreRaycastLayer = "Ignore Raycast";
  static constexpr const char* kStartFailedText = "홈 꾸미기를 시작하지 못하였습니다. \n 다시 시도해 주세요.";

  // ---- set in the scene ----
  float MOVE_THRESHOLD = 20;
  Engine::Ref<HomeDecorateEditUI> _editUI;
  Engine::Ref<Engine::GameObject> _homeEditBtn;
  // [0]: more than five pieces placed in a session; [1]: a summer event item placed.
  std::vector<Engine::Ref<MissionInteraction>> missionInteraction;

  Engine::Event<> OnSaveEvent;
  Engine::Event<> OnEditStartEvent;
  Engine::Event<> OnCreatedEvent;

  FurnitureEditor() = default;
  FurnitureEditor(const FurnitureEditor& other);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- session (FurnitureEditor.cpp) ----
  // The list is the home manager's own: both always see the same furniture.
  void Init(EditableObjectList* targeteditObjectList, Engine::Transform* createRoot);
  void SetCreateRoot(Engine::Transform* createRoot) { _createRoot = createRoot; }
  void StartEditor();
  void EndFurnitureEdit();
  void StopStartEditRoutine();
  void Save();
  void SlotSave(std::int32_t) { OnSaveEvent.Invoke(); }
  void DoUndo() { _editorUndo.Undo(); }
  void ReturnToPreEdit();

  // ---- selection and picking (FurnitureEditorSelection.cpp) ----
  EditableObject* TargetObject() const override { return _targetFurniture.get(); }
  void SelectFurniture(EditableObject* targetFurniture);
  void ResetEditor() { SelectFurniture(nullptr); }
  void UpdateSelectFurniture(EditableObject* touchedObj);
  void SelectHomeEdit();
  void ClearSelectedCellSpace();
  EditableObject* GetFurnitureByMouseRay() const;
  EditableDoor* GetDoorByMouseRay() const;
  EditableCellSpace* GetRoomByMouseRay() const;
  EditableCellSpace* GetFloorByMouseRay() const;

  // ---- guides (FurnitureEditorGuides.cpp) ----
  void CheckGuideIfTutorial();
  void TryGuideToPlaceMirror();
  void FinishGuideToPlaceMirror();
  void TryShowMirrorGuide(std::int32_t furnitureType);
  void TryGuideToPlaceMemoCreator();
  void FinishGuideToPlaceMemoCreator();
  void TryShowMemoCreatorGuide(std::int32_t furnitureType);

  // ---- furniture (FurnitureEditorFurniture.cpp) ----
  void CreateFurnitureAndMove(const std::shared_ptr<FurnitureItem>& data, Engine::GameObject* btn);
  EditableObject* CreateFurniture(const std::shared_ptr<FurnitureItem>& data, Engine::Vector3 pos);
  void StartMoveFurniture();
  void OnMoveButtonDown() override;
  void OnMoveButtonPress() override;
  void OnMoveButtonUp() override;
  void UpdateMove();
  void RotateFurniture();
  void PrpareDeleteSelectFurniture();
  void PrpareDeleteChild(EditableObject* parent);
  void PrpareDelete(EditableObject* editObject);
  void DeletePreparedFurnitures();
  void CheckOverlap();
  void CheckRaycastFloor();
  void UpdateTargetScreenOver();
  void AddPlaceableObject(EditableObject* objectToAdd);
  void ResetPlaceableObjectsList() { _placeableObjectList.clear(); }
  void SavePlaceableObjects();
  bool FindSummerEventItem() const;

  // ---- themes (FurnitureEditorThemes.cpp) ----
  void ApplyTheme(const std::string& themePath);
  void ChangeRoomWall(const std::string& changeWallPath);
  void ChangeFloor(const std::string& changeFloorPath);
  void ChangeCellSpaceStructure(EditableCellSpace* targetcellSpace, const std::string& changeObjPath);
  void ChangeDoor(const std::string& changeDoorPath);
  void RemoveInactiveObj(Engine::GameObject* object);

  // ---- state ----
  bool IsStartEdit() const { return _isStartEdit; }
  bool IsSelectWall() const { return static_cast<bool>(_selectRoom); }
  bool IsSelectDoor() const { return static_cast<bool>(_selectDoor); }
  bool IsSelectFloor() const { return static_cast<bool>(_selectFloor); }
  bool IsCalendarIcon() const;
  bool IsMoving() const { return _isMoving; }
  bool IsOverLap() const { return _isOverLap; }
  bool IsRaycastFloor() const { return _isRaycastFloor; }
  UndoRedo& EditorUndo() { return _editorUndo; }
  EditableObjectList* EditableObjects() const { return _editObjectListPointer; }
  const std::vector<Engine::Ref<Engine::GameObject>>& InactiveObjs() const { return _inactiveObjs; }
  HomeDecorateEditUI* EditUI() const { return _editUI.get(); }
  EditableDoor* SelectedDoor() const { return _selectDoor.get(); }
  EditableCellSpace* SelectedRoom() const { return _selectRoom.get(); }
  EditableCellSpace* SelectedFloor() const { return _selectFloor.get(); }
  Engine::Transform* CreateRoot() const { return _createRoot.get(); }
  bool IsStarting() const { return _editStartRoutine.has_value(); }

 private:
  Engine::Routine StartEditRoutine();
  void HideSessionObjects();
  void ShowSessionObjects();
  void RegisterDisappearObjects();
  void HandleTouch();
  Engine::Ray TouchRay() const;
  void RecordDelete(EditableObject* object);
  // The mirror guide and the memo creator guide run the same way on their own flag and page.
  struct GuideKind;
  static const GuideKind& MirrorGuide();
  static const GuideKind& MemoCreatorGuide();
  void BeginGuide(const GuideKind& kind);
  void ShowGuide(const GuideKind& kind, std::int32_t furnitureType);
  void EndGuide(const GuideKind& kind);

  Engine::Ref<CameraController> _cameraController;
  Engine::Ref<Player> _player;
  UndoRedo _editorUndo;
  Engine::Ref<Engine::Transform> _createRoot;
  EditableObjectList* _editObjectListPointer = nullptr;
  Engine::Ref<EditableObject> _targetFurniture;
  bool _isStartEdit = false;
  Engine::Ref<EditableObject> _touchDownObj;
  Engine::Ref<EditableDoor> _selectDoor;
  Engine::Ref<EditableCellSpace> _selectRoom;
  Engine::Ref<EditableCellSpace> _selectFloor;
  float _getMouseElapseTime = 0;
  UI::DisappearObject _disappearObject;
  std::vector<Engine::Ref<Engine::GameObject>> _inactiveObjs;
  bool _guideingPlaceMirror = false;
  bool _guideingPlaceMemoCreator = false;
  std::optional<Engine::Coroutine> _editStartRoutine;
  Engine::Vector3 _targetPropMoveOffset;
  EditableObjectList _placeableObjectList;
  bool _isMoving = false;
  bool _isOverLap = false;
  bool _isRaycastFloor = false;
  // What a start changed, so an end undoes only that.
  bool _startChangedEditStatus = false;
  bool _startPausedInteraction = false;
  bool isSkate = false;
  Engine::Quaternion _nextPropRotation = Engine::Quaternion::identity();
  Engine::Ref<Engine::GameObject> _audioListenerObject;
  Engine::EventHandle _sessionLoadedHandle = 0;
};

}  // namespace Plimora
