// PressBtn: a press-and-hold control: OnDown when the finger goes down on it, OnPress every frame
// while it stays down, OnUp when it lifts. Used by the editors' move buttons and the jump button.
// Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace Plimora::UI {

class PressBtn : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
 public:
  PressBtn() = default;
  PressBtn(const PressBtn& other) = default;

  Engine::UIEvent<>& OnDown() { return _onDownEvent; }
  Engine::UIEvent<>& OnPress() { return _onPressEvent; }
  Engine::UIEvent<>& OnUp() { return _onUpEvent; }
  bool IsDowing() const { return _isDowing; }

  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;
  void Update() override;

 private:
  Engine::UIEvent<> _onDownEvent;
  Engine::UIEvent<> _onPressEvent;
  Engine::UIEvent<> _onUpEvent;
  bool _isDowing = false;
};

}  // namespace Plimora::UI
