// FormalInteraction: an interaction whose start and finish raise event lists the scene wires to any
// behaviour. Owned by its GameObject; main thread only.
#pragma once

#include "engine/ui/UIEvent.h"
#include "plimora/world/InteractionBase.h"

namespace Plimora {

class FormalInteraction : public InteractionBase {
 public:
  Engine::UIEvent<> OnStartInteractionListener;
  Engine::UIEvent<> OnFinishInteractionListener;

  void OnStartInteraction() override { OnStartInteractionListener.Invoke(); }
  void OnFinshInteraction() override { OnFinishInteractionListener.Invoke(); }
};

}  // namespace Plimora
