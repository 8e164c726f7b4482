// RectTransform: the Transform of a UI element: a rectangle placed relative to its parent's rectangle
// by anchors (fractions of the parent rect), a pivot (fraction of its own rect), the anchored position
// (pivot relative to the anchor reference point) and sizeDelta (size beyond the anchors' span). The
// anchored values are kept when the parent rect changes or the object is re-parented without keeping
// its world position; moving it through the Transform interface updates them. One per GameObject,
// owned with it; main thread only.
//
//   auto* rt = panel->AddComponent<Engine::RectTransform>();   // replaces the plain Transform
//   rt->SetAnchorMin({0, 1}); rt->SetAnchorMax({0, 1}); rt->SetPivot({0, 1});
//   rt->SetSizeDelta({200, 80}); rt->SetAnchoredPosition({10, -10});   // 10 in from the top left
#pragma once

#include <array>
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIParts.h"

namespace Engine {

// Final: UI walks tell a RectTransform from a plain Transform by its exact type (see Of).
class RectTransform final : public Transform {
 public:
  enum class Edge { Left, Right, Top, Bottom };
  enum class Axis { Horizontal, Vertical };

  RectTransform() = default;
  // A copy keeps the placement; it has no parent or children yet, so it is counted nowhere.
  RectTransform(const RectTransform& other);
  ~RectTransform() override;

  // The transform as a RectTransform, or null; cheaper than a dynamic_cast on big trees.
  static RectTransform* Of(Transform* t) {
    return t && typeid(*t) == typeid(RectTransform) ? static_cast<RectTransform*>(t) : nullptr;
  }
  static const RectTransform* Of(const Transform* t) { return Of(const_cast<Transform*>(t)); }

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 anchoredPosition() const;
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  // The lower left and upper right corners relative to the anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // All four at once, with one round of change notifications (what layout controllers use).
  void SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 anchoredPosition);

  // The rectangle in local space: its position is the lower left corner relative to the pivot.
  Rect rect() const;
  // Lower left, upper left, upper right, lower right; in world space (screen pixels on a screen-space
  // canvas) or in local space.
  void GetWorldCorners(std::array<Vector3, 4>& corners) const;
  void GetLocalCorners(std::array<Vector3, 4>& corners) const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Brings the stored positions of this rect and its ancestors up to date (after an Instantiate).
  void ForceUpdateRectTransforms() const;
  // The same for this rect alone, its ancestors taken as they are; walks down a tree call it level
  // by level and pass each parent's rect along.
  void UpdateFromParent() { Sync(ParentRect()); }
  void UpdateFromParent(const Rect& parentRect) { Sync(parentRect); }
  Rect RectIn(const Rect& parentRect) const;

 protected:
  void OnParentChanged() override;
  void OnLinked() override;

 private:
  friend const std::vector<UIPart>& UIPartsOf(const GameObject* go);
  Rect ParentRect() const;
  Vector2 AnchorReference() const { return ReferenceIn(ParentRect()); }
  Vector2 ReferenceIn(const Rect& parentRect) const;
  bool Stretches() const { return anchorMin_.x != anchorMax_.x || anchorMin_.y != anchorMax_.y; }
  // Reconciles the stored anchored position with the Transform's local position.
  void Sync() { Sync(ParentRect()); }
  void Sync(const Rect& parentRect);
  void Push(Vector2 reference);
  // After a change of anchors, pivot or size: size notifications, then the children follow. Only
  // children whose place or size depends on this rect follow, unless `everyChild` (a new pivot).
  void RectChanged(bool everyChild = false);
  void NotifyDimensions();
  static void NotifyChildrenChanged(Transform* parent);
  // A child depends on its parent's rect when it stretches, or when its anchor reference point is not
  // the parent's pivot: only then does a new parent size move it. The parent keeps the number of
  // such children, so that a container of pivot-anchored children (a log, a list) resizes without
  // visiting each of them.
  bool DependsOn(const RectTransform& parent) const;
  int DependentChildren();
  // Joins or leaves the parent's count after a change of parent, anchors or pivot.
  void Recount();

  int dependentChildren_ = -1;  // -1: not counted yet
  Ref<RectTransform> countedIn_;  // the parent whose count includes this rect

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  Vector2 anchored_;
  Vector3 writtenLocal_;  // the local position last derived from or written to anchored_
  Vector2 writtenRef_;    // the anchor reference point it was derived with
  Vector2 lastSize_{100, 100};
  Ref<Transform> lastParent_;
  std::vector<UIPart> uiParts_;  // a cache; a copy's components have other ids and refill it
};

}  // namespace Engine
