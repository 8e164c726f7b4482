#include "engine/ui/ScrollRect.h"

#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace Engine {
namespace {

// How far a drag past the edge actually moves the content: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * Mathf::Sign(overStretching);
}

Vector2 XY(Vector3 v) { return {v.x, v.y}; }

}  // namespace

ScrollRect::ScrollRect(const ScrollRect& other)
    : UIBehaviour(other),
      IInitializePotentialDragHandler(other),
      IBeginDragHandler(other),
      IDragHandler(other),
      IEndDragHandler(other),
      IScrollHandler(other),
      onValueChanged(other.onValueChanged),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_),
      scrollSensitivity_(other.scrollSensitivity_),
      hBar_(other.hBar_),
      vBar_(other.vBar_) {}

RectTransform* ScrollRect::viewRect() const { return viewport_ ? viewport_.get() : rectTransform(); }

Bounds ScrollRect::ContentBoundsInView() const {
  std::array<Vector3, 4> corners;
  content_->GetWorldCorners(corners);
  const RectTransform* view = viewRect();
  Bounds b(view->InverseTransformPoint(corners[0]), Vector3::zero());
  for (const Vector3& c : corners) b.Encapsulate(view->InverseTransformPoint(c));
  b.center.z = 0;
  b.extents.z = 0;
  return b;
}

void ScrollRect::UpdateBounds() const {
  const Rect vr = viewRect()->rect();
  viewBounds_ = Bounds({vr.center().x, vr.center().y, 0}, {vr.width, vr.height, 0});
  if (!content_) {
    contentBounds_ = Bounds();
    return;
  }
  contentBounds_ = ContentBoundsInView();
  // Content smaller than the view counts as the view's size, placed by the content's pivot.
  Vector3 size = contentBounds_.size(), center = contentBounds_.center;
  const Vector2 pivot = content_->pivot();
  const Vector3 excess = viewBounds_.size() - size;
  if (excess.x > 0) center.x -= excess.x * (pivot.x - 0.5f), size.x = viewBounds_.size().x;
  if (excess.y > 0) center.y -= excess.y * (pivot.y - 0.5f), size.y = viewBounds_.size().y;
  contentBounds_ = Bounds(center, size);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  const Vector2 vmin = XY(viewBounds_.min()), vmax = XY(viewBounds_.max());
  const Vector2 cmin = XY(contentBounds_.min()) + delta, cmax = XY(contentBounds_.max()) + delta;
  if (horizontal_) {
    const float minOffset = vmin.x - cmin.x, maxOffset = vmax.x - cmax.x;
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical_) {
    const float minOffset = vmin.y - cmin.y, maxOffset = vmax.y - cmax.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  const Vector2 current = content_->anchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position == current) return;
  content_->SetAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::EnsureLayoutHasRebuilt() const {
  if (!LayoutRebuilder::IsRebuilding()) Canvas::ForceUpdateCanvases();
}

float ScrollRect::NormalizedPosition(int axis) const {
  UpdateBounds();
  const float content = contentBounds_.size()[axis], view = viewBounds_.size()[axis];
  const float viewMin = viewBounds_.min()[axis], contentMin = contentBounds_.min()[axis];
  if (content <= view || Mathf::Approximately(content, view)) return viewMin > contentMin ? 1.0f : 0.0f;
  return (viewMin - contentMin) / (content - view);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  if (!content_) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  const float contentMinTarget = viewBounds_.min()[axis] - value * hidden;
  Vector3 local = content_->localPosition();
  const float target = local[axis] + contentMinTarget - contentBounds_.min()[axis];
  if (std::fabs(local[axis] - target) > 0.01f) {
    local[axis] = target;
    content_->SetLocalPosition(local);
    velocity_[axis] = 0;
    UpdateBounds();
  }
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
  if (Scrollbar* bar = hBar_.get()) {
    const float c = contentBounds_.size().x;
    bar->SetSize(c > 0 ? Mathf::Clamp01((viewBounds_.size().x - std::fabs(offset.x)) / c) : 1);
    bar->SetValueWithoutNotify(horizontalNormalizedPosition());
  }
  if (Scrollbar* bar = vBar_.get()) {
    const float c = contentBounds_.size().y;
    bar->SetSize(c > 0 ? Mathf::Clamp01((viewBounds_.size().y - std::fabs(offset.y)) / c) : 1);
    bar->SetValueWithoutNotify(verticalNormalizedPosition());
  }
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
  if (hBar_ && hBarListener_) hBar_->onValueChanged.RemoveListener(hBarListener_);
  hBarListener_ = 0;
  hBar_ = bar;
  if (bar && IsActive()) hBarListener_ = bar->onValueChanged.AddListener([this](float v) { SetHorizontalNormalizedPosition(v); });
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
  if (vBar_ && vBarListener_) vBar_->onValueChanged.RemoveListener(vBarListener_);
  vBarListener_ = 0;
  vBar_ = bar;
  if (bar && IsActive()) vBarListener_ = bar->onValueChanged.AddListener([this](float v) { SetVerticalNormalizedPosition(v); });
}

void ScrollRect::OnEnable() {
  SetHorizontalScrollbar(hBar_.get());
  SetVerticalScrollbar(vBar_.get());
}

void ScrollRect::OnDisable() {
  if (hBar_ && hBarListener_) hBar_->onValueChanged.RemoveListener(hBarListener_);
  if (vBar_ && vBarListener_) vBar_->onValueChanged.RemoveListener(vBarListener_);
  hBarListener_ = vBarListener_ = 0;
  dragging_ = scrolling_ = false;
  velocity_ = Vector2::zero();
}

// ---- Pointer -----------------------------------------------------------------------------------

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !content_) return;
  UpdateBounds();
  pointerStartLocal_ = Vector2::zero();
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, pointerStartLocal_);
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !IsActive() || !content_) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, local)) return;
  UpdateBounds();
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  position = position + offset;
  if (movementType_ == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!IsActive() || !content_) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  Vector2 delta = eventData.scrollDelta;
  delta.y *= -1;  // the wheel's down is positive; the UI's up is
  if (vertical_ && !horizontal_) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  if (eventData.IsScrolling()) scrolling_ = true;
  Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
  if (movementType_ == MovementType::Clamped) position = position + CalculateOffset(position - content_->anchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

// ---- Frame -------------------------------------------------------------------------------------

void ScrollRect::LateUpdate() {
  if (!content_) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2::zero());
  if (dt > 0 && !dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
    const Vector2 start = content_->anchoredPosition();
    Vector2 position = start;
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        const float smoothTime = scrolling_ ? elasticity_ * 3 : elasticity_;
        position[axis] = Mathf::SmoothDamp(start[axis], start[axis] + offset[axis], speed, smoothTime, Mathf::Infinity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        velocity_[axis] = speed;
      } else if (inertia_) {
        velocity_[axis] *= std::pow(decelerationRate_, dt);
        if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType_ == MovementType::Clamped) {
      offset = CalculateOffset(position - start);
      position = position + offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0) {
    const Vector2 newVelocity = (content_->anchoredPosition() - prevPosition_) / dt;
    velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
  }
  const Vector2 position = content_->anchoredPosition();
  const bool moved = !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) || position != prevPosition_;
  if (!hasPrev_ || moved) {
    UpdateScrollbars(offset);
    // The first frame only records where things are.
    if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = position;
    hasPrev_ = true;
  }
  scrolling_ = false;
}

}  // namespace Engine
