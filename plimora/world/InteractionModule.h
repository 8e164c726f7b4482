// InteractionModule: the player's choice of the interaction in reach. So far the component, which
// the client root enables after special modes, and the pause that editors hold it in; picking the
// interactions comes with the towns' own work. Lives on the player's object; main thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora {

class InteractionModule : public Engine::Behaviour {
 public:
  InteractionModule() = default;
  InteractionModule(const InteractionModule& other) = default;

  bool isPaused() const { return _isPaused; }
  // Stops picking; no interaction is current.
  void Pause() { _isPaused = true; }
  void Play() { _isPaused = false; }

 private:
  bool _isPaused = false;
};

}  // namespace Plimora
