// EditGizmo: the transform gizmo of an edit camera. It keeps the target roots the user selected,
// the pivot it works around and its mode, rebuilds its handles around the pivot every late step,
// draws them over the camera's picture, finds the handle under the pointer and drags the targets
// with snapping (move on the floor, turn about world up, scale about the pivot). Sits on the
// camera's GameObject, which owns it; main thread only.
//
//   auto* gizmo = editCamera->gameObject()->AddComponent<Plimora::EditGizmo>();
//   gizmo->SetTarget(chair);            // the selected object, also the main target root
//   gizmo->SetTransformMove();
//
// Sections: settings; runtime state; modes and frame steps (EditGizmo.cpp); targets and pivot
// (EditGizmoTargets.cpp); handles (EditGizmoHandles.cpp); drawing (EditGizmoDrawing.cpp); picking
// (EditGizmoPicking.cpp); dragging, undo and delete (EditGizmoDrag.cpp); text edits (EditGizmoText.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "plimora/editing/EditGizmoTypes.h"
#include "plimora/editing/EditableObject.h"

namespace Engine {
class InputField;
class Material;
class Slider;
class Transform;
}  // namespace Engine

namespace Plimora {

class FurnitureEditor;

// In the default mode Update handles keys, picks an axis and drags; LateUpdate then refreshes the
// axis data and handle geometry, and the post-render callback draws them. Picking in Update
// therefore works with the handles built in the previous LateUpdate.
class EditGizmo : public Engine::Behaviour {
 public:
  // ---- settings (the scene may store others) ----
  TransformSpace space = TransformSpace::Global;
  // The mode the user has chosen. During a drag it may already differ from translatingType_, which
  // is the type the drag works with.
  TransformType transformType = TransformType::Move;
  // HandleKeys calls SetPivotPoint after toggling this or centerType; assigning either field
  // directly does not.
  TransformPivot pivot = TransformPivot::Pivot;
  CenterType centerType = CenterType::All;
  ScaleType scaleType = ScaleType::FromPoint;
  Engine::KeyCode SetMoveType = Engine::KeyCode::W;
  Engine::KeyCode SetRotateType = Engine::KeyCode::E;
  Engine::KeyCode SetScaleType = Engine::KeyCode::R;
  Engine::KeyCode SetAllTransformType = Engine::KeyCode::Y;
  Engine::KeyCode SetSpaceToggle = Engine::KeyCode::X;
  Engine::KeyCode SetPivotModeToggle = Engine::KeyCode::Z;
  Engine::KeyCode SetCenterTypeToggle = Engine::KeyCode::C;
  Engine::KeyCode SetScaleTypeToggle = Engine::KeyCode::S;
  Engine::KeyCode AddSelection = Engine::KeyCode::LeftShift;
  Engine::KeyCode RemoveSelection = Engine::KeyCode::LeftControl;
  // Shares LeftShift with AddSelection by default, so the mode keys are also dead while that key
  // is held to extend the selection.
  Engine::KeyCode ActionKey = Engine::KeyCode::LeftShift;
  Engine::KeyCode UndoAction = Engine::KeyCode::Z;
  Engine::KeyCode RedoAction = Engine::KeyCode::Y;
  Engine::Color xColor{1, 0, 0, 0.8f};
  Engine::Color yColor{0, 1, 0, 0.8f};
  Engine::Color zColor{0, 0, 1, 0.8f};
  Engine::Color allColor{0.7f, 0.7f, 0.7f, 0.8f};
  Engine::Color selectedColor{1, 1, 0, 0.8f};
  Engine::Color hoverColor{1, 0.75f, 0, 0.8f};
  float planesOpacity = 0.5f;
  bool canTranslationSnapping = true;
  float movementSnap = 0.25f;
  float rotationSnap = 15;
  float scaleSnap = 1;
  float handleLength = 0.2f;
  float handleWidth = 0.003f;
  float planeSize = 0.035f;
  float triangleSize = 0.03f;
  float boxSize = 0.03f;
  int circleDetail = 40;
  float allMoveHandleLengthMultiplier = 1;
  float allRotateHandleLengthMultiplier = 1.4f;
  float allScaleHandleLengthMultiplier = 1.6f;
  float minSelectedDistanceCheck = 0.01f;
  float moveSpeedMultiplier = 1;
  float scaleSpeedMultiplier = 1;
  float rotateSpeedMultiplier = 1;
  float allRotateSpeedMultiplier = 20;
  // Chooses which end of targetRootsOrdered_ is the main root; with a single root both settings
  // give the same result.
  bool useFirstSelectedAsMain = true;
  bool circularRotationMethod = false;
  bool forceUpdatePivotPointOnChange = true;
  std::int32_t maxUndoStored = 100;
  // When set, Update and LateUpdate call the two hooks below in place of SetNearAxis and SetLines.
  // An empty hook is skipped, so nothing is then picked or rebuilt in its place, while
  // TransformSelected still runs.
  bool manuallyHandleGizmo = false;
  // Every bit is set but bit 2, so index 2 is left out: ~4 is -5 as an int, which keeps bits 0, 1
  // and 3 to 31.
  int selectionMask = ~(1 << 2);
  // Both hooks are copied along with a gizmo, so a hook that captures the original gizmo still
  // acts on the original when the copy calls it.
  std::function<void()> onCheckForSelectedAxis;
  std::function<void()> onDrawCustomGizmo;

  // ---- set by the scene ----
  std::vector<std::string> ignoreTargetsContains;
  bool isOnGetTarget = false;

  EditGizmo();
  // The initialiser list names its members by hand: a setting added to this class must be added
  // there too, or copies will silently carry its default.
  EditGizmo(const EditGizmo& other);

  // ---- state ----
  Engine::Transform* mainTargetRoot() const;
  Engine::Camera* myCamera() const { return myCamera_.get(); }
  bool isTransforming() const { return isTransforming_; }
  float totalScaleAmount() const { return totalScaleAmount_; }
  Engine::Quaternion totalRotationAmount() const { return totalRotationAmount_; }
  Engine::Vector3 pivotPoint() const { return pivotPoint_; }
  // Stores the point as given and leaves totalCenterPivotPoint_ alone. Handles that are already
  // built stay where they are until the next rebuild.
  void SetPivotPointValue(Engine::Vector3 point) { pivotPoint_ = point; }
  Engine::Vector3 totalCenterPivotPoint() const { return totalCenterPivotPoint_; }
  // Picking updates this between drags as well, so a value other than None does not mean that a
  // drag is running; ask isTransforming for that.
  Axis translatingAxis() const { return nearAxis_; }
  Axis translatingAxisPlane() const { return planeAxis_; }
  TransformType transformingType() const { return translatingType_; }
  bool hasTranslatingAxisPlane() const {
    // Names the three axes instead of testing against None, so any further Axis value also counts
    // as no plane.
    return planeAxis_ == Axis::X || planeAxis_ == Axis::Y || planeAxis_ == Axis::Z;
  }
  const AxisInfo& axisInfo() const { return axisInfo_; }
  // A reference to the live list: adding or removing a target while looping over it breaks the
  // loop, so copy the list first.
  const std::vector<Engine::Ref<Engine::Transform>>& targetRootsOrdered() const { return targetRootsOrdered_; }
  // The root's info, or null for a transform that is not a root.
  const TargetInfo* FindTargetInfo(const Engine::Transform* root) const;
  bool IsDescendantOfRoot(const Engine::Transform* transform) const;
  Engine::GameObject* GetSelectedTarget() const { return selectedTarget_.get(); }
  EditableObject* selectedEditObject() const { return selectedEditObject_.get(); }
  FurnitureEditor* owner() const { return owner_; }
  // A raw pointer, unlike the Ref links of this class: it is not cleared when the editor is
  // destroyed, so it must be reset or not used after that.
  void SetOwner(FurnitureEditor* editor) { owner_ = editor; }
  Engine::Event<> onTranslateStartEvent;
  Engine::Event<> onTranslateDoneEvent;

  // ---- modes (EditGizmo.cpp) ----
  TransformSpace GetProperTransformSpace() const {
    // A transform's scale applies along its own axes, so Scale gives Local even when space is
    // Global. Type All returns space unchanged.
    return transformType == TransformType::Scale ? TransformSpace::Local : space;
  }
  bool TransformTypeContains(TransformType type) const { return TransformTypeContains(transformType, type); }
  // The space passed on follows transformType, not mainType. If the user switches from Scale to
  // Move during a drag, a question about the dragged Scale is answered with the plain space
  // setting, not with a forced Local.
  bool TransformTypeContains(TransformType mainType, TransformType type) const {
    return ExtTransformType::TransformTypeContains(mainType, type, GetProperTransformSpace());
  }
  bool TranslatingTypeContains(TransformType type, bool checkIsTransforming = true) const;
  void SetTransformMove();
  void SetTransformRotate();
  void SetTransformScale();
  // The drop-down's option text: "Move", "Rotate", "Scale" or "All"; others change nothing.
  void SetTranslationMode(const std::string& optionText);

  // ---- targets and pivot (EditGizmoTargets.cpp) ----
  // addCommand is kept for callers; the history does not record selections.
  void AddTarget(Engine::Transform* target, bool addCommand = true);
  void RemoveTarget(Engine::Transform* target, bool addCommand = true);
  void ClearTargets(bool addCommand = true);
  void ClearAndAddTarget(Engine::Transform* target);
  void SetTarget(Engine::GameObject* object);
  void SetSelectedTarget(Engine::Transform* target);
  void GetTarget();
  bool CheckIgnoreTarget(const std::string& name) const;
  void SetPivotPoint();
  void SetPivotPointOffset(Engine::Vector3 offset);
  void ForceUpdatePivotPointOnChange();
  void SetAxisInfo();

  // ---- handles (EditGizmoHandles.cpp) ----
  float GetDistanceMultiplier() const;
  float GetHandleLength(TransformType type, Axis axis = Axis::None, bool multiplyDistanceMultiplier = true) const;
  AxisInfo GetAxisInfo() const;
  void SetLines();
  // The reference stays good as long as the gizmo, but the contents change with the next SetLines;
  // copy the points to keep them. The same goes for the four accessors below.
  const AxisVectors& handleLines() const { return handleLines_; }
  const AxisVectors& handlePlanes() const { return handlePlanes_; }
  const AxisVectors& handleTriangles() const { return handleTriangles_; }
  const AxisVectors& handleSquares() const { return handleSquares_; }
  const AxisVectors& circlesLines() const { return circlesLines_; }

  // ---- drawing (EditGizmoDrawing.cpp) ----
  static Engine::Material* lineMaterial();
  static Engine::Material* outlineMaterial();
  Engine::Color GetColor(TransformType type, Engine::Color normalColor, Engine::Color nearColor, bool setAlpha,
                         float alpha, bool forceUseNormal = false) const;
  // Passes setAlpha as false, so the 1 only fills the alpha parameter.
  Engine::Color GetColor(TransformType type, Engine::Color normalColor, Engine::Color nearColor,
                         bool forceUseNormal = false) const {
    return GetColor(type, normalColor, nearColor, false, 1, forceUseNormal);
  }
  // The type of the fourth argument picks between this overload and the one above: 0.5f sets the
  // alpha, true forces the normal colour. An int or a double converts equally well to bool and to
  // float, so such a call is ambiguous and does not compile.
  Engine::Color GetColor(TransformType type, Engine::Color normalColor, Engine::Color nearColor, float alpha,
                         bool forceUseNormal = false) const {
    return GetColor(type, normalColor, nearColor, true, alpha, forceUseNormal);
  }
  void DrawHandles() const;

  // ---- picking (EditGizmoPicking.cpp) ----
  void SetNearAxis();
  // The public picking calls take no ray, while the private NearestOnLines, NearestOnPlanes and
  // Decide take one, so that all handles of a frame can be tested against the same ray.
  void HandleNearestLines(TransformType type, const AxisVectors& handles, float minSelectedDistanceCheck);
  void HandleNearestPlanes(TransformType type, const AxisVectors& handles, float minSelectedDistanceCheck);
  void HandleNearest(TransformType type, float xClosestDistance, float yClosestDistance, float zClosestDistance,
                     float allClosestDistance, float minSelectedDistanceCheck);
  float ClosestDistanceFromMouseToLines(const std::vector<Engine::Vector3>& lines) const;
  float ClosestDistanceFromMouseToPlanes(const std::vector<Engine::Vector3>& planePoints) const;
  // When left out, planeAxis is None, the value for which hasTranslatingAxisPlane returns false.
  void SetTranslatingAxis(TransformType type, Axis axis, Axis planeAxis = Axis::None);
  void GetNearAxisDirection(Engine::Vector3& direction, Engine::Vector3& otherAxis1, Engine::Vector3& otherAxis2) const;

  // ---- dragging, undo, delete (EditGizmoDrag.cpp); text edits (EditGizmoText.cpp) ----
  void TransformSelected();
  void StartTranslateAxisPlane();
  // The collected amount's whole steps, the rest in remainder (never negative).
  static float CalculateSnapAmount(float snapValue, float currentAmount, float& remainder);
  void HandleUndoRedo();
  void DoUndo();
  void DoRedo();
  void DestorySelected();
  void EnterSelectedText(Engine::InputField* field);
  void ChangeSelectedText(Engine::InputField* field);
  void ExitSelectedText();
  void EnterSelectedTextFontSize(Engine::Slider* slider);
  void ChangeSelectedTextFontSize(Engine::Slider* slider);
  void ExitSelectedTextFontSize(Engine::Slider* slider);

  // Finds the camera on the same GameObject. Without one, OnPostRender draws nothing and
  // PointerRay returns its fixed fallback ray.
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  // The Ref lets ForgetDestroyedRoots notice a root that was destroyed elsewhere, which a plain
  // pointer could not show.
  struct RootEntry {
    Engine::Ref<Engine::Transform> root;
    TargetInfo info;
  };
  // Declared without its members, as this header only passes it by reference; its fields can
  // change without touching the users of the gizmo.
  struct Drag;

  Engine::Ray PointerRay() const;
  // Picking against one pointer ray, made once per frame.
  void NearestOnLines(TransformType type, const AxisVectors& handles, float limit, const Engine::Ray& ray);
  void NearestOnPlanes(TransformType type, const AxisVectors& handles, float limit, const Engine::Ray& ray);
  void Decide(TransformType type, float x, float y, float z, float all, float limit, const Engine::Ray& ray);
  void HandleKeys();
  void OnPostRender(Engine::Camera* camera) const;
  Engine::Routine ForceUpdatePivotPointAtEndOfFrame();
  // A coroutine, unlike the public overload without arguments. It takes the type by value, so a
  // later change of transformType does not reach a running drag through this parameter.
  Engine::Routine TransformSelected(TransformType transType);
  bool DragStep(Drag& drag);
  void MoveStep(Drag& drag, Engine::Vector3 delta, const EditableObject* putUpObject);
  void RotateStep(Drag& drag, Engine::Vector3 delta, Engine::Vector3 point);
  void ScaleStep(Drag& drag, Engine::Vector3 delta);
  void EndDrag();
  void ReplaceSelectedCollider() const;
  // Handles.
  void SetHandleLines();
  void SetHandlePlanes();
  void SetHandleTriangles();
  void SetHandleSquares();
  // Can be const because the rings go into the caller's lines; it also takes the axis data as an
  // argument and so is not tied to axisInfo_.
  void SetCircles(const AxisInfo& info, AxisVectors& lines) const;
  void AddCircle(Engine::Vector3 origin, Engine::Vector3 direction, float size, std::vector<Engine::Vector3>& lines,
                 bool depthTest) const;
  const std::vector<Engine::Vector2>& CircleSteps() const;
  // Targets.
  RootEntry* FindRoot(const Engine::Transform* root);
  void CollectDescendants(Engine::Transform* root);
  void ForgetDestroyedRoots();

  Engine::Ref<Engine::Camera> myCamera_;
  // While true, HandleKeys leaves translatingType_ alone. It has to become false when a drag ends,
  // or later mode switches would never reach translatingType_.
  bool isTransforming_ = false;
  float totalScaleAmount_ = 0;
  Engine::Quaternion totalRotationAmount_ = Engine::Quaternion::identity();
  Engine::Vector3 pivotPoint_;
  Engine::Vector3 totalCenterPivotPoint_;
  // LateUpdate refreshes this and the handle vectors only while there is a main root. Once the
  // last target is gone it no longer touches them, so check mainTargetRoot before relying on their
  // values.
  AxisInfo axisInfo_;
  Axis nearAxis_ = Axis::None;
  Axis planeAxis_ = Axis::None;
  TransformType translatingType_ = TransformType::Move;
  AxisVectors handleLines_, handlePlanes_, handleTriangles_, handleSquares_, circlesLines_;
  // Mutable so that the const CircleSteps can keep the table between calls; there is no lock, so
  // this relies on the main-thread rule.
  mutable std::vector<Engine::Vector2> circleSteps_;  // cos, sin per step of a ring
  // Holds the order that mainTargetRoot reads, while targetRoots_ holds the info of each root. A
  // root must enter and leave both together.
  std::vector<Engine::Ref<Engine::Transform>> targetRootsOrdered_;
  // Growing the vector or erasing an entry moves its elements, so a pointer to an entry or its
  // info is for immediate use and must not be kept across a change of targets.
  std::vector<RootEntry> targetRoots_;
  // Plain addresses that serve as lookup keys. They do not show whether a transform still exists,
  // so they must not be dereferenced.
  std::unordered_set<const Engine::Transform*> children_;
  std::vector<Engine::Transform*> childrenBuffer_;
  // Set by OnEnable and emptied by OnDisable, which stops the routine through StopAllCoroutines
  // and not through this handle.
  Engine::Coroutine pivotRoutine_;
  Engine::Ref<Engine::GameObject> selectedTarget_;
  Engine::Ref<EditableObject> selectedEditObject_;
  Engine::Ref<Engine::InputField> textInputField_;
  FurnitureEditor* owner_ = nullptr;  // stored only
  // 0 stands for no subscription; OnDisable writes it back after removing the listener.
  Engine::EventHandle postRenderListener_ = 0;
};

}  // namespace Plimora
