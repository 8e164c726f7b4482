// TabAndSubmitableUI: form keys for the selectable on its object: Tab moves to `next`, Shift+Tab to
// `previous`, Return ends the editing and clicks `submitButton` (when it takes clicks), and the
// on-screen keyboard's Done only ends the editing. Works only while its object is the selection.
// Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"

namespace Plimora::UI {

class TabAndSubmitableUI : public Engine::Behaviour {
 public:
  TabAndSubmitableUI() = default;
  // Settings only; the listener belongs to the original.
  TabAndSubmitableUI(const TabAndSubmitableUI& other);

  Engine::Ref<Engine::Selectable> previous;
  Engine::Ref<Engine::Selectable> next;
  Engine::Ref<Engine::Button> submitButton;

  void OnTouchScreenKeyboardStatusChanged(Engine::TouchScreenKeyboard::Status status);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool SubmitTakesClicks() const;
  // True when it moved the selection (or Tab was already handled this frame).
  bool HandleTab();

  Engine::Ref<Engine::Selectable> _selectable;
  uint64_t statusHandle_ = 0;
  int64_t arrivedFrame_ = -1;  // the frame a Tab moved the selection here
};

}  // namespace Plimora::UI
