// PreviewPlace: a stage in which one 3D object (a product, an avatar) stands under its product root
// and is shown to a camera of its own, whose picture a PreviewObjectController puts on the screen.
// Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Plimora::UI {

class PreviewPlace : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Transform> _productRoot;
  Engine::Ref<Engine::Camera> _placeCamera;

  PreviewPlace() = default;
  PreviewPlace(const PreviewPlace& other) = default;

  Engine::Transform* ProductRoot() const { return _productRoot.get(); }
  Engine::Camera* PlaceCamera() const { return _placeCamera.get(); }
};

}  // namespace Plimora::UI
