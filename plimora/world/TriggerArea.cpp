/*
 * Lets a collider count when its object passes the layer or the tag filter, and turns its entering
 * and leaving into events. The target is set ahead of the enter event and dropped after the exit
 * event.
 */
#include "plimora/world/TriggerArea.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace Plimora {

bool TriggerArea::CanBeTriggered(const Engine::GameObject& object) const {
  bool result = false;
  if (_isDetectingWithLayers) {
    // The remainder keeps the shift within the mask, so layer 40 is read as bit 8.
    const int bit = object.layer() % Engine::LayerMask::kLayerCount;
    result = (static_cast<unsigned>(_layersToDetect.value) >> bit & 1u) != 0;
  }
  if (_isDetectingWithTags)
    result = result || std::any_of(_tagsToDetect.begin(), _tagsToDetect.end(),
                                   [&object](const std::string& tag) { return object.CompareTag(tag); });
  return result;
}

void TriggerArea::OnTriggerEnter(Engine::Collider& other) {
  Engine::GameObject* object = other.gameObject();
  if (!object || !CanBeTriggered(*object)) return;
  _target = object;
  PrepareToTriggerEnterEventInvoke();
  OnTriggerEnterEvent.Invoke();
}

void TriggerArea::OnTriggerExit(Engine::Collider& other) {
  Engine::GameObject* object = other.gameObject();
  if (!object || !CanBeTriggered(*object)) return;
  OnTriggerExitEvent.Invoke();
  // Cleared last, so exit listeners can still read target().
  _target = nullptr;
}

}  // namespace Plimora
