#include "engine/ui/Scrollbar.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

float Scrollbar::value() const {
  if (steps_ <= 1) return value_;
  return Mathf::Round(value_ * (steps_ - 1)) / (steps_ - 1);
}

void Scrollbar::Set(float v, bool notify) {
  const float before = value();
  value_ = Mathf::Clamp01(v);
  if (value() == before) return;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value());
}

void Scrollbar::SetSize(float s) {
  size_ = Mathf::Clamp01(s);
  UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
  steps_ = Mathf::Clamp(steps, 0, 11);
  Set(value_, true);
  UpdateVisuals();
}

RectTransform* Scrollbar::Track() const {
  RectTransform* h = handle_.get();
  return h ? RectTransform::Of(h->parent()) : nullptr;
}

void Scrollbar::UpdateVisuals() {
  RectTransform* h = handle_.get();
  if (!h) return;
  const int a = axis();
  const float movement = Mathf::Clamp01(value()) * (1 - size_);
  Vector2 lo = Vector2::zero(), hi = Vector2::one();
  if (reversed()) {
    lo[a] = 1 - movement - size_;
    hi[a] = 1 - movement;
  } else {
    lo[a] = movement;
    hi[a] = movement + size_;
  }
  h->SetAnchorMin(lo);
  h->SetAnchorMax(hi);
}

void Scrollbar::DragTo(Vector2 screen) {
  RectTransform* track = Track();
  Vector2 local;
  if (!track || !RectTransformUtility::ScreenPointToLocalPointInRectangle(track, screen, local)) return;
  const Rect r = track->rect();
  const int a = axis();
  const float remaining = r.size()[a] * (1 - size_);
  if (remaining <= 0) return;
  // The handle's lower corner, from the press point less where in the handle it was grabbed.
  const float handleSize = r.size()[a] * size_;
  const float corner = local[a] - offset_[a] - r.min()[a] - handleSize * 0.5f;
  const float t = Mathf::Clamp01(corner / remaining);
  SetValue(reversed() ? 1 - t : t);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  offset_ = Vector2::zero();
  RectTransform* h = handle_.get();
  if (!h || !IsActive() || !IsInteractable()) return;
  Vector2 inHandle;
  if (RectTransformUtility::ScreenPointToLocalPointInRectangle(h, eventData.position, inHandle) &&
      h->rect().Contains(inHandle)) {
    offset_ = inHandle - h->rect().center();
    return;
  }
  // On the track: one handle's length towards the press.
  Vector2 local;
  RectTransform* track = Track();
  if (!track || !RectTransformUtility::ScreenPointToLocalPointInRectangle(track, eventData.position, local)) return;
  std::array<Vector3, 4> corners;
  h->GetWorldCorners(corners);
  const Vector3 lo = track->InverseTransformPoint(corners[0]);
  const int a = axis();
  const bool below = local[a] < lo[a];
  const float step = below != reversed() ? -size_ : size_;
  SetValue(value() + step);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
  if (!IsActive() || !IsInteractable() || !handle_) return;
  Vector2 inHandle;
  if (!(RectTransformUtility::ScreenPointToLocalPointInRectangle(handle_.get(), eventData.pressPosition, inHandle) &&
        handle_->rect().Contains(inHandle)))
    offset_ = Vector2::zero();
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
  if (IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left)
    DragTo(eventData.position);
}

}  // namespace Engine
