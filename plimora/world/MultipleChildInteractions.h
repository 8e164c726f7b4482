// MultipleChildInteractions: one collider group that drives several interactions at once, started
// and finished in array order. Owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "plimora/world/InteractionBase.h"

namespace Plimora {

class MultipleChildInteractions : public InteractionBase {
 public:
  // Set on the object.
  std::vector<Engine::Ref<InteractionBase>> _interactions;

  void OnStartInteraction() override {
    for (const Engine::Ref<InteractionBase>& child : _interactions)
      if (child) child->OnStartInteraction();
  }
  void OnFinshInteraction() override {
    for (const Engine::Ref<InteractionBase>& child : _interactions)
      if (child) child->OnFinshInteraction();
  }
};

}  // namespace Plimora
