// TouchDetector: raises OnPointerDownEvent when a finger goes down on its object (screens use it to
// close themselves on a touch outside their content). Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace Plimora::UI {

class TouchDetector : public Engine::Behaviour, public Engine::IPointerDownHandler {
 public:
  Engine::UIEvent<> OnPointerDownEvent;

  TouchDetector() = default;
  TouchDetector(const TouchDetector& other) = default;

  void OnPointerDown(Engine::PointerEventData&) override { OnPointerDownEvent.Invoke(); }
};

}  // namespace Plimora::UI
