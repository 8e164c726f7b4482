// CollisionDetector: turns the trigger and collision contacts of its object into four events set up
// with the template; by default only contacts with the player's collider (tag "PlayerCollider")
// count. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ITriggerHandler.h"

namespace Plimora {

class CollisionDetector : public Engine::Behaviour, public Engine::ITriggerHandler, public Engine::ICollisionHandler {
 public:
  CollisionDetector() = default;
  CollisionDetector(const CollisionDetector& other) = default;

  bool isDetectingOnlyPlayer() const { return _isDetectingOnlyPlayer; }
  void SetIsDetectingOnlyPlayer(bool on) { _isDetectingOnlyPlayer = on; }

  Engine::Event<> onCollisionEnter;
  Engine::Event<> onCollisionExit;
  Engine::Event<> onTriggerEnter;
  Engine::Event<> onTriggerExit;

  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;
  void OnCollisionEnter(const Engine::Collision& collision) override;
  void OnCollisionExit(const Engine::Collision& collision) override;

 private:
  bool Counts(const Engine::Collider* other) const;

  bool _isDetectingOnlyPlayer = true;
};

}  // namespace Plimora
