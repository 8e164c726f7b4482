// MinimapElement: a marker of the minimap: a rect on the minimap panel's current view that stands
// at the screen place of one world point, as the minimap camera sees it. Owned by its GameObject
// (a child of the panel's view while shown); main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace Plimora::UI {

class MinimapElement : public Engine::Behaviour {
 public:
  MinimapElement() = default;
  MinimapElement(const MinimapElement& other) = default;

  void Awake() override;
  // The panel has moved or rescaled the marker.
  virtual void OnMinimapScreenChanged() { SyncPosition_Internal(); }

  void SyncPosition(Engine::Vector3 worldPoint);
  Engine::Vector3 WorldPosition() const { return worldPosition; }
  Engine::RectTransform* Rect() const { return rectTransform.get(); }

 protected:
  // Places the marker relative to the centre of the view, the whole screen mapping onto the view.
  void SyncPosition_Internal();

  Engine::Ref<Engine::RectTransform> rectTransform;
  Engine::Vector3 worldPosition{};
};

}  // namespace Plimora::UI
