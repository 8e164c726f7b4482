// Slider: a value between minValue and maxValue (whole numbers optionally) set by code or by pressing
// and dragging along its rect (no drag threshold). The fill and handle rects follow the value through
// their anchors. onValueChanged is raised on a real change only. Owned by its GameObject; main thread
// only.
//
//   auto* volume = row->AddComponent<Engine::Slider>();
//   volume->SetMinValue(0); volume->SetMaxValue(10); volume->SetWholeNumbers(true);
//   volume->onValueChanged.AddListener([](float v) { Apply(v); });
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;
  Slider(const Slider& other) = default;

  float minValue() const { return min_; }
  void SetMinValue(float v);
  float maxValue() const { return max_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);
  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float v);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d) { direction_ = d, UpdateVisuals(); }
  RectTransform* fillRect() const { return fill_.get(); }
  void SetFillRect(RectTransform* r) { fill_ = r, UpdateVisuals(); }
  RectTransform* handleRect() const { return handle_.get(); }
  void SetHandleRect(RectTransform* r) { handle_ = r, UpdateVisuals(); }

  UIEvent<float> onValueChanged;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }

 private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);

  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fill_, handle_;
};

}  // namespace Engine
