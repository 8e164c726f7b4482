// TivraRecordEffect: the blinking mark of the shorts panel while it records: enabled, its image
// shows and then toggles every half second; disabled, the toggling stops. Owned by its GameObject;
// main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace Plimora {

class TivraRecordEffect : public Engine::Behaviour {
 public:
  static constexpr float kBlinkSeconds = 0.5f;

  // Set on the template.
  Engine::Ref<Engine::Image> effectImage;

  TivraRecordEffect() = default;
  TivraRecordEffect(const TivraRecordEffect& other) = default;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine Blink(std::uint64_t run);

  std::uint64_t _run = 0;  // a later enable ends the earlier blinking
};

}  // namespace Plimora
