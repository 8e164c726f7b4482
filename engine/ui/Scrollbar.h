// Scrollbar: a value 0..1 (optionally in steps) with a handle whose share of the track is `size`.
// Dragging the handle moves the value; a press on the track beside the handle moves it one handle
// size towards the press. A ScrollRect drives one and listens to it. onValueChanged is raised on a
// real change only. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Scrollbar() = default;
  Scrollbar(const Scrollbar& other) = default;

  float value() const;
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float size() const { return size_; }
  void SetSize(float s);
  int numberOfSteps() const { return steps_; }
  void SetNumberOfSteps(int steps);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d) { direction_ = d, UpdateVisuals(); }
  RectTransform* handleRect() const { return handle_.get(); }
  void SetHandleRect(RectTransform* r) { handle_ = r, UpdateVisuals(); }

  UIEvent<float> onValueChanged;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }

 private:
  void Set(float v, bool notify);
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
  RectTransform* Track() const;
  void UpdateVisuals();
  void DragTo(Vector2 screen);

  float value_ = 0, size_ = 0.2f;
  int steps_ = 0;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> handle_;
  Vector2 offset_;  // where in the handle it was grabbed
};

}  // namespace Engine
