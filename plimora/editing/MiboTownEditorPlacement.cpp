// MiboTownEditor: taps that select a prop, the move handle's drag on the quarter grid, turning, the
// per-frame overlap and floor test, and pushing the player out of buildings.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Utility.h"
#include "plimora/editing/EditPropsController.h"
#include "plimora/editing/EditorInput.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/editing/PlimoraDecorateEditUI.h"
#include "plimora/editing/TransformPropCommand.h"
#include "plimora/world/MiboTownBarrierGate.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {
namespace {

using Hits = std::vector<Engine::RaycastHit>;

int FloorMask() { return Engine::LayerMask::GetMask(EditableObject::kFloorLayer); }

// A solid road neither blocks nor is blocked in CheckOverlap. Both conditions are needed: a road
// that is not solid is tested like an ordinary prop, and so is a solid prop that is not a road.
bool IsSolidRoad(const EditableObject& object) { return object.PropData().IsRoad() && object.PropData().IsSolid; }

// Buildings and plots are where a player can end up inside a prop.
bool CanEnclosePlayer(const EditableObject& object) {
  const auto type = static_cast<TownItemCategoryCodes>(object.PropData().Type);
  return type == TownItemCategoryCodes::Ground || type == TownItemCategoryCodes::Building ||
         type == TownItemCategoryCodes::NQBuilding;
}

// Depth first, and the first match wins. An inactive child is skipped with its whole subtree, so a
// point under a switched-off part is not found; the node passed in is matched by name without an
// active check of its own.
Engine::Transform* FindActiveNamed(Engine::Transform* node, const char* name) {
  if (node->gameObject()->name() == name) return node;
  for (int i = 0; i < node->childCount(); ++i) {
    Engine::Transform* child = node->GetChild(i);
    if (!child->gameObject()->activeSelf()) continue;
    if (Engine::Transform* found = FindActiveNamed(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

// Puts the prop controls back onto the target after its position changed. A link of the panel
// chain that is null makes it do nothing.
void MiboTownEditor::FollowTarget() const {
  TownDecorateEditUI* panel = _editUI.get();
  PlimoraDecorateEditUI* root = panel ? panel->ParentUI() : nullptr;
  if (EditPropsController* controls = root ? root->PropsControllerUI() : nullptr) controls->UpdatePosition();
}

// The early return over the UI comes before the pick, so a press on the move handle or the rotate
// button keeps the current target. A pick that finds nothing keeps it too, since UpdateTargetProp
// ignores null.
void MiboTownEditor::Update() {
  if (!_isEditing) return;
  if (Engine::Input::GetMouseButtonDown(0)) {
    // A tap on the panel or the prop controls is theirs, not a pick.
    if (EditorInput::PointerOverUI()) return;
    _selectedObject = GetSelectedPropObject();
    UpdateTargetProp(_selectedObject.get());
  }
  if (Engine::Input::GetMouseButtonUp(0)) _selectedObject = nullptr;
  // Runs in frames without a drag as well, because turning and undo also change where the target
  // stands. The release handlers rely on the flag left here.
  if (_targetProp) CheckOverlapAndFloor();
}

EditableObject* MiboTownEditor::GetSelectedPropObject() const {
  Engine::Camera* camera = EditorInput::EditCamera(_cameraController.get());
  if (!camera) return nullptr;
  const Engine::Ray ray = camera->ScreenPointToRay(Engine::Input::mousePosition());
  // Props moved earlier in the frame must reach the physics scene first, or the ray would meet
  // them where they were.
  Engine::Physics::SyncTransforms();
  Hits hits = Engine::Physics::RaycastAll(ray, Engine::Mathf::Infinity, Engine::Physics::AllLayers,
                                          Engine::QueryTriggerInteraction::Collide);
  // The loop below returns at the first editable hit, so the order has to be by distance from the
  // eye.
  std::stable_sort(hits.begin(), hits.end(), [&ray](const Engine::RaycastHit& a, const Engine::RaycastHit& b) {
    return (a.point - ray.origin).magnitude() < (b.point - ray.origin).magnitude();
  });
  // The farthest hit is the ground the ray ends in, never a pick.
  if (!hits.empty()) hits.pop_back();
  // A hit that is neither a gate nor part of an editable object is passed over, as is an unlocked
  // gate. With hits gate 3, prop 6 and ground 14, the ground is already gone and a locked gate
  // ends the search before the prop.
  for (const Engine::RaycastHit& hit : hits) {
    Engine::GameObject* object = hit.collider()->gameObject();
    if (const auto* gate = object->GetComponent<MiboTownBarrierGate>()) {
      if (gate->IsUnlocked()) continue;
      return nullptr;
    }
    if (auto* editable = object->GetComponentInParent<EditableObject>()) return editable;
  }
  return nullptr;
}

// Tapping the current target again is ignored, so it is not appended to _editingObjects a second
// time. The connect collider and prevDir are reset before the switch, and _prevTarget takes the
// newly picked prop, not the one being left.
void MiboTownEditor::UpdateTargetProp(EditableObject* selectedObject) {
  if (!selectedObject || selectedObject == _targetProp.get()) return;
  _prevTarget = selectedObject;
  selectedObject->SetTargetConnectCollider();
  prevDir = Direction::None;
  SetTargetProp(selectedObject);
}

// The one place where the target changes; null deselects. The old target is released before the
// new one is marked, and its local rotation is kept in _nextPropRotation.
void MiboTownEditor::SetTargetProp(EditableObject* targetProp) {
  if (EditableObject* current = _targetProp.get()) {
    _nextPropRotation = current->transform()->localRotation();
    current->SetHighlight(false);
    current->UnSelected();
  }
  _targetProp = targetProp;
  if (!targetProp) {
    // Update stops testing once there is no target, so an overlap flag left standing would outlive
    // the prop it was about.
    _isOverlapped = false;
    return;
  }
  targetProp->Selected();
  targetProp->SetHighlight(true);
  targetProp->ChangeToMoveableMaterial();
  // In order of selection, with no check for duplicates: a prop selected, left and selected again
  // is listed twice.
  _editingObjects.emplace_back(targetProp);
}

// Shows the result of both tests as the target's colour. Being free of overlap, above a floor and
// allowed by CanPlace are all required; failing one gives the disabled colour.
void MiboTownEditor::CheckOverlapAndFloor() {
  EditableObject* target = _targetProp.get();
  if (!target) return;
  CheckOverlap();
  CheckRaycastFloor();
  if (!_isOverlapped && _isRaycastFloor && target->CanPlace()) {
    target->ChangeToMoveableMaterial();
  } else {
    target->ChangeToMoveDisableMaterial();
  }
}

void MiboTownEditor::CheckOverlap() {
  // Cleared before the early return, so that a solid road as target always reads as not
  // overlapped.
  _isOverlapped = false;
  EditableObject* target = _targetProp.get();
  if (!target || IsSolidRoad(*target)) return;
  Engine::Physics::SyncTransforms();
  for (const Engine::Ref<EditableObject>& ref : _editableObjects) {
    const EditableObject* other = ref.get();
    // Props marked for deletion stay in the list until DeletePreparedProps, so they are skipped
    // here or they would still block the place they left.
    if (!other || other == target || other->CanDelete() || IsSolidRoad(*other)) continue;
    if (Utility::CalculateOverlap(target->editCol(), other->editCol())) {
      _isOverlapped = true;
      return;
    }
  }
}

void MiboTownEditor::CheckRaycastFloor() {
  EditableObject* target = _targetProp.get();
  if (!target) return;
  Engine::Physics::SyncTransforms();
  // Starts one unit above the prop's origin so that a prop standing exactly on the floor still has
  // the surface below the start. The length is unlimited, so a prop carried on top of another
  // passes as long as there is floor somewhere beneath.
  _isRaycastFloor = Engine::Physics::Raycast(target->transform()->position() + Engine::Vector3::up(),
                                             Engine::Vector3::down(), Engine::Mathf::Infinity, FloorMask(),
                                             Engine::QueryTriggerInteraction::Ignore);
}

bool MiboTownEditor::IsInEditCol(const Engine::Collider* collider) const {
  return collider &&
         std::any_of(_editableObjects.begin(), _editableObjects.end(),
                     [collider](const Engine::Ref<EditableObject>& o) { return o && o->editCol() == collider; });
}

void MiboTownEditor::OnMoveButtonDown() {
  EditableObject* target = _targetProp.get();
  Engine::Camera* camera = EditorInput::EditCamera(_cameraController.get());
  // Cleared before the checks, so that a press which moves nothing cannot lead a later Cancel to
  // undo an earlier drag.
  _moveRecorded = false;
  if (!target || !camera) return;
  // Distance in pixels from the prop to the finger, taken off again during the drag so the prop
  // does not jump to the pointer. Prop at (400, 300) pressed at (430, 340) gives (30, 40); moving
  // the finger to (530, 340) then aims the ray through (500, 300).
  _targetPropMoveOffset = Engine::Input::mousePosition() - camera->WorldToScreenPoint(target->transform()->position());
}

void MiboTownEditor::OnMoveButtonPress() {
  TownDecorateEditUI* panel = _editUI.get();
  PlimoraDecorateEditUI* root = panel ? panel->ParentUI() : nullptr;
  EditPropsController* controls = root ? root->PropsControllerUI() : nullptr;
  if (!controls) return;
  // A finger resting on the handle moves nothing.
  if ((controls->MoveButtonScreenPosition() - Engine::Input::mousePosition()).magnitude() > MOVE_THRESHOLD)
    UpdateSelectedPropPosition();
}

// The first call of a drag records the undo step, and this must come before the position changes
// because undoing returns to the pose held at that moment. Later calls find _isMoving set and only
// move the prop.
void MiboTownEditor::UpdateSelectedPropPosition() {
  EditableObject* target = _targetProp.get();
  Engine::Camera* camera = EditorInput::EditCamera(_cameraController.get());
  if (!target || !camera) return;
  if (!_isMoving) {
    // One drag, one undo step.
    _editorUndo.Insert(std::make_shared<TransformPropCommand>(this, target));
    _isMoving = _moveRecorded = true;
  }
  const Engine::Vector3 pointer = Engine::Input::mousePosition();
  const Engine::Ray ray =
      camera->ScreenPointToRay({pointer.x - _targetPropMoveOffset.x, pointer.y - _targetPropMoveOffset.y, pointer.z});
  Engine::Physics::SyncTransforms();
  Engine::RaycastHit hit;
  // When the ray misses the floor the prop keeps its place, and the put-up step below works from
  // there.
  if (Engine::Physics::Raycast(ray, hit, Engine::Mathf::Infinity, FloorMask()))
    target->transform()->SetPosition(CalculateSnapVector3(hit.point, kSnap, false));
  Engine::RaycastHit below;
  // Something to stand on replaces the height found on the floor: x and z are snapped, while y
  // comes from GetPutUpHeight unsnapped. The carrier is null when the hit collider belongs to no
  // editable object.
  if (target->GetPutUpHitInfo(1000, below, nullptr, false)) {
    const Engine::Vector3 snapped = CalculateSnapVector3(below.point, kSnap, false);
    const EditableObject* carrier = below.collider()->gameObject()->GetComponentInParent<EditableObject>();
    target->transform()->SetPosition({snapped.x, target->GetPutUpHeight(carrier), snapped.z});
  }
  FollowTarget();
}

// A prop that was placed before goes to Cancel, which acts only on an overlap; a new one goes to
// Placed, which either cancels or completes its first move. Overlap is not tested again here: the
// flag of the last test decides.
void MiboTownEditor::OnMoveButtonUp() {
  EditableObject* target = _targetProp.get();
  if (!target) return;
  _isMoving = false;
  if (target->IsFirstMoveDone()) {
    Cancel();
  } else {
    Placed();
  }
  target->UpdatePutup(nullptr);
}

void MiboTownEditor::Placed() {
  EditableObject* target = _targetProp.get();
  if (!target || target->IsFirstMoveDone()) return;
  if (_isOverlapped) {
    // The first move stays incomplete, so the next release of this prop comes through Placed
    // again.
    Cancel();
  } else {
    target->CompleteFirstMove();
  }
}

void MiboTownEditor::Cancel() {
  if (!_isOverlapped) return;
  _isOverlapped = false;
  if (EditableObject* target = _targetProp.get()) target->ChangeToMoveableMaterial();
  // Only the drag just made is taken back: without one the newest step is some other edit.
  if (_moveRecorded) Undo();
  _moveRecorded = false;
  // After the undo, so that the controls go to the restored position.
  FollowTarget();
}

void MiboTownEditor::Rotate() {
  EditableObject* target = _targetProp.get();
  if (!target) return;
  // Recorded before the turn, as undo returns to this pose. Each call is a step of its own: two
  // turns of 45 degrees take two undos.
  _editorUndo.Insert(std::make_shared<TransformPropCommand>(this, target));
  target->transform()->Rotate(Engine::Vector3::up(), UNIT_ROTATE_ANGLE);
}

Engine::Vector3 MiboTownEditor::CalculateSnapVector3(Engine::Vector3 targetVector, float pointValue, bool ignoreY) {
  return {CalculateSnapPosition(targetVector.x, pointValue),
          ignoreY ? targetVector.y : CalculateSnapPosition(targetVector.y, pointValue),
          CalculateSnapPosition(targetVector.z, pointValue)};
}

// Rounds to quarters in whole hundredths, on the magnitude, so that negative values mirror
// positive ones. 2.12 has at most 12 hundredths: 24 / 25 is 0, giving 2. 2.13 has 13: 25 / 25 is
// 1, giving 2.25. For -3.9, 102 / 25 is 4, a full unit, giving -4.
float MiboTownEditor::CalculateSnapPosition(float targetNum, float pointValue) {
  // Converting NaN or infinity to int below would be undefined behaviour.
  if (!std::isfinite(targetNum)) return targetNum;
  const float whole = std::trunc(targetNum);
  const float magnitude = std::fabs(targetNum);
  // Whole hundredths of the fraction, 0..99, then the nearest quarter, the lower one on a tie.
  const int hundredths = std::clamp(static_cast<int>((magnitude - std::fabs(whole)) * 100.0f), 0, 99);
  const int quarter = (hundredths + 12) / 25 * 25;
  float value = 0;
  if (quarter == 100) {
    value = targetNum >= 0 ? whole + 1 : whole - 1;
  } else {
    value = std::copysign(std::fabs(whole) + static_cast<float>(quarter) / 100.0f, targetNum);
  }
  if (pointValue == 0) return value;
  // With a step of 0.25 this changes nothing, since quarters are exact in binary. A coarser step
  // cuts towards zero: 2.75 on a step of 0.5 becomes 2.5.
  return std::trunc(value / pointValue) * pointValue;
}

Engine::Vector3 MiboTownEditor::CreationPosition() const {
  Engine::Camera* camera = EditorInput::EditCamera(_cameraController.get());
  if (!camera) return {};
  const Engine::Ray view = camera->ViewportPointToRay({0.5f, 0.5f, 0});
  Engine::Physics::SyncTransforms();
  Engine::RaycastHit hit;
  Engine::Vector3 spot;
  if (Engine::Physics::Raycast(view, hit, Engine::Mathf::Infinity, FloorMask(),
                               Engine::QueryTriggerInteraction::Ignore)) {
    spot = hit.point;
  } else if (view.direction.y < 0 && view.origin.y > 0) {
    // Length along the ray down to y = 0: from a height of 10 with direction y -0.5 it is 20. The
    // sign checks above rule out a division by zero and a point behind the camera. y is then set
    // outright to drop the rounding error.
    spot = view.origin + view.direction * (-view.origin.y / view.direction.y);
    spot.y = 0;
  } else if (const CameraController* rig = _cameraController.get()) {
    // A view that never comes down to the ground: under the rig.
    const Engine::Vector3 at = rig->transform()->position();
    spot = {at.x, 0, at.z};
  }
  return CalculateSnapVector3(spot, kSnap, false);
}

void MiboTownEditor::CheckOverlapPlayerWithProps() {
  Player* player = _player.get();
  PlayerController* controller = player ? player->playerController.get() : nullptr;
  const Engine::Collider* body = controller ? controller->ControllerCollider() : nullptr;
  // Walks a copy, so a change to the list while the player is being moved cannot break the loop.
  for (const Engine::Ref<EditableObject>& ref : std::vector<Engine::Ref<EditableObject>>(_editableObjects)) {
    EditableObject* object = ref.get();
    if (!object || !object->editCollider) continue;
    // The edit collider is on only while its bounds are tested. It is switched off below whatever
    // its state was before, and also when there is no player body to test.
    object->editCollider->SetActive(true);
    if (body && CanEnclosePlayer(*object) && object->EditBounds().Intersects(body->bounds())) {
      const auto spawns = object->GetComponentsInChildren<SpawnSetting>();
      // The first spawn setting wins and supplies the whole pose. Without one, or when it has no
      // transform, an active outdoor point gives the position and the fixed yaw; with neither, the
      // player stays inside and only the warning is logged.
      Engine::Transform* pose = spawns.empty() ? nullptr : spawns.front()->PlayerSettingTransform();
      if (pose) {
        controller->MovePosition(*pose, true);
      } else if (Engine::Transform* outdoor = FindActiveNamed(object->transform(), kOutdoorSpawnPointName)) {
        controller->MovePosition(outdoor->position(), Engine::Quaternion::Euler(0, kOutdoorSpawnYaw, 0), true);
      } else {
        Engine::Debug::LogWarning("[MiboTownEditor] " + object->gameObject()->name() + " has no spawn to leave by");
      }
    }
    object->editCollider->SetActive(false);
  }
}

}  // namespace Plimora
