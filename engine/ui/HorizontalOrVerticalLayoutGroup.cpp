/*
 * Computes and applies the layout shared by rows and columns. CalcAlongAxis gathers the children's
 * sizes for an axis, keeps them in sizes_ and reports the group's totals; SetChildrenAlongAxis
 * later reads both to place the children. Sizes add up along the main axis, while across it the
 * largest child decides. Both methods must be given the same isVertical, or the totals would not
 * match the placement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child,
                                                                                           int axis) const {
  ChildSizes s;
  if (!control_[axis]) {
    // A child whose size isn't controlled has its own size as both min and preferred, so it can't
    // be squeezed.
    s.min = s.preferred = child->sizeDelta()[axis];
    s.flexible = 0;
  } else {
    const LayoutUtility::LayoutSizes sizes = LayoutUtility::GetSizes(child, axis);
    s.min = sizes.min, s.preferred = sizes.preferred, s.flexible = sizes.flexible;
  }
  // This applies to uncontrolled children too: their share of the room grows, though they don't.
  if (forceExpand_[axis]) s.flexible = Mathf::Max(s.flexible, 1.0f);
  return s;
}

const std::vector<HorizontalOrVerticalLayoutGroup::ChildSizes>& HorizontalOrVerticalLayoutGroup::SizesFor(int axis) {
  auto& sizes = sizes_[axis];
  // Only the number of children is compared, so the sizes are as fresh as the last CalcAlongAxis
  // for this axis.
  if (sizes.size() != rectChildren().size()) {
    sizes.clear();
    for (const RectTransform* child : rectChildren()) sizes.push_back(GetChildSizes(child, axis));
  }
  return sizes;
}

float HorizontalOrVerticalLayoutGroup::ScaleOf(const RectTransform* child, int axis) const {
  return useScale_[axis] ? child->localScale()[axis] : 1.0f;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float pad = axis == 0 ? padding().horizontal() : padding().vertical();
  float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
  // True for the cross axis: a row on axis 1 or a column on axis 0.
  const bool alongOtherAxis = isVertical != (axis == 1);
  auto& sizes = sizes_[axis];
  sizes.clear();
  for (const RectTransform* child : rectChildren()) {
    sizes.push_back(GetChildSizes(child, axis));
    // The scale goes into a copy; the kept sizes stay unscaled because SetChildrenAlongAxis
    // applies the scale itself.
    ChildSizes s = sizes.back();
    const float scale = ScaleOf(child, axis);
    s.min *= scale, s.preferred *= scale, s.flexible *= scale;
    if (alongOtherAxis) {
      totalMin = Mathf::Max(s.min + pad, totalMin);
      totalPreferred = Mathf::Max(s.preferred + pad, totalPreferred);
      totalFlexible = Mathf::Max(s.flexible, totalFlexible);
    } else {
      totalMin += s.min + spacing_;
      totalPreferred += s.preferred + spacing_;
      totalFlexible += s.flexible;
    }
  }
  // The loop added a spacing after each child, one more than there are gaps. An empty group added
  // none.
  if (!alongOtherAxis && !rectChildren().empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  totalPreferred = Mathf::Max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = rectTransform()->rect().size()[axis];
  const float alignment = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical != (axis == 1);
  const float pad = axis == 0 ? padding().horizontal() : padding().vertical();
  const float innerSize = size - pad;
  auto place = [&](RectTransform* child, float pos, float childSize, float scale) {
    if (control_[axis]) {
      SetChildAlongAxis(child, axis, pos, childSize, scale);
    } else {
      // Places the unchanged child inside its share by the alignment: a child of 40 in 100,
      // centred, moves by 30.
      const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
      SetChildAlongAxis(child, axis, pos + offsetInCell, scale);
    }
  };
  const std::vector<ChildSizes>& sizes = SizesFor(axis);
  const auto& children = rectChildren();
  if (alongOtherAxis) {
    for (std::size_t i = 0; i < children.size(); ++i) {
      RectTransform* child = children[i];
      const ChildSizes& s = sizes[i];
      const float scale = ScaleOf(child, axis);
      // Fills the inner size, but not below the child's min, nor above its preferred size unless
      // it is flexible.
      const float required = Mathf::Clamp(innerSize, s.min, s.flexible > 0 ? size : s.preferred);
      place(child, GetStartOffset(axis, required * scale, size), required, scale);
    }
    return;
  }
  float pos = axis == 0 ? padding().left : padding().top;
  float flexibleMultiplier = 0;
  // The totals include the padding, so they are compared with the group's full size.
  const float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    if (GetTotalFlexibleSize(axis) == 0) {
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - pad, size);
    } else if (GetTotalFlexibleSize(axis) > 0) {
      // Surplus per unit of flexible size: 400 wide with 160 preferred and 1 flexible gives 240 to
      // that child.
      flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  float minMaxLerp = 0;
  // How far children grow from min towards preferred: totals of 100 and 300 in a size of 200 give
  // 0.5. The test avoids dividing by zero; below the total min the factor is 0 and the children
  // overflow.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform* child = children[i];
    const ChildSizes& s = sizes[i];
    const float scale = ScaleOf(child, axis);
    const float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
    place(child, pos, childSize, scale);
    pos += childSize * scale + spacing_;
  }
}

}  // namespace Engine
