// PitchZoom: drag and pinch of a flat map image (the campus floor map): one finger moves it, two
// fingers scale it between 0.7 and 2.2, and a map let go far from the centre is pulled back to 40 %
// of its reach. Lives on the heads-up panel that takes the pointer events; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/Touch.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Plimora {

class PitchZoom : public Engine::Behaviour,
                  public Engine::IPointerDownHandler,
                  public Engine::IDragHandler,
                  public Engine::IPointerUpHandler {
 public:
  static constexpr float kMinScale = 0.7f;
  static constexpr float kMaxScale = 2.2f;

  // Set on the template.
  Engine::Ref<Engine::RectTransform> zoomTarget;

  PitchZoom() = default;
  PitchZoom(const PitchZoom& other) : Engine::Behaviour(other), zoomTarget(other.zoomTarget) {}

  float MaxDistance() const { return maxDistance; }
  bool IsTouch() const { return isTouch; }

  // Scale 1 and the map centred.
  void ZoomTargetInit();
  // Refused whole when the unscaled increment would leave the bounds; the step taken is a fifth of it.
  void Zoom(float increment);
  void ResetPosition() { StartCoroutine(PullBack()); }

  void Start() override;
  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;

 private:
  Engine::Routine PullBack();

  Engine::Touch touchZero, touchOne, touch;
  float maxDistance = 0;
  bool isTouch = false;
};

}  // namespace Plimora
