// RuntimeDebugPopupContentBase: one tool of the runtime debug popup: an action button that, while
// the item is enabled, runs OnButtonClicked; the base action closes the popup. Debug builds only
// (not compiled with NDEBUG). Owned by its GameObject inside the popup; main thread only.
#pragma once

#ifndef NDEBUG

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Plimora {

class RuntimeDebugPopup;

class RuntimeDebugPopupContentBase : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> button;

  RuntimeDebugPopupContentBase() = default;
  // The copy listens to its own button once enabled.
  RuntimeDebugPopupContentBase(const RuntimeDebugPopupContentBase& other)
      : Engine::Behaviour(other), button(other.button), _popup(other._popup) {}

  void Init(RuntimeDebugPopup* popup);
  RuntimeDebugPopup* Popup() const;

  void OnEnable() override;
  void OnDisable() override;
  virtual void OnButtonClicked();

 protected:
  Engine::Ref<RuntimeDebugPopup> _popup;

 private:
  Engine::EventHandle _clickHandle = 0;
};

}  // namespace Plimora

#endif  // NDEBUG
