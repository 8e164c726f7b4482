/*
 * Keeps a value inside its range and mirrors it in the anchors of the fill and handle rects.
 * Setters and pointer alike end in Set, which clamps, drops a write that changes nothing, moves
 * the visuals and only then notifies. A pointer position becomes a 0 to 1 fraction in UpdateDrag,
 * and SetNormalizedValue turns that back into range units.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

float Slider::Clamp(float v) const {
  // The bounds are sorted first, so a range with min above max still clamps, as when a new min is
  // set before its max.
  v = Mathf::Clamp(v, Mathf::Min(min_, max_), Mathf::Max(min_, max_));
  return wholeNumbers_ ? Mathf::Round(v) : v;
}

void Slider::Set(float v, bool notify) {
  const float next = Clamp(v);
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
  // Set returns early when the value stays, yet its fraction may have moved: 5 in 0..10 sits at
  // 0.5, in 0..20 at 0.25.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(min_, max_)) return 0;
  return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(min_, max_, v)); }

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fill_.get()) {
    Vector2 lo = Vector2::zero(), hi = Vector2::one();
    if (reversed()) {
      lo[a] = 1 - n;
    } else {
      hi[a] = n;
    }
    fill->SetAnchorMin(lo);
    fill->SetAnchorMax(hi);
  }
  if (RectTransform* handle = handle_.get()) {
    Vector2 lo = Vector2::zero(), hi = Vector2::one();
    // Equal anchors pin the handle to one point along the axis, while across it the anchors span
    // the whole parent.
    lo[a] = hi[a] = reversed() ? 1 - n : n;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  // Along the rect the handle moves in, else the fill's, else the slider's own.
  const RectTransform* area = rectTransform();
  if (handle_ && RectTransform::Of(handle_->parent())) {
    area = static_cast<RectTransform*>(handle_->parent());
  } else if (fill_ && RectTransform::Of(fill_->parent())) {
    area = static_cast<RectTransform*>(fill_->parent());
  }
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, local)) return;
  const Rect r = area->rect();
  const int a = axis();
  // Guards the division below against an area with no extent.
  if (r.size()[a] <= 0) return;
  const float t = Mathf::Clamp01((local[a] - r.min()[a]) / r.size()[a]);
  SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left) UpdateDrag(eventData);
}

}  // namespace Engine
