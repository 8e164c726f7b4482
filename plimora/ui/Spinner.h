// Spinner: turns its progress mark about the screen axis at a steady speed of game time. Owned by
// its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Plimora::UI {

class Spinner : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::RectTransform> Progress;
  float RotationSpeed = 100;  // degrees per second

  Spinner() = default;
  Spinner(const Spinner& other) = default;

  void Update() override;
};

}  // namespace Plimora::UI
