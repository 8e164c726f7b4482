// ChangeSeatBtn: the seat-change button at a campus desk, on a small world-space canvas: shown while
// the player stands at the desk's chair, unless the desk is the user's own; its click opens the
// seat-change popup for the desk. Owned by its GameObject (a child of the desk); main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Plimora {

class ZurIduzDesk;

class ChangeSeatBtn : public Engine::Behaviour {
 public:
  // ---- set in the template ----
  Engine::Ref<Engine::GameObject> _changeSeatBtnCanvas;

  ChangeSeatBtn() = default;
  ChangeSeatBtn(const ChangeSeatBtn& other) : Engine::Behaviour(other), _changeSeatBtnCanvas(other._changeSeatBtnCanvas) {}

  // Binds the desk and hides the button.
  void Init(ZurIduzDesk* desk);
  void ShowBtn();
  void HideBtn();
  void OnChangeSeatMenu();
  bool IsShown() const { return _changeSeatBtnCanvas && _changeSeatBtnCanvas->activeSelf(); }
  ZurIduzDesk* SeatInfo() const;

  // The button under `desk`, hidden.
  static ChangeSeatBtn* BuildTemplate(Engine::Transform* desk);

 private:
  Engine::Ref<ZurIduzDesk> _seatInfo;
};

}  // namespace Plimora
