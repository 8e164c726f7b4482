// FurnitureEditor: touch handling, selection and picking of furniture, doors, walls and floors.
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/editing/EditableCellSpace.h"
#include "plimora/editing/EditableDoor.h"
#include "plimora/editing/EditorInput.h"
#include "plimora/editing/FurnitureEditor.h"
#include "plimora/editing/HomeDecorateEditUI.h"
#include "plimora/editing/HomeEditPropsController.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/social/CalendarIcon.h"
#include "plimora/space/CellSpaceStructure.h"
#include "plimora/space/DoorwayStructure.h"
#include "plimora/space/GeometryStructure.h"
#include "plimora/space/SpaceLayerStructure.h"
#include "plimora/space/State.h"

namespace Plimora {
namespace {

using Hits = std::vector<Engine::RaycastHit>;

// Nearest first, by the distance of each hit from the ray's origin.
void SortByDistance(Hits& hits, Engine::Vector3 origin) {
  // The sort is stable, so hits at equal distance keep the order the raycast gave them.
  std::stable_sort(hits.begin(), hits.end(), [origin](const Engine::RaycastHit& a, const Engine::RaycastHit& b) {
    return (a.point - origin).magnitude() < (b.point - origin).magnitude();
  });
}

// Climbs `levels` parents from the collider's own node: 0 gives the collider's object, 1 its
// parent. A null collider or a chain that ends early gives null, which ComponentOf passes on as
// null.
Engine::GameObject* Ancestor(Engine::Collider* collider, int levels) {
  Engine::Transform* node = collider ? collider->transform() : nullptr;
  for (int i = 0; i < levels && node; ++i) node = node->parent();
  return node ? node->gameObject() : nullptr;
}

template <class T>
T* ComponentOf(Engine::GameObject* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

// Reusing the component keeps repeated picks of one room or door from stacking duplicates on it.
// Unlike ComponentOf, this needs a non-null object.
template <class T>
T* GetOrAdd(Engine::GameObject* object) {
  T* found = object->GetComponent<T>();
  return found ? found : object->AddComponent<T>();
}

// A room's wall or floor: the collider's parent is the geometry, its great-grandparent the room.
EditableCellSpace* RoomOf(const Engine::RaycastHit& hit, bool nameOfGeometry) {
  Engine::Collider* collider = hit.collider();
  Engine::GameObject* geometry = Ancestor(collider, 1);
  Engine::GameObject* room = Ancestor(collider, 3);
  // Both structures must be present before a component is added, so a hit on some other kind of
  // object leaves that object unchanged.
  if (!ComponentOf<ZARARezaz::GeometryStructure>(geometry) || !ComponentOf<ZARARezaz::CellSpaceStructure>(room))
    return nullptr;
  auto* editable = GetOrAdd<EditableCellSpace>(room);
  editable->ShowHightlight();
  // Floor picks pass true and record the geometry's name; wall picks pass false and record the
  // name of the collider's own object.
  editable->SetSelectObjName(nameOfGeometry ? geometry->name() : collider->gameObject()->name());
  return editable;
}

}  // namespace

Engine::Ray FurnitureEditor::TouchRay() const {
  Engine::Camera* camera = EditorInput::EditCamera(_cameraController.get());
  return camera ? camera->ScreenPointToRay(Engine::Input::mousePosition()) : Engine::Ray();
}

// Touches are handled first, so the checks after them work on the furniture selected in this same
// frame.
void FurnitureEditor::Update() {
  if (!_isStartEdit) return;
  HandleTouch();
  if (!_targetFurniture) return;
  CheckOverlap();
  CheckRaycastFloor();
  UpdateTargetScreenOver();
}

void FurnitureEditor::HandleTouch() {
  if (Engine::Input::GetMouseButtonDown(0)) {
    if (EditorInput::PointerOverUI()) return;
    const Engine::Ref<EditableObject> previous = _touchDownObj;
    _touchDownObj = GetFurnitureByMouseRay();
    ClearSelectedCellSpace();
    // The hold time restarts when the press lands on a different object from the remembered one.
    if (previous != _touchDownObj) _getMouseElapseTime = 0;
    // A press on empty space passes null, which UpdateSelectFurniture ignores, so the current
    // furniture stays selected. Doors, walls and floors are tried only while no furniture is
    // selected.
    UpdateSelectFurniture(_touchDownObj.get());
    if (!_targetFurniture) SelectHomeEdit();
  } else if (Engine::Input::GetMouseButton(0) && _touchDownObj) {
    _getMouseElapseTime += Engine::Time::deltaTime();
    // Once the press has been held past the threshold, the pressed object is made the target again
    // if another has become it meanwhile; if it is still the target, the call does nothing.
    if (_getMouseElapseTime > IMMEDIATELY_TARGET_CHANGE_TIME) UpdateSelectFurniture(_touchDownObj.get());
  }
  if (Engine::Input::GetMouseButtonUp(0)) {
    _touchDownObj = nullptr;
    _getMouseElapseTime = 0;
  }
}

// Null deselects. The old target is released before the new one is taken, and its local rotation
// is kept in _nextPropRotation.
void FurnitureEditor::SelectFurniture(EditableObject* targetFurniture) {
  if (EditableObject* current = _targetFurniture.get()) {
    current->SetHighlight(false);
    current->UnSelected();
    _nextPropRotation = current->transform()->localRotation();
  }
  _targetFurniture = targetFurniture;
  // Update skips CheckOverlap while there is no target, so an overlap flag left set here would
  // outlive the piece it was about.
  if (!targetFurniture) _isOverLap = false;
  if (targetFurniture) {
    targetFurniture->Selected();
    targetFurniture->SetHighlight(true);
    targetFurniture->ChangeToMoveableMaterial();
  }
  HomeDecorateEditUI* panel = _editUI.get();
  if (HomeEditPropsController* controls = panel ? panel->ControllerUI() : nullptr) controls->UpdatePosition();
}

void FurnitureEditor::UpdateSelectFurniture(EditableObject* touchedObj) {
  if (TutorialManager::IsRunning() || !touchedObj || touchedObj == _targetFurniture.get()) return;
  SelectFurniture(touchedObj);
}

// Tries the door, then the room, then the floor, and stops at the first one found. Fields after
// that are not written, so ClearSelectedCellSpace has to run first, as it does in HandleTouch;
// otherwise an old room could stay selected beside a new door.
void FurnitureEditor::SelectHomeEdit() {
  if (TutorialManager::IsRunning()) return;
  _selectDoor = GetDoorByMouseRay();
  if (!_selectDoor) _selectRoom = GetRoomByMouseRay();
  if (!_selectDoor && !_selectRoom) _selectFloor = GetFloorByMouseRay();
}

// Highlights are switched off before the references are dropped, because afterwards these fields
// no longer lead to the highlighted objects.
void FurnitureEditor::ClearSelectedCellSpace() {
  if (EditableCellSpace* room = _selectRoom.get()) room->HideHightlight();
  if (EditableCellSpace* floor = _selectFloor.get()) floor->HideHightlight();
  if (EditableDoor* door = _selectDoor.get()) door->HideHightlight();
  _selectRoom = _selectFloor = nullptr;
  _selectDoor = nullptr;
}

bool FurnitureEditor::IsCalendarIcon() const {
  EditableObject* target = _targetFurniture.get();
  return target && target->gameObject()->GetComponent<CalendarIcon>();
}

EditableObject* FurnitureEditor::GetFurnitureByMouseRay() const {
  if (EditorInput::PointerOverUI()) return nullptr;
  const Engine::Ray ray = TouchRay();
  // Brings colliders up to date with transforms moved since the last physics step, so the ray
  // meets pieces where they now stand.
  Engine::Physics::SyncTransforms();
  Hits hits = Engine::Physics::RaycastAll(ray);
  SortByDistance(hits, ray.origin);
  // Hits that lead to no EditableObject are passed over, so a wall in front of a piece does not
  // stop the piece from being picked.
  for (const Engine::RaycastHit& hit : hits)
    if (auto* object = hit.collider()->gameObject()->GetComponentInParent<EditableObject>()) return object;
  return nullptr;
}

EditableDoor* FurnitureEditor::GetDoorByMouseRay() const {
  if (EditorInput::PointerOverUI()) return nullptr;
  Engine::Physics::SyncTransforms();
  for (const Engine::RaycastHit& hit : Engine::Physics::RaycastAll(TouchRay())) {
    // The collider's parent must be the doorway and its grandparent the layer. The editable
    // component goes on the layer, which is what ChangeDoor later changes.
    auto* doorway = ComponentOf<ZARARezaz::DoorwayStructure>(Ancestor(hit.collider(), 1));
    if (!doorway || !doorway->data) continue;
    // Entrances, windows and the wider doors take no theme, and nothing behind them is picked.
    if (doorway->data->type != ZARARezaz::DoorwayType::SingleDoor) return nullptr;
    Engine::GameObject* layerObject = Ancestor(hit.collider(), 2);
    if (!ComponentOf<ZARARezaz::SpaceLayerStructure>(layerObject)) continue;
    auto* door = GetOrAdd<EditableDoor>(layerObject);
    door->ShowHightlight();
    return door;
  }
  return nullptr;
}

EditableCellSpace* FurnitureEditor::GetRoomByMouseRay() const {
  if (EditorInput::PointerOverUI()) return nullptr;
  const Engine::Ray ray = TouchRay();
  Engine::Physics::SyncTransforms();
  Hits hits = Engine::Physics::RaycastAll(ray, Engine::Mathf::Infinity,
                                          Engine::LayerMask::GetMask(EditableObject::kWallLayer));
  SortByDistance(hits, ray.origin);
  // The farthest wall is where the ray leaves the home: a wall is picked only in front of another.
  if (!hits.empty()) hits.pop_back();
  for (const Engine::RaycastHit& hit : hits)
    if (EditableCellSpace* room = RoomOf(hit, false)) return room;
  return nullptr;
}

EditableCellSpace* FurnitureEditor::GetFloorByMouseRay() const {
  if (EditorInput::PointerOverUI()) return nullptr;
  Engine::Physics::SyncTransforms();
  // No hit is dropped here, unlike in GetRoomByMouseRay, so a floor with nothing behind it can
  // still be picked.
  for (const Engine::RaycastHit& hit : Engine::Physics::RaycastAll(
           TouchRay(), Engine::Mathf::Infinity, Engine::LayerMask::GetMask(EditableObject::kFloorLayer)))
    if (EditableCellSpace* room = RoomOf(hit, true)) return room;
  return nullptr;
}

}  // namespace Plimora
