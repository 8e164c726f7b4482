// RecordStateUI: the photo editor's blinking recording mark: while its object is shown, the effect
// image is visible for 0.5 s and hidden for 0.5 s, starting visible. Owned by its GameObject; main
// thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Plimora {

class RecordStateUI : public Engine::Behaviour {
 public:
  static constexpr double kHalfPeriod = 0.5;

  Engine::Ref<Engine::GameObject> effectImage;
  Engine::Coroutine routine{};
  bool isRender = false;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine Blink();
};

}  // namespace Plimora
