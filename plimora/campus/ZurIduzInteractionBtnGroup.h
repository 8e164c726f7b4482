// ZurIduzInteractionBtnGroup: the office campus's button row, one at a time. So far only its sit
// button, which a seat binds to itself while the player stands at it; the row's other buttons come
// with the campus's own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/world/BenchInteraction.h"

namespace Plimora {

class ZurIduzInteractionBtnGroup : public Engine::Behaviour {
 public:
  // Set in the scene; may be missing.
  Engine::Ref<Engine::Button> _sitBtn;

  ZurIduzInteractionBtnGroup() = default;
  ZurIduzInteractionBtnGroup(const ZurIduzInteractionBtnGroup& other) = default;

  static ZurIduzInteractionBtnGroup* Instance() { return _instance.get(); }
  static bool IsNull() { return !_instance; }

  void ShowSitBtn(BenchInteraction* bench) {
    if (!_sitBtn) return;
    _sitBtn->onClick.RemoveAllListeners();
    _sitBtn->onClick.AddListener([seat = Engine::Ref<BenchInteraction>(bench)] {
      if (seat) seat->InteractToBench();
    });
    _sitBtn->gameObject()->SetActive(true);
  }
  void HideSitBtn() {
    if (!_sitBtn) return;
    _sitBtn->onClick.RemoveAllListeners();
    _sitBtn->gameObject()->SetActive(false);
  }

  void Awake() override {
    if (!_instance) _instance = this;
  }
  void OnDestroy() override {
    if (_instance.get() == this) _instance = nullptr;
  }

 private:
  static inline Engine::Ref<ZurIduzInteractionBtnGroup> _instance;
};

}  // namespace Plimora
