// EditGizmo: its lifecycle, the steps of each frame, the keyboard switches and the mode operations.
#include "plimora/editing/EditGizmo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace Plimora {

EditGizmo::EditGizmo() = default;

// A copy is a fresh gizmo with the same settings: targets, drags and listeners stay with the original.
EditGizmo::EditGizmo(const EditGizmo& other)
    : Engine::Behaviour(other),
      space(other.space),
      transformType(other.transformType),
      pivot(other.pivot),
      centerType(other.centerType),
      scaleType(other.scaleType),
      SetMoveType(other.SetMoveType),
      SetRotateType(other.SetRotateType),
      SetScaleType(other.SetScaleType),
      SetAllTransformType(other.SetAllTransformType),
      SetSpaceToggle(other.SetSpaceToggle),
      SetPivotModeToggle(other.SetPivotModeToggle),
      SetCenterTypeToggle(other.SetCenterTypeToggle),
      SetScaleTypeToggle(other.SetScaleTypeToggle),
      AddSelection(other.AddSelection),
      RemoveSelection(other.RemoveSelection),
      ActionKey(other.ActionKey),
      UndoAction(other.UndoAction),
      RedoAction(other.RedoAction),
      xColor(other.xColor),
      yColor(other.yColor),
      zColor(other.zColor),
      allColor(other.allColor),
      selectedColor(other.selectedColor),
      hoverColor(other.hoverColor),
      planesOpacity(other.planesOpacity),
      canTranslationSnapping(other.canTranslationSnapping),
      movementSnap(other.movementSnap),
      rotationSnap(other.rotationSnap),
      scaleSnap(other.scaleSnap),
      handleLength(other.handleLength),
      handleWidth(other.handleWidth),
      planeSize(other.planeSize),
      triangleSize(other.triangleSize),
      boxSize(other.boxSize),
      circleDetail(other.circleDetail),
      allMoveHandleLengthMultiplier(other.allMoveHandleLengthMultiplier),
      allRotateHandleLengthMultiplier(other.allRotateHandleLengthMultiplier),
      allScaleHandleLengthMultiplier(other.allScaleHandleLengthMultiplier),
      minSelectedDistanceCheck(other.minSelectedDistanceCheck),
      moveSpeedMultiplier(other.moveSpeedMultiplier),
      scaleSpeedMultiplier(other.scaleSpeedMultiplier),
      rotateSpeedMultiplier(other.rotateSpeedMultiplier),
      allRotateSpeedMultiplier(other.allRotateSpeedMultiplier),
      useFirstSelectedAsMain(other.useFirstSelectedAsMain),
      circularRotationMethod(other.circularRotationMethod),
      forceUpdatePivotPointOnChange(other.forceUpdatePivotPointOnChange),
      maxUndoStored(other.maxUndoStored),
      manuallyHandleGizmo(other.manuallyHandleGizmo),
      selectionMask(other.selectionMask),
      onCheckForSelectedAxis(other.onCheckForSelectedAxis),
      onDrawCustomGizmo(other.onDrawCustomGizmo),
      ignoreTargetsContains(other.ignoreTargetsContains),
      isOnGetTarget(other.isOnGetTarget),
      pivotPoint_(other.pivotPoint_),
      totalCenterPivotPoint_(other.totalCenterPivotPoint_),
      owner_(other.owner_) {}

// With A, B, C in the list the result is A when useFirstSelectedAsMain is set and C otherwise.
// Null means that nothing is selected, which Update and LateUpdate use as their test before
// dragging or rebuilding.
Engine::Transform* EditGizmo::mainTargetRoot() const {
  if (targetRootsOrdered_.empty()) return nullptr;
  return (useFirstSelectedAsMain ? targetRootsOrdered_.front() : targetRootsOrdered_.back()).get();
}

bool EditGizmo::TranslatingTypeContains(TransformType type, bool checkIsTransforming) const {
  // The condition of the ?: is the whole || expression: translatingType_ answers during a drag or
  // when the caller turns the check off, and transformType answers only for a checked call outside
  // a drag.
  const TransformType mainType = !checkIsTransforming || isTransforming_ ? translatingType_ : transformType;
  return TransformTypeContains(mainType, type);
}

void EditGizmo::SetTransformMove() {
  transformType = TransformType::Move;
  pivot = TransformPivot::Center;
}

void EditGizmo::SetTransformRotate() {
  transformType = TransformType::Rotate;
  pivot = TransformPivot::Center;
}

// The one preset that works about Pivot instead of Center. With this pair HandleKeys also forces
// scaleType to FromPoint.
void EditGizmo::SetTransformScale() {
  transformType = TransformType::Scale;
  pivot = TransformPivot::Pivot;
}

// Sets the type alone and leaves pivot as it was, unlike the three presets above. The match is
// exact, so "move" changes nothing.
void EditGizmo::SetTranslationMode(const std::string& optionText) {
  if (optionText == "Move")
    transformType = TransformType::Move;
  else if (optionText == "Rotate")
    transformType = TransformType::Rotate;
  else if (optionText == "Scale")
    transformType = TransformType::Scale;
  else if (optionText == "All")
    transformType = TransformType::All;
}

void EditGizmo::Awake() {
  // Lets a touch count as the mouse, so PointerRay can read mousePosition on a touch screen too.
  Engine::Input::SetSimulateMouseWithTouches(true);
  myCamera_ = gameObject()->GetComponent<Engine::Camera>();
  lineMaterial();
}

// Replaces whatever yColor held until now, including a value copied from another gizmo; a
// different colour has to be set after Start has run.
void EditGizmo::Start() { yColor = Engine::Color(0.325f, 0.29f, 1, 1); }

void EditGizmo::OnEnable() {
  // The lambda captures this, so the handle is kept for OnDisable to remove the listener before
  // the gizmo goes away.
  postRenderListener_ = Engine::Camera::onPostRender().Add([this](Engine::Camera* camera) { OnPostRender(camera); });
  pivotRoutine_ = StartCoroutine(ForceUpdatePivotPointAtEndOfFrame());
}

void EditGizmo::OnDisable() {
  Engine::Camera::onPostRender().Remove(postRenderListener_);
  postRenderListener_ = 0;
  // A selection does not outlive a disable: enabling the gizmo again starts without targets.
  ClearTargets();
  StopAllCoroutines();
  pivotRoutine_ = {};
}

void EditGizmo::Update() {
  if (Engine::Input::touchCount() > 0) {
    Engine::EventSystem* events = Engine::EventSystem::current();
    // Only the first touch is tested. When it is on the UI, undo, keys, picking and dragging are
    // all skipped for this frame, while LateUpdate still rebuilds the handles.
    if (events && events->IsPointerOverGameObject(Engine::Input::GetTouch(0).fingerId)) {
      Engine::Debug::Log("UI touched");
      return;
    }
  }
  // Comes before the other steps so that they do not work on roots destroyed since the last frame.
  ForgetDestroyedRoots();
  HandleUndoRedo();
  HandleKeys();
  if (manuallyHandleGizmo) {
    if (onCheckForSelectedAxis) onCheckForSelectedAxis();
  } else {
    SetNearAxis();
  }
  // Follows the picking step, so a drag that starts now sees the axis found in this same frame.
  if (mainTargetRoot()) TransformSelected();
}

void EditGizmo::LateUpdate() {
  if (!mainTargetRoot()) return;
  // Done in the late step, once Update has handled input, and ahead of SetLines so that the
  // handles are built from fresh axis data.
  SetAxisInfo();
  if (manuallyHandleGizmo) {
    if (onDrawCustomGizmo) onDrawCustomGizmo();
  } else {
    SetLines();
  }
}

void EditGizmo::OnPostRender(Engine::Camera* camera) const {
  // The event is shared by all cameras; comparing with myCamera_ keeps the handles out of the
  // pictures of the others.
  if (camera && camera == myCamera_.get() && isActiveAndEnabled()) DrawHandles();
}

void EditGizmo::HandleKeys() {
  using Engine::Input;
  // With the default keys, LeftShift and Z would otherwise also toggle the pivot mode, and
  // LeftShift and Y would switch to All. The return also skips the updates of translatingType_ and
  // scaleType below, which wait until the key is released.
  if (Input::GetKey(ActionKey)) return;  // the undo keys share their letters with the switches
  if (Input::GetKeyDown(SetMoveType))
    transformType = TransformType::Move;
  else if (Input::GetKeyDown(SetRotateType))
    transformType = TransformType::Rotate;
  else if (Input::GetKeyDown(SetScaleType))
    transformType = TransformType::Scale;
  else if (Input::GetKeyDown(SetAllTransformType))
    transformType = TransformType::All;
  // A key pressed in mid-drag changes transformType at once, but the drag keeps the type it began
  // with; translatingType_ catches up after it ends.
  if (!isTransforming_) translatingType_ = transformType;
  if (Input::GetKeyDown(SetPivotModeToggle)) {
    pivot = pivot == TransformPivot::Pivot ? TransformPivot::Center : TransformPivot::Pivot;
    // The pivot point depends on the mode just changed, so it is worked out again at once.
    SetPivotPoint();
  }
  if (Input::GetKeyDown(SetCenterTypeToggle)) {
    centerType = centerType == CenterType::All ? CenterType::Solo : CenterType::All;
    SetPivotPoint();
  }
  if (Input::GetKeyDown(SetSpaceToggle))
    space = space == TransformSpace::Global ? TransformSpace::Local : TransformSpace::Global;
  if (Input::GetKeyDown(SetScaleTypeToggle))
    scaleType = scaleType == ScaleType::FromPoint ? ScaleType::FromPointOffset : ScaleType::FromPoint;
  // Placed after the toggle, so while scaling about Pivot a switch to FromPointOffset is turned
  // back within the same frame.
  if (transformType == TransformType::Scale && pivot == TransformPivot::Pivot) scaleType = ScaleType::FromPoint;
}

Engine::Ray EditGizmo::PointerRay() const {
  // Callers get a usable ray even without a camera, but one that starts at the world origin and
  // has nothing to do with the pointer.
  if (!myCamera_) return Engine::Ray(Engine::Vector3::zero(), Engine::Vector3::forward());
  return myCamera_->ScreenPointToRay(Engine::Input::mousePosition());
}

// Updates the pivot once before the first wait and then after each end of frame. The loop ends by
// itself once the gizmo is inactive, and OnDisable stops it as well.
Engine::Routine EditGizmo::ForceUpdatePivotPointAtEndOfFrame() {
  while (isActiveAndEnabled()) {
    ForceUpdatePivotPointOnChange();
    co_await Engine::WaitForEndOfFrame();
  }
}

}  // namespace Plimora
