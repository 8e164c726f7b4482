/*
 * Gathers the children a group places, turns padding and alignment into offsets, and writes the
 * children's placement. Measuring stamps the group with the current rebuild serial, and the layout
 * passes compare that stamp to see whether they must measure first. Derived groups supply the
 * vertical measure and the placing along each axis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParts.h"
#include "engine/ui/UIRegistry.h"

namespace Engine {
namespace {

bool IgnoresLayout(const GameObject* go) {
  // One enabled ignorer that says yes is enough; disabled ones do not count.
  for (const UIPart& p : UIPartsOf(go))
    if (p.ignorer && p.enabled() && p.ignorer->ignoreLayout()) return true;
  return false;
}

}  // namespace

LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : UIBehaviour(other), padding_(other.padding_), childAlignment_(other.childAlignment_) {}

void LayoutGroup::SetLayoutHorizontal() {
  if (measuredIn_ != UIRegistry::Get().rebuildSerial) {
    // Measures both axes, because the horizontal measure sets the stamp and the vertical pass
    // would then skip its own.
    CalculateLayoutInputHorizontal();
    CalculateLayoutInputVertical();
  }
  SetLayoutAxis(0);
}

void LayoutGroup::SetLayoutVertical() {
  if (measuredIn_ != UIRegistry::Get().rebuildSerial) CalculateLayoutInputVertical();
  SetLayoutAxis(1);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  measuredIn_ = UIRegistry::Get().rebuildSerial;
  rectChildren_.clear();
  lastActive_.clear();
  for (Transform* child : transform()->children()) {
    if (!child->gameObject()->activeSelf()) continue;
    // Recorded before the ignore test, since CheckChildrenChanged compares against every active
    // child, ignoring ones included.
    lastActive_.push_back(child);
    auto* rt = RectTransform::Of(child);
    if (rt && !IgnoresLayout(rt->gameObject())) rectChildren_.push_back(rt);
  }
}

void LayoutGroup::CheckChildrenChanged() {
  if (!IsActive()) return;
  std::size_t i = 0;
  for (const Transform* child : transform()->children()) {
    if (!child->gameObject()->activeSelf()) continue;
    if (i >= lastActive_.size() || lastActive_[i] != child) return SetDirty();
    ++i;
  }
  // Catches children gone from the end: three recorded and two found leaves i at 2.
  if (i != lastActive_.size()) SetDirty();
}

void LayoutGroup::OnEnable() {
  UIRegistry::Get().AddLayoutGroup(this);
  SetDirty();
}

void LayoutGroup::OnDisable() {
  UIRegistry::Get().RemoveLayoutGroup(this);
  // Marks directly, as SetDirty does nothing once the group counts as inactive.
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::SetDirty() {
  if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(childAlignment_);
  // Column is the remainder, row the quotient: value 5 gives 1 across and 0.5 down.
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  return GetStartOffset(axis, requiredSpaceWithoutPadding, rectTransform()->rect().size()[axis]);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding, float available) const {
  const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
  const float surplus = available - required;
  // With 100 available, padding 10 on each side and content 40, the surplus is 40, so centred
  // content starts at 30. Oversized content makes the surplus negative.
  return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor) {
  if (!rect) return;
  SetChildAlongAxis(rect, axis, pos, rect->sizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor) {
  if (!rect) return;
  Vector2 sizeDelta = rect->sizeDelta();
  sizeDelta[axis] = size;
  Vector2 position = rect->anchoredPosition();
  const float pivot = rect->pivot()[axis];
  // Anchored y grows upwards, so distances from the top are negated: pos 10, size 20, pivot 0.5
  // and scale 1 give x 20 or y -20.
  position[axis] = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1 - pivot) * scaleFactor;
  rect->SetPlacement(Vector2::up(), Vector2::up(), sizeDelta, position);
}

}  // namespace Engine
