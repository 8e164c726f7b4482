// InteractionModule: the player's choice of the interaction in reach. So far the component, which
// the client root enables after special modes, the pause that editors hold it in, and the doors of a
// home, worked by a tap; picking the other interactions comes with the towns' own work. Lives on the
// player's object; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Ray.h"

namespace Plimora {

class InteractionModule : public Engine::Behaviour {
 public:
  static constexpr const char* kDoorSceneName = "MiboHome";

  InteractionModule() = default;
  InteractionModule(const InteractionModule& other) = default;

  bool isPaused() const { return _isPaused; }
  // Stops picking; no interaction is current.
  void Pause() { _isPaused = true; }
  void Play() { _isPaused = false; }

  // Opens or closes the nearest door along the ray. canCallRpc asks for the other clients of the
  // session to replay it, which waits for the session's guest manager to carry door calls.
  void InteractDoor(const Engine::Ray& ray, bool canCallRpc);
  // In a home, a released tap works the door under it; the camera rig calls this each frame until a
  // drag turns it.
  void UpdateDoorInteraction();

 private:
  bool _isPaused = false;
};

}  // namespace Plimora
