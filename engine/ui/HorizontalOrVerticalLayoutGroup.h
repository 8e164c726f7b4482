// HorizontalOrVerticalLayoutGroup: lays the children out in one row or column with spacing between
// them. Along the main axis each child gets a size between its min and preferred size (as far as
// the group's size allows) plus a share of any surplus by its flexible size; across it, it fills the
// group's inner size up to what it allows. With childControl off, a child keeps its own size (only
// its position is set); childForceExpand makes every child at least 1 flexible. Owned by its
// GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { Set(spacing_, spacing); }
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandWidth(bool on) { Set(forceExpand_[0], on); }
  void SetChildForceExpandHeight(bool on) { Set(forceExpand_[1], on); }
  bool childControlWidth() const { return control_[0]; }
  bool childControlHeight() const { return control_[1]; }
  void SetChildControlWidth(bool on) { Set(control_[0], on); }
  void SetChildControlHeight(bool on) { Set(control_[1], on); }
  bool childScaleWidth() const { return useScale_[0]; }
  bool childScaleHeight() const { return useScale_[1]; }
  void SetChildScaleWidth(bool on) { Set(useScale_[0], on); }
  void SetChildScaleHeight(bool on) { Set(useScale_[1], on); }

 protected:
  HorizontalOrVerticalLayoutGroup() = default;
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other)
      : LayoutGroup(other),
        spacing_(other.spacing_),
        forceExpand_{other.forceExpand_[0], other.forceExpand_[1]},
        control_{other.control_[0], other.control_[1]},
        useScale_{other.useScale_[0], other.useScale_[1]} {}

  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  struct ChildSizes {
    float min, preferred, flexible;
  };
  ChildSizes GetChildSizes(const RectTransform* child, int axis) const;
  // What CalcAlongAxis found, for SetChildrenAlongAxis of the same rebuild.
  const std::vector<ChildSizes>& SizesFor(int axis);
  float ScaleOf(const RectTransform* child, int axis) const;

  float spacing_ = 0;
  bool forceExpand_[2] = {true, true};
  bool control_[2] = {true, true};
  bool useScale_[2] = {false, false};
  std::vector<ChildSizes> sizes_[2];
};

}  // namespace Engine
