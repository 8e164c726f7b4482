// SafeAreaConverter: shrinks its object across to the width of the safe-area rect it follows (that
// rect's upper x anchor), so overlay rows stay inside a notched screen. Owned by its GameObject;
// main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Plimora::UI {

class SafeAreaConverter : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::RectTransform> _targetTransform;

  SafeAreaConverter() = default;
  SafeAreaConverter(const SafeAreaConverter& other) = default;

  void Awake() override;
};

}  // namespace Plimora::UI
