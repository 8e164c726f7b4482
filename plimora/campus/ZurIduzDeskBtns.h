// ZurIduzDeskBtns: the campus HUD's desk bar, shown while the player stands at a desk's chair, for
// that desk: the memo button at an occupied desk, the seat change at any desk but the own one, the
// team calendar at a team leader's desk. Part of the campus canvas's button row; owned by its
// GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Plimora {

class ZurIduzDesk;

class ZurIduzDeskBtns : public Engine::Behaviour {
 public:
  // ---- set in the template ----
  Engine::Ref<Engine::Button> _seatChangeBtn;
  Engine::Ref<Engine::Button> _memoBtn;
  Engine::Ref<Engine::Button> _calendarBtn;

  ZurIduzDeskBtns() = default;
  // A copy serves no desk yet.
  ZurIduzDeskBtns(const ZurIduzDeskBtns& other)
      : Engine::Behaviour(other),
        _seatChangeBtn(other._seatChangeBtn),
        _memoBtn(other._memoBtn),
        _calendarBtn(other._calendarBtn) {}

  ZurIduzDesk* TargetDesk() const;
  void Show(ZurIduzDesk* targetDesk);
  void Hide();
  void OnClickMemoBtn();
  void OnClicSeatChangeBtn();
  void OnClickCalenderBtn();

  // The bar in the HUD's row `row`, hidden.
  static ZurIduzDeskBtns* BuildTemplate(Engine::Transform* row);

 private:
  Engine::Ref<ZurIduzDesk> _targetDesk;
};

}  // namespace Plimora
