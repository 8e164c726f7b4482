// ZurIduzDeskBtns: the campus HUD's desk bar, shown while the player stands at a desk's chair, for
// that desk. In least form: it remembers the desk it serves and shows or hides itself; its memo,
// seat-change and calendar buttons come with the desks' own work. Part of the campus canvas; owned
// by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/campus/ZurIduzDesk.h"

namespace Plimora {

class ZurIduzDeskBtns : public Engine::Behaviour {
 public:
  ZurIduzDeskBtns() = default;
  ZurIduzDeskBtns(const ZurIduzDeskBtns& other) = default;

  ZurIduzDesk* TargetDesk() const { return _targetDesk.get(); }
  void Show(ZurIduzDesk* targetDesk) {
    _targetDesk = targetDesk;
    gameObject()->SetActive(true);
  }
  void Hide() {
    _targetDesk = nullptr;
    gameObject()->SetActive(false);
  }

 private:
  Engine::Ref<ZurIduzDesk> _targetDesk;
};

}  // namespace Plimora
