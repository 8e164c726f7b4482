// DecoratedHomeSelectUI: the decorated-home slot screen (load, save or delete one of the five
// slots). So far only opening it in a mode, closing it and a load's choice of a slot; the slot
// cells and the backend storage come with the editors' own work. Owned by its GameObject; main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

namespace Plimora {

class DecoratedHomeSelectUI : public Engine::Behaviour {
 public:
  enum class UIType { Load = 0, Save = 1, Delete = 2, Cnt = 3 };
  using ConfirmAction = std::function<void(const std::string& homeJson)>;

  // Raised when the screen closes, before it is hidden or destroyed.
  Engine::Event<> OnClose;

  DecoratedHomeSelectUI() = default;
  DecoratedHomeSelectUI(const DecoratedHomeSelectUI& other) = default;

  // `onConfirm` may be empty: only a load hands the chosen slot's home on.
  void Show(UIType type, bool destroyOnClose, ConfirmAction onConfirm) {
    _destroyOnClose = destroyOnClose;
    _confirmAction = std::move(onConfirm);
    _type = type;
    gameObject()->SetActive(true);
  }

  // The cancel button; also the end of a load.
  void OnClickClose() {
    OnClose.Invoke();
    if (_destroyOnClose) {
      Engine::Destroy(gameObject());
    } else {
      gameObject()->SetActive(false);
    }
  }

  // A load's choice of a slot: hands its home JSON to the confirm callback and closes. A slot with
  // no saved home, or a screen in another mode, does nothing.
  void ConfirmSlot(int slot);

  UIType Type() const { return _type; }
  bool DestroyOnClose() const { return _destroyOnClose; }
  bool HasConfirmAction() const { return static_cast<bool>(_confirmAction); }

 private:
  UIType _type = UIType::Cnt;
  ConfirmAction _confirmAction;
  bool _destroyOnClose = false;
};

}  // namespace Plimora
