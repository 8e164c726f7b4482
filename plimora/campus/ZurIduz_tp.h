// ZurIduz_tp: the office campus's teleport controller; while one lives, the campus overlay exists.
// So far only its presence, which the scene changer checks before leaving for the town; teleports
// come with the campus's own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Plimora {

class ZurIduz_tp : public Engine::Behaviour {
 public:
  ZurIduz_tp() = default;
  ZurIduz_tp(const ZurIduz_tp& other) : Engine::Behaviour(other) {}

  // The live controller, or null.
  static ZurIduz_tp* Instance() { return _instance.get(); }

  void Awake() override {
    if (!_instance) _instance = this;
  }

 private:
  static inline Engine::Ref<ZurIduz_tp> _instance;
};

}  // namespace Plimora
