// ScrollRect: a scroll view: its content rect moves inside the viewport by dragging and by the mouse
// wheel, along the axes that are switched on; with movementType Clamped it never leaves the viewport,
// with Elastic it springs back after a drag, and with inertia it glides on after a release. The
// normalized position is 0 at the left and the bottom and 1 at the right and the top; setting it
// moves the content at once. onValueChanged is raised with the normalized position in LateUpdate
// when the content or the view moved since the LateUpdate before. Owned by its GameObject; main thread only.
//
//   scroll->SetContent(content);
//   scroll->SetVerticalNormalizedPosition(1);   // back to the top
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollRect() = default;
  ScrollRect(const ScrollRect& other);

  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The visible area; the scroll view's own rect when none is set.
  RectTransform* viewport() const { return viewport_.get(); }
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType t) { movementType_ = t; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float e) { elasticity_ = e; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float r) { decelerationRate_ = r; }
  float scrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  Scrollbar* horizontalScrollbar() const { return hBar_.get(); }
  void SetHorizontalScrollbar(Scrollbar* bar);
  Scrollbar* verticalScrollbar() const { return vBar_.get(); }
  void SetVerticalScrollbar(Scrollbar* bar);

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 v) { SetNormalizedPosition(v.x, 0), SetNormalizedPosition(v.y, 1); }
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
  void StopMovement() { velocity_ = Vector2::zero(); }

  UIEvent<Vector2> onValueChanged;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  RectTransform* viewRect() const;
  void UpdateBounds() const;
  Bounds ContentBoundsInView() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float value, int axis);
  void UpdateScrollbars(Vector2 offset);
  void EnsureLayoutHasRebuilt() const;

  Ref<RectTransform> content_, viewport_;
  bool horizontal_ = true, vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 1;
  Ref<Scrollbar> hBar_, vBar_;
  EventHandle hBarListener_ = 0, vBarListener_ = 0;

  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 pointerStartLocal_, contentStartPosition_;
  mutable Bounds viewBounds_, contentBounds_;
  Bounds prevViewBounds_, prevContentBounds_;
  Vector2 prevPosition_;
  bool hasPrev_ = false;
};

}  // namespace Engine
