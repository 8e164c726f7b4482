/*
 * Keeps two descriptions of a UI element's place in step: the anchored values and the Transform's
 * local position. Sync compares the local position and anchor reference with those last written,
 * then either re-derives the anchored position or pushes it back out. The setters end in
 * SetPlacement or SetPivot, which sync first, store, push, and let RectChanged notify components
 * and carry the change down to the children. A lazily made count of dependent children lets a
 * resize skip that walk when nothing would move.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {
namespace {

Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

// Collected first: a listener may add or remove components.
template <class Fn>
void ForEachUIBehaviour(const GameObject* go, Fn&& fn) {
  // Held as Refs so that a component destroyed by an earlier listener reads as null and is
  // skipped. At most 16 are told.
  Ref<UIBehaviour> targets[16];
  int n = 0;
  for (const UIPart& p : UIPartsOf(go))
    if (p.ui && n < 16) targets[n++] = p.ui;
  for (int i = 0; i < n; ++i)
    if (UIBehaviour* u = targets[i].get()) fn(*u);
}

}  // namespace

// writtenLocal_ and writtenRef_ come along, so under a new parent the copy's first Sync sees a
// changed reference, not an outside move, and keeps the anchored position.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      anchored_(other.anchored_),
      writtenLocal_(other.writtenLocal_),
      writtenRef_(other.writtenRef_),
      lastSize_(other.lastSize_),
      lastParent_(other.lastParent_),
      uiParts_(other.uiParts_) {}

RectTransform::~RectTransform() {
  // A count of -1 (not made) or 0 must not be lowered, or it would be mistaken for another state.
  if (RectTransform* counted = countedIn_.get(); counted && counted->dependentChildren_ > 0)
    --counted->dependentChildren_;
}

// ---- Placement -------------------------------------------------------------------------------

Rect RectTransform::ParentRect() const {
  // Without a RectTransform parent the anchors span nothing, so the size is just sizeDelta.
  const auto* p = RectTransform::Of(parent());
  return p ? p->rect() : Rect();
}

// Only stretched anchors make the size depend on the parent's.
Rect RectTransform::rect() const { return RectIn(Stretches() ? ParentRect() : Rect()); }

Rect RectTransform::RectIn(const Rect& parentRect) const {
  // Under a 1000x800 parent, anchors 0 to 1 with sizeDelta (-40, -20) give 960x780; a centred
  // pivot then puts the lower left corner at (-480, -390).
  const Vector2 size = Vector2::Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::ReferenceIn(const Rect& p) const {
  // The pivot picks the point between the anchors: x anchors 0.25 and 0.75 with pivot 0.5 give the
  // middle of the parent.
  return p.min() + Vector2::Scale(p.size(), Lerp2(anchorMin_, anchorMax_, pivot_));
}

void RectTransform::Sync(const Rect& parentRect) {
  const Vector3 local = localPosition();
  const Vector2 ref = ReferenceIn(parentRect);
  // An outside move is checked first: if both the position and the reference changed, as when
  // re-parenting with the world position kept, the position wins and the anchored value is
  // re-derived.
  if (local != writtenLocal_) {
    anchored_ = {local.x - ref.x, local.y - ref.y};
    writtenLocal_ = local;
    writtenRef_ = ref;
  } else if (ref != writtenRef_) {
    Push(ref);
  }
}

void RectTransform::Push(Vector2 reference) {
  Vector3 local = localPosition();
  local.x = reference.x + anchored_.x;
  local.y = reference.y + anchored_.y;
  // Recorded before the Transform is written, so a Sync reached from that write would not take it
  // for an outside move.
  writtenRef_ = reference;
  writtenLocal_ = local;
  if (local != localPosition()) SetLocalPosition(local);
}

void RectTransform::ForceUpdateRectTransforms() const {
  std::vector<RectTransform*> chain;
  for (Transform* t = const_cast<RectTransform*>(this); t; t = t->parent())
    if (auto* rt = RectTransform::Of(t)) chain.push_back(rt);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

Vector2 RectTransform::anchoredPosition() const {
  // Reading heals a position that went stale under a new parent (copies made by Instantiate).
  const_cast<RectTransform*>(this)->Sync();
  return anchored_;
}

// ---- Setters ---------------------------------------------------------------------------------

void RectTransform::SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 anchoredPosition) {
  // Takes in any move made through the Transform, so the comparison below sees the current
  // anchored position.
  Sync();
  if (anchorMin == anchorMin_ && anchorMax == anchorMax_ && sizeDelta == sizeDelta_ && anchoredPosition == anchored_)
    return;
  // A change of anchoredPosition alone leaves the rect the same in local space, so neither
  // listeners nor children need to hear of it.
  const bool rectMoved = anchorMin != anchorMin_ || anchorMax != anchorMax_ || sizeDelta != sizeDelta_;
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  sizeDelta_ = sizeDelta;
  anchored_ = anchoredPosition;
  Push(AnchorReference());
  if (rectMoved) {
    Recount();
    RectChanged();
  }
}

void RectTransform::SetAnchorMin(Vector2 v) { SetPlacement(v, anchorMax_, sizeDelta_, anchoredPosition()); }
void RectTransform::SetAnchorMax(Vector2 v) { SetPlacement(anchorMin_, v, sizeDelta_, anchoredPosition()); }
void RectTransform::SetSizeDelta(Vector2 v) { SetPlacement(anchorMin_, anchorMax_, v, anchoredPosition()); }
void RectTransform::SetAnchoredPosition(Vector2 v) { SetPlacement(anchorMin_, anchorMax_, sizeDelta_, v); }

// The anchored position is kept: with unstretched anchors the pivot point stays put and the rect
// shifts around it.
void RectTransform::SetPivot(Vector2 v) {
  Sync();
  if (v == pivot_) return;
  pivot_ = v;
  Push(AnchorReference());
  Recount();
  dependentChildren_ = -1;  // the pivot is what the children's dependence is measured against
  // Even at the same size a new pivot shifts the rect in local space, and with it the children's
  // reference points.
  RectChanged(true);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  // offsetMin() syncs, so anchored_ is current when read below. The upper right corner stays:
  // moving the lower left by 10 with pivot 0.5 takes 10 off the size and adds 5 to the position.
  const Vector2 offset = v - offsetMin();
  SetPlacement(anchorMin_, anchorMax_, sizeDelta_ - offset,
               anchored_ + Vector2::Scale(offset, Vector2::one() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offset = v - offsetMax();
  SetPlacement(anchorMin_, anchorMax_, sizeDelta_ + offset, anchored_ + Vector2::Scale(offset, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  Vector2 delta = sizeDelta_;
  // Takes off what the anchors already span: 300 wide on half of a 1000 wide parent needs a delta
  // of -200.
  delta[i] = size - ParentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  Vector2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_, pos = anchoredPosition();
  // Both anchors go to the chosen edge on this axis alone, so size becomes the full extent; the
  // other axis keeps its placement.
  min[axis] = max[axis] = end ? 1.0f : 0.0f;
  delta[axis] = size;
  // Inset 5 from the right with size 100 and pivot 0.5 gives -5 - 50 = -55.
  pos[axis] = end ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
  SetPlacement(min, max, delta, pos);
}

// ---- Corners -----------------------------------------------------------------------------------

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
  const Rect r = rect();
  corners = {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
             Vector3(r.xMax(), r.yMin(), 0)};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
  ForceUpdateRectTransforms();
  GetLocalCorners(corners);
  const Matrix4x4 m = localToWorldMatrix();
  for (Vector3& c : corners) c = m.MultiplyPoint3x4(c);
}

// ---- Notifications -----------------------------------------------------------------------------

void RectTransform::NotifyDimensions() {
  if (gameObject()) ForEachUIBehaviour(gameObject(), [](UIBehaviour& ui) { ui.OnRectTransformDimensionsChange(); });
}

void RectTransform::RectChanged(bool everyChild) {
  const Vector2 size = rect().size();
  if (size != lastSize_) {
    // Stored before notifying, so a listener that resizes this rect again is compared with the new
    // size.
    lastSize_ = size;
    NotifyDimensions();
  }
  if (!everyChild && DependentChildren() == 0) return;
  // Read after the notifications, since a listener may have changed the rect, and shared by all
  // children in the loop.
  const Rect own = rect();
  for (Transform* child : children()) {
    auto* c = RectTransform::Of(child);
    if (!c) continue;
    c->Sync(own);
    // A child that doesn't stretch keeps its size, so its own children have nothing to follow.
    if (c->Stretches()) c->RectChanged();
  }
}

bool RectTransform::DependsOn(const RectTransform& parent) const {
  // The parent's pivot is its local origin whatever its size. With parent pivot y 1, an anchor at
  // y 1 gives -h + h = 0, while one at y 0 gives -h and moves with the height.
  return Stretches() || Lerp2(anchorMin_, anchorMax_, pivot_) != parent.pivot_;
}

int RectTransform::DependentChildren() {
  if (dependentChildren_ < 0) {
    dependentChildren_ = 0;
    for (Transform* child : children()) {
      RectTransform* c = RectTransform::Of(child);
      if (!c) continue;
      const bool depends = c->DependsOn(*this);
      c->countedIn_ = depends ? this : nullptr;
      dependentChildren_ += depends ? 1 : 0;
    }
  }
  return dependentChildren_;
}

void RectTransform::Recount() {
  RectTransform* p = RectTransform::Of(parent());
  // A parent that has not counted yet is left alone; its later count will find this child.
  RectTransform* want = p && p->dependentChildren_ >= 0 && DependsOn(*p) ? p : nullptr;
  RectTransform* counted = countedIn_.get();
  if (counted == want) return;
  if (counted && counted->dependentChildren_ > 0) --counted->dependentChildren_;
  countedIn_ = want;
  if (want) ++want->dependentChildren_;
}

void RectTransform::OnLinked() {
  Recount();
  Sync();
}

void RectTransform::NotifyChildrenChanged(Transform* parent) {
  if (parent && parent->gameObject())
    ForEachUIBehaviour(parent->gameObject(), [](UIBehaviour& ui) { ui.OnTransformChildrenChanged(); });
}

void RectTransform::OnParentChanged() {
  Sync();
  // parent() is already the new one here, so the old parent comes from lastParent_.
  Transform* previous = lastParent_.get();
  if (previous != parent()) NotifyChildrenChanged(previous);
  NotifyChildrenChanged(parent());
  lastParent_ = parent();
  Recount();
  if (gameObject()) ForEachUIBehaviour(gameObject(), [](UIBehaviour& ui) { ui.OnTransformParentChanged(); });
  // Under a parent of another size a stretched rect has a new size, which must reach listeners and
  // children.
  RectChanged();
}

}  // namespace Engine
