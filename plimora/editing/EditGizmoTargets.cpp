// EditGizmo: the target roots, the selected object, click selection and the pivot.
#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/MultiLineRenderer.h"
#include "engine/ui/InputField.h"
#include "plimora/editing/EditGizmo.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/editing/ExtTransform.h"
#include "plimora/editing/Geometry.h"

namespace Plimora {
namespace {

// The lambda takes an unsigned char because tolower is undefined for negative values, which a
// plain char may hold for non-ASCII text.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

// The pointer leads into targetRoots_, so it must not be kept across a call that adds or removes
// roots.
EditGizmo::RootEntry* EditGizmo::FindRoot(const Engine::Transform* root) {
  for (RootEntry& entry : targetRoots_)
    if (entry.root.get() == root) return &entry;
  return nullptr;
}

const TargetInfo* EditGizmo::FindTargetInfo(const Engine::Transform* root) const {
  for (const RootEntry& entry : targetRoots_)
    if (entry.root.get() == root) return &entry.info;
  return nullptr;
}

// Answers from children_, which is filled when a root is added, and does not walk the hierarchy.
bool EditGizmo::IsDescendantOfRoot(const Engine::Transform* transform) const { return children_.count(transform) > 0; }

// Appends to childrenBuffer_, parents before their children, without the root itself. The caller
// clears the buffer first.
void EditGizmo::CollectDescendants(Engine::Transform* root) {
  for (Engine::Transform* child : root->children()) {
    childrenBuffer_.push_back(child);
    CollectDescendants(child);
  }
}

// Both lists are pruned together, since they must name the same roots.
void EditGizmo::ForgetDestroyedRoots() {
  std::erase_if(targetRoots_, [](const RootEntry& entry) { return !entry.root; });
  std::erase_if(targetRootsOrdered_, [](const Engine::Ref<Engine::Transform>& root) { return !root; });
}

// Keeps the rule that no root lies beneath another, so that nothing is transformed twice. A target
// that is already a root or lies under one is ignored. Adding a parent absorbs the roots below it:
// with Side as a root, adding Wall drops Side from both lists and records it in children_.
void EditGizmo::AddTarget(Engine::Transform* target, bool /*addCommand*/) {
  if (!target || FindRoot(target) || IsDescendantOfRoot(target)) return;
  targetRoots_.push_back({target, {}});
  targetRootsOrdered_.emplace_back(target);
  childrenBuffer_.clear();
  CollectDescendants(target);
  for (Engine::Transform* child : childrenBuffer_) {
    children_.insert(child);
    if (FindRoot(child)) {
      std::erase_if(targetRoots_, [child](const RootEntry& entry) { return entry.root.get() == child; });
      std::erase_if(targetRootsOrdered_, [child](const Engine::Ref<Engine::Transform>& r) { return r.get() == child; });
    }
  }
  // Comes after both lists are up to date, because the pivot is worked out from the roots in them.
  SetPivotPoint();
}

void EditGizmo::RemoveTarget(Engine::Transform* target, bool /*addCommand*/) {
  if (!target || !FindRoot(target)) return;
  std::erase_if(targetRoots_, [target](const RootEntry& entry) { return entry.root.get() == target; });
  std::erase_if(targetRootsOrdered_, [target](const Engine::Ref<Engine::Transform>& r) { return r.get() == target; });
  childrenBuffer_.clear();
  CollectDescendants(target);
  // Lets these objects be added as roots of their own again. No other root can need them, as roots
  // do not nest.
  for (Engine::Transform* child : childrenBuffer_) children_.erase(child);
  SetPivotPoint();
}

// Leaves pivotPoint_ at its last value until a new target is added.
void EditGizmo::ClearTargets(bool /*addCommand*/) {
  targetRoots_.clear();
  targetRootsOrdered_.clear();
  children_.clear();
}

// Clearing first matters: otherwise a target below a current root would be refused. A null target
// leaves the set empty.
void EditGizmo::ClearAndAddTarget(Engine::Transform* target) {
  ClearTargets();
  AddTarget(target);
}

// Swaps only the selected object among the roots; others that were added stay. Null ends the
// selection.
void EditGizmo::SetTarget(Engine::GameObject* object) {
  if (selectedTarget_) RemoveTarget(selectedTarget_->transform());
  selectedTarget_ = object;
  if (!object) return;
  selectedEditObject_ = object->GetComponent<EditableObject>();
  AddTarget(object->transform());
}

// Unlike SetTarget, this keeps the earlier selection among the roots, and null clears all of them.
void EditGizmo::SetSelectedTarget(Engine::Transform* target) {
  if (!target) {
    ClearTargets();
    selectedTarget_ = nullptr;
    return;
  }
  // A piece of a poly-line stands for the whole line.
  if (Engine::Transform* parent = target->parent();
      parent && parent->gameObject()->GetComponent<Engine::MultiLineRenderer>())
    target = parent;
  AddTarget(target);
  selectedTarget_ = target->gameObject();
}

// True if the name contains one of the listed parts in any case: "grid" matches "GridHelper".
bool EditGizmo::CheckIgnoreTarget(const std::string& name) const {
  const std::string lowered = Lower(name);
  return std::any_of(ignoreTargetsContains.begin(), ignoreTargetsContains.end(),
                     [&](const std::string& part) { return lowered.find(Lower(part)) != std::string::npos; });
}

void EditGizmo::GetTarget() {
  using Engine::Input;
  // Acts on the release of the left button only. Clicks are left alone while a text is being
  // edited or the pointer is on a handle, so that using a handle does not change the targets.
  if (!isOnGetTarget || textInputField_ || nearAxis_ != Axis::None || !Input::GetMouseButtonUp(0)) return;
  const bool adding = Input::GetKey(AddSelection);
  const bool removing = Input::GetKey(RemoveSelection);
  selectedTarget_ = nullptr;  // a click changes the target set only
  Engine::RaycastHit hit;
  if (!Engine::Physics::Raycast(PointerRay(), hit, Engine::Mathf::Infinity, selectionMask)) {
    if (!adding && !removing) ClearTargets();
    return;
  }
  Engine::Transform* picked = hit.transform();
  // Tests the object that was hit, before a wall mesh is swapped for its wall. An ignored object
  // counts as a miss.
  if (CheckIgnoreTarget(picked->gameObject()->name())) {
    if (!adding && !removing) ClearTargets();
    return;
  }
  // A wall's mesh sits two levels below the wall object.
  if (picked->gameObject()->name() == "wallMesh" && picked->parent() && picked->parent()->parent())
    picked = picked->parent()->parent();
  // Adding wins when both modifiers are held.
  if (adding)
    AddTarget(picked);
  else if (removing)
    RemoveTarget(picked);
  else
    ClearAndAddTarget(picked);
}

// Does nothing without a main root, so the old pivot remains. In Pivot mode it is the main root's
// position. Otherwise each root's centre is stored, and the pivot is their mean for
// CenterType::All or the main root's own centre: centres at x = 0 and x = 4 give a mean of 2.
void EditGizmo::SetPivotPoint() {
  Engine::Transform* main = mainTargetRoot();
  if (!main) return;
  if (pivot == TransformPivot::Pivot) {
    pivotPoint_ = main->position();
    return;
  }
  Engine::Vector3 sum = Engine::Vector3::zero();
  int counted = 0;
  for (RootEntry& entry : targetRoots_) {
    if (!entry.root) continue;
    entry.info.centerPivotPoint = ExtTransform::GetCenter(*entry.root, centerType);
    sum += entry.info.centerPivotPoint;
    ++counted;
  }
  totalCenterPivotPoint_ = counted ? sum / static_cast<float>(counted) : Engine::Vector3::zero();
  if (centerType == CenterType::All)
    pivotPoint_ = totalCenterPivotPoint_;
  else
    pivotPoint_ = FindRoot(main)->info.centerPivotPoint;
}

// Moves both points along without measuring the roots again; the centres stored per root stay as
// they are.
void EditGizmo::SetPivotPointOffset(Engine::Vector3 offset) {
  pivotPoint_ += offset;
  totalCenterPivotPoint_ += offset;
}

void EditGizmo::ForceUpdatePivotPointOnChange() {
  if (!forceUpdatePivotPointOnChange || !mainTargetRoot() || isTransforming_) return;
  // One call to SetPivotPoint covers all roots, so it runs at most once here. The loop still goes
  // on, to record every root's position for the next comparison.
  bool recomputed = false;
  for (RootEntry& entry : targetRoots_) {
    if (!entry.root) continue;
    const Engine::Vector3 now = entry.root->position();
    // A previous position of zero is taken as not recorded yet, so a newly added root does not
    // count as moved.
    if (!recomputed && !ExtVector3::Equal(entry.info.previousPosition, Engine::Vector3::zero()) &&
        !ExtVector3::Equal(entry.info.previousPosition, now)) {
      SetPivotPoint();
      recomputed = true;
    }
    entry.info.previousPosition = now;
  }
}

// Uses pivotPoint_ as it stands, so the pivot has to be brought up to date first.
void EditGizmo::SetAxisInfo() {
  if (Engine::Transform* main = mainTargetRoot()) axisInfo_.Set(main, pivotPoint_, GetProperTransformSpace());
}

}  // namespace Plimora
