// PointerRecorder: a test handler that notes each pointer event it receives as "<object>.<event>"
// in one shared list, and where the last press hit a 3D object. Header-only; main thread only.
//
//   obj->AddComponent<Engine::PointerRecorder>();
//   Engine::UIDriver::TapAt({500, 400});
//   EXPECT_EQ(Engine::PointerRecorder::Events().front(), "Panel.Enter");
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class PointerRecorder : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IScrollHandler {
 public:
  static std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
  }

  void OnPointerDown(PointerEventData& e) override {
    downAt = e.pointerCurrentRaycast.worldPosition;
    Note("Down");
  }
  void OnPointerUp(PointerEventData&) override { Note("Up"); }
  void OnPointerClick(PointerEventData&) override { Note("Click"); }
  void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
  void OnPointerExit(PointerEventData&) override { Note("Exit"); }
  void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
  void OnDrag(PointerEventData&) override { Note("Drag"); }
  void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
  void OnScroll(PointerEventData& e) override { Note("Scroll" + std::to_string(static_cast<int>(e.scrollDelta.y))); }

  Vector3 downAt;

 private:
  void Note(const std::string& what) { Events().push_back(gameObject()->name() + "." + what); }
};

}  // namespace Engine
