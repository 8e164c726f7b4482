// SessionController: the base of the session's networked objects that share a pose. The client with
// input authority writes the object's world position, world rotation and scale every tick; every
// other client puts them on its copy. Derived classes run this step first, then their own.
// Owned by its GameObject; main thread only.
//
//   class SessionPetController : public SessionController {
//     void FixedUpdateNetwork() override { SessionController::FixedUpdateNetwork(); ... }
//   };
#pragma once

#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/realtime/NetworkBehaviour.h"
#include "engine/realtime/NetworkedProperty.h"

namespace Plimora {

class SessionController : public Engine::NetworkBehaviour {
 public:
  Engine::Networked<Engine::Vector3> ObjectPos{this, "ObjectPos"};
  Engine::Networked<Engine::Quaternion> ObjectRotation{this, "ObjectRotation"};
  Engine::Networked<Engine::Vector3> ObjectScale{this, "ObjectScale"};

  // Template setting: share the local scale, or the world (lossy) scale.
  bool _useLocalScale = true;

  void Spawned() override;
  void FixedUpdateNetwork() override;

  void FetchTransform();
  void SyncTransform();

 protected:
  SessionController() = default;
  // At least one rendered frame and two network ticks: the neutral value of a reset-then-set pulse
  // must be seen by every receiver before the wanted value replaces it, or a repeated value is lost.
  Engine::Routine AfterNextTick();
  SessionController(const SessionController& other) = default;
};

}  // namespace Plimora
