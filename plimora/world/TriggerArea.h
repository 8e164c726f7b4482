// TriggerArea: a trigger volume of the world that lets through only the colliders whose object is on
// one of its layers or carries one of its tags, and raises enter and exit events for them. The base of
// stores, zone gates, scene-change areas and teleports. Owned by its GameObject, beside its trigger
// collider; main thread only.
//
//   area->_isDetectingWithTags = true;
//   area->_tagsToDetect = {TriggerArea::kPlayerColliderTag};
//   area->OnTriggerEnterEvent.Add([] { ... });
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/LayerMask.h"

namespace Plimora {

class TriggerArea : public Engine::Behaviour, public Engine::ITriggerHandler {
 public:
  // The tag of the player's own collider.
  static constexpr const char* kPlayerColliderTag = "PlayerCollider";

  // Set in the scene.
  bool _isDetectingWithLayers = false;
  Engine::LayerMask _layersToDetect;
  bool _isDetectingWithTags = false;
  std::vector<std::string> _tagsToDetect;

  Engine::Event<> OnTriggerEnterEvent;
  Engine::Event<> OnTriggerExitEvent;

  TriggerArea() = default;
  TriggerArea(const TriggerArea& other) = default;

  // The last counting object that entered, or null once one left.
  Engine::GameObject* target() const { return _target.get(); }
  // With neither filter on, nothing counts.
  bool CanBeTriggered(const Engine::GameObject& object) const;

  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;

 protected:
  // Runs after the target is set and before the enter event.
  virtual void PrepareToTriggerEnterEventInvoke() {}

 private:
  Engine::Ref<Engine::GameObject> _target;
};

}  // namespace Plimora
