/*
 * Requests a layout rebuild when a setting changes, and sizes the rect when the layout calls back
 * for each axis.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::Set(int axis, FitMode mode) {
  if (fit_[axis] == mode) return;
  fit_[axis] = mode;
  SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
  // An unconstrained axis is left alone, so its size still comes from the anchors.
  if (fit_[axis] == FitMode::Unconstrained) return;
  RectTransform* rt = rectTransform();
  const float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                    : LayoutUtility::GetPreferredSize(rt, axis);
  // The cast relies on axis 0 being horizontal and 1 vertical, as in fit_.
  rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void ContentSizeFitter::SetDirty() {
  if (gameObject()->activeInHierarchy()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace Engine
