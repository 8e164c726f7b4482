// EditGizmo: the drag of a handle (move on the floor point with the put-up height, turn about
// world up, scale about the pivot, each snapped), the undo keys and deleting.
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "plimora/editing/EditGizmo.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/editing/ExtTransform.h"
#include "plimora/editing/Geometry.h"
#include "plimora/editing/UndoRedoManager.h"

namespace Plimora {

using Engine::Vector3;

// State of one drag. It lives in the coroutine's frame, so a new drag starts with nothing
// collected and no previous point.
struct EditGizmo::Drag {
  TransformType transType = TransformType::Move;
  Vector3 originalPivot, otherAxis1, otherAxis2, axis, planeNormal, projectedAxis;
  Vector3 previousMousePosition;  // zero: none yet
  Vector3 currentSnapMovementAmount;
  float currentSnapRotationAmount = 0;
  float currentSnapScaleAmount = 0;
};

namespace {

bool IsZero(Vector3 v) { return ExtVector3::Equal(v, Vector3::zero()); }

bool PointerOverUI() {
  Engine::EventSystem* events = Engine::EventSystem::current();
  return events && events->IsPointerOverGameObject();
}

// Collects amount; a whole step leaves only the remainder collected.
float Snapped(float step, float amount, float& collected) {
  // With step 15, two amounts of 10 return 0 and then 15: the first stays collected as 10, the
  // second makes 20 and leaves 5.
  collected += amount;
  float remainder = 0;
  const float snapped = EditGizmo::CalculateSnapAmount(step, collected, remainder);
  if (snapped != 0) collected = remainder;
  return snapped;
}

}  // namespace

// An amount of exactly one step still gives 0, and remainder is then 0 too, so a caller must keep
// its own collected amount when the result is 0. The sign goes into the result while remainder
// holds a plain size: for step 15, -20 gives -15 and 5.
float EditGizmo::CalculateSnapAmount(float snapValue, float currentAmount, float& remainder) {
  remainder = 0;
  if (snapValue <= 0) return currentAmount;
  const float size = std::fabs(currentAmount);
  if (size <= snapValue) return 0;
  remainder = std::fmod(size, snapValue);
  return (currentAmount < 0 ? -1.0f : 1.0f) * std::floor(size / snapValue) * snapValue;
}

void EditGizmo::TransformSelected() {
  if (!mainTargetRoot()) return;
  if (nearAxis_ != Axis::None && Engine::Input::GetMouseButtonDown(0) && !PointerOverUI())
    StartCoroutine(TransformSelected(translatingType_));
}

void EditGizmo::StartTranslateAxisPlane() {
  if (!mainTargetRoot()) return;
  // Begins a drag on the Y plane without waiting for a press; it still ends at the release of
  // button 0. The axes are set first because the coroutine picks its directions once, at its
  // start.
  nearAxis_ = planeAxis_ = Axis::Y;
  SetAxisInfo();
  StartCoroutine(TransformSelected(translatingType_));
}

Engine::Routine EditGizmo::TransformSelected(TransformType transType) {
  Drag drag;
  drag.transType = transType;
  isTransforming_ = true;
  onTranslateStartEvent.Invoke();
  totalScaleAmount_ = 0;
  totalRotationAmount_ = Engine::Quaternion::identity();
  // Turning and scaling about the centre use this copy, so a later change of pivotPoint_ cannot
  // shift their centre.
  drag.originalPivot = pivotPoint_;
  GetNearAxisDirection(drag.axis, drag.otherAxis1, drag.otherAxis2);
  drag.planeNormal =
      hasTranslatingAxisPlane() ? drag.axis : (transform()->position() - drag.originalPivot).normalized();
  drag.projectedAxis = drag.axis;
  // A normal of zero length, with the pivot at the gizmo's own position, defines no plane, so the
  // axis stays unprojected.
  if (drag.planeNormal.sqrMagnitude() >= std::numeric_limits<float>::denorm_min())
    drag.projectedAxis = Vector3::ProjectOnPlane(drag.axis, drag.planeNormal);
  drag.projectedAxis = drag.projectedAxis.normalized();
  while (DragStep(drag)) co_await Engine::NextFrame();
}

bool EditGizmo::DragStep(Drag& drag) {
  // Tested before anything moves, so the frame of the release adds no last step. Returning false
  // ends the coroutine's loop.
  if (Engine::Input::GetMouseButtonUp(0)) {
    EndDrag();
    return false;
  }
  Vector3 point = Vector3::zero();
  Engine::RaycastHit hit;
  if (Engine::Physics::Raycast(PointerRay(), hit, Engine::Mathf::Infinity, Engine::LayerMask::GetMask("Floor")))
    point = hit.point;
  EditableObject* putUp = nullptr;
  // A hit found through the selected object replaces the floor point. putUp stays null when the
  // collider has no EditableObject on itself or a parent.
  if (selectedEditObject_ && selectedEditObject_->GetPutUpHitInfo(1000, hit, nullptr, true)) {
    point = hit.point;
    putUp = hit.collider()->gameObject()->GetComponentInParent<EditableObject>(true);
  }
  // A frame without a point only starts the next delta, so nothing jumps.
  if (!IsZero(drag.previousMousePosition) && !IsZero(point)) {
    const Vector3 delta = point - drag.previousMousePosition;
    if (drag.transType == TransformType::Move)
      MoveStep(drag, delta, putUp);
    else if (drag.transType == TransformType::Rotate)
      RotateStep(drag, delta, point);
    else if (drag.transType == TransformType::Scale)
      ScaleStep(drag, delta);
  }
  drag.previousMousePosition = point;
  return true;
}

void EditGizmo::EndDrag() {
  totalScaleAmount_ = 0;
  isTransforming_ = false;
  totalRotationAmount_ = Engine::Quaternion::identity();
  // Raised after isTransforming_ is cleared but before the axes are, so listeners can still read
  // which handle was dragged.
  onTranslateDoneEvent.Invoke();
  nearAxis_ = planeAxis_ = Axis::None;
  translatingType_ = transformType;
  SetPivotPoint();
}

void EditGizmo::MoveStep(Drag& drag, Vector3 delta, const EditableObject* putUpObject) {
  const bool plane = hasTranslatingAxisPlane();
  // On the plane the pointer's whole travel counts. On a single axis the part along the projected
  // axis is measured and then laid along the real axis.
  Vector3 movement =
      plane ? delta : drag.axis * (ExtVector3::MagnitudeInDirection(delta, drag.projectedAxis) * moveSpeedMultiplier);
  if (canTranslationSnapping && movementSnap > 0) {
    Vector3& collected = drag.currentSnapMovementAmount;
    collected += movement;
    movement = Vector3::zero();
    float remainder = 0;
    // Each axis of the plane steps by itself: with a step of 0.25, a collected 0.26 in x moves
    // 0.25 while 0.1 in z goes on waiting.
    if (plane) {
      for (Vector3 other : {drag.otherAxis1, drag.otherAxis2}) {
        const float step =
            CalculateSnapAmount(movementSnap, ExtVector3::MagnitudeInDirection(collected, other), remainder);
        if (step == 0) continue;
        movement += other * step;
        // Subtracting the signed step, not storing remainder, keeps the leftover on its own side:
        // -0.3 steps by -0.25 and leaves -0.05.
        collected -= other * step;
      }
    } else {
      // A length is never negative, so the unsigned remainder can be laid back along direction:
      // 0.6 with a step of 0.25 moves 0.5 and keeps 0.1.
      const float step = CalculateSnapAmount(movementSnap, collected.magnitude(), remainder);
      if (step != 0) {
        const Vector3 direction = collected.normalized();
        movement = direction * step;
        collected = direction * remainder;
      }
    }
  }
  // Height comes from what the selected object is pushed onto, never from the pointer's travel.
  float dy = 0;
  // Measured against the target's present height, so once it has been lifted the next frame gives
  // 0 instead of lifting it again.
  if (selectedEditObject_ && selectedTarget_)
    dy = selectedEditObject_->GetPutUpHeight(putUpObject) - selectedTarget_->transform()->position().y;
  // Any height in movement is dropped here. One offset for the whole group keeps the roots'
  // distances from each other.
  const Vector3 offset(movement.x, dy, movement.z);
  for (const Engine::Ref<Engine::Transform>& root : targetRootsOrdered_)
    if (root) root->SetPosition(root->position() + offset);
  SetPivotPointOffset(offset);
}

void EditGizmo::RotateStep(Drag& drag, Vector3 delta, Vector3 point) {
  const Vector3 up = Vector3::up();
  // A drag begun on the free handle becomes a turn about Y, so the highlight passes to the Y ring.
  nearAxis_ = Axis::Y;
  float angle = 0;
  if (circularRotationMethod) {
    const Vector3 a = drag.previousMousePosition - drag.originalPivot;
    const Vector3 b = point - drag.originalPivot;
    // A point lying on the pivot has no direction and would divide by zero, so the angle stays 0.
    // The clamp is needed because rounding can push the cosine past 1, where acos gives NaN.
    const float lengths = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (lengths >= 1e-15f)
      angle = std::acos(Engine::Mathf::Clamp(Vector3::Dot(a, b) / lengths, -1, 1)) * Engine::Mathf::Rad2Deg;
    // acos has no direction, so the sign comes from the cross product: with the axis up, (1, 0, 0)
    // to (0, 0, -1) is +90 degrees and the way back is -90.
    if (Vector3::Dot(drag.axis, Vector3::Cross(a, b)) < 0) angle = -angle;
    angle *= rotateSpeedMultiplier;
  } else {
    const Vector3 d = ExtVector3::IsParallel(drag.axis, drag.planeNormal, 1e-4f)
                          ? drag.planeNormal
                          : Vector3::Cross(drag.axis, drag.planeNormal);
    // Dividing by the zoom makes equal travel on screen turn equally: at size 5 a travel of 0.5
    // gives 0.5 * 100 / 10 = 5, and at size 10 the same screen distance is 1 and gives 1 * 100 /
    // 20 = 5, each before the speed.
    angle = ExtVector3::MagnitudeInDirection(delta, d) * rotateSpeedMultiplier * 100 / GetDistanceMultiplier();
  }
  if (canTranslationSnapping && rotationSnap > 0) angle = Snapped(rotationSnap, angle, drag.currentSnapRotationAmount);
  for (const Engine::Ref<Engine::Transform>& root : targetRootsOrdered_) {
    if (!root) continue;
    if (pivot == TransformPivot::Center) {
      Engine::Debug::Log("RotateAround - Center " + up.ToString());
      root->RotateAround(drag.originalPivot, up, angle);
    } else {
      root->Rotate(up, angle, Engine::Space::World);
    }
  }
  totalRotationAmount_ = totalRotationAmount_ * Engine::Quaternion::AngleAxis(angle, up);
}

void EditGizmo::ScaleStep(Drag& drag, Vector3 delta) {
  Engine::Transform* main = mainTargetRoot();
  const Vector3 d = nearAxis_ == Axis::Any && myCamera_ ? myCamera_->transform()->right() : drag.projectedAxis;
  float amount = ExtVector3::MagnitudeInDirection(delta, d) * scaleSpeedMultiplier;
  if (canTranslationSnapping && scaleSnap > 0) amount = Snapped(scaleSnap, amount, drag.currentSnapScaleAmount);
  // Scale is stored along local axes, so a local handle's world direction is turned back into the
  // main root's frame.
  Vector3 localAxis = drag.axis;
  if (GetProperTransformSpace() == TransformSpace::Local && nearAxis_ != Axis::Any)
    localAxis = main->InverseTransformDirection(drag.axis);
  // Adding along the present scale keeps its proportions: (2, 2, 1) with amount 3 becomes (4, 4,
  // 2). The main root's proportions are used for the other roots as well.
  if (nearAxis_ == Axis::Any) localAxis = ExtVector3::Abs(main->localScale()).normalized();
  for (const Engine::Ref<Engine::Transform>& root : targetRootsOrdered_) {
    if (!root) continue;
    const Vector3 newScale = root->localScale() + localAxis * amount;
    if (pivot == TransformPivot::Pivot)
      root->SetLocalScale(newScale);
    else if (scaleType == ScaleType::FromPointOffset)
      ExtTransform::SetScaleFromOffset(*root, drag.originalPivot, newScale);
    else
      ExtTransform::SetScaleFrom(*root, drag.originalPivot, newScale);
  }
  // GetHandleLength adds this to the dragged handle until EndDrag clears it.
  totalScaleAmount_ += amount;
}

void EditGizmo::HandleUndoRedo() {
  if (maxUndoStored != UndoRedoManager::maxUndoStored()) UndoRedoManager::SetMaxUndoStored(maxUndoStored);
  // The undo and redo keys count only while ActionKey is held. If both go down in one frame, undo
  // wins.
  if (!Engine::Input::GetKey(ActionKey)) return;
  if (Engine::Input::GetKeyDown(UndoAction))
    UndoRedoManager::Undo();
  else if (Engine::Input::GetKeyDown(RedoAction))
    UndoRedoManager::Redo();
}

void EditGizmo::DoUndo() { UndoRedoManager::Undo(); }
void EditGizmo::DoRedo() { UndoRedoManager::Redo(); }

void EditGizmo::DestorySelected() {
  if (!selectedTarget_) return;
  RemoveTarget(selectedTarget_->transform());
  Engine::Destroy(selectedTarget_.get());
}

}  // namespace Plimora
