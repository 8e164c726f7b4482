// LayoutGroup: the base of the components that place their children (the active ones that do not
// ignore layout, in sibling order) inside their own rect, less padding, aligned by childAlignment.
// A group is a layout element too: its sizes are what its children need. Children it places get top
// left anchors. Owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutTypes.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
 public:
  RectOffset padding() const { return padding_; }
  void SetPadding(RectOffset padding) { Set(padding_, padding); }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment) { Set(childAlignment_, alignment); }

  // The children the group places, as found by its last layout pass.
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return totalMin_.x; }
  float preferredWidth() const override { return totalPreferred_.x; }
  float flexibleWidth() const override { return totalFlexible_.x; }
  float minHeight() const override { return totalMin_.y; }
  float preferredHeight() const override { return totalPreferred_.y; }
  float flexibleHeight() const override { return totalFlexible_.y; }
  int layoutPriority() const override { return 0; }
  // A group reached by a rebuild that did not measure it (below a controller that is no layout
  // element) measures itself first.
  void SetLayoutHorizontal() final;
  void SetLayoutVertical() final;

  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { SetDirty(); }
  void OnTransformChildrenChanged() override { SetDirty(); }
  // Marks the layout when the set of active children differs from the last layout's.
  void CheckChildrenChanged();

 protected:
  LayoutGroup() = default;
  // Settings only; what a layout pass found belongs to the original.
  LayoutGroup(const LayoutGroup& other);

  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }
  void SetDirty();
  virtual void SetLayoutAxis(int axis) = 0;

  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
  float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
  // Where content of this size starts along the axis, padding and alignment applied.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // The same for a known size of the group along the axis.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding, float available) const;
  float GetAlignmentOnAxis(int axis) const;
  // Place a child `pos` from the left (axis 0) or top (axis 1) edge; with a size, set it too.
  void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor = 1);
  void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor);

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  std::vector<RectTransform*> rectChildren_;  // valid within one rebuild
  std::vector<const Transform*> lastActive_;  // compared, never followed
  Vector2 totalMin_, totalPreferred_, totalFlexible_;
  unsigned measuredIn_ = 0;  // the rebuild that last measured it
};

}  // namespace Engine
