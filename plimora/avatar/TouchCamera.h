// TouchCamera: drives the orthographic camera on its object with touches: one finger pans, two
// fingers pan, roll and zoom together with the point between them staying under the fingers.
// Independent of the player's rig. Owned by its GameObject; main thread only.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"

namespace Plimora {

class TouchCamera : public Engine::Behaviour {
 public:
  TouchCamera() = default;
  TouchCamera(const TouchCamera& other) = default;

  void Start() override;
  void Update() override;

 private:
  void OneFinger(Engine::Vector2 position);
  void TwoFingers(Engine::Vector2 first, Engine::Vector2 second);
  // Moves the camera by its own orientation applied to the screen offset, in world units.
  void MoveBy(Engine::Vector2 offset);

  Engine::Ref<Engine::Camera> cameraComp;
  std::array<std::optional<Engine::Vector2>, 2> oldTouchPositions;
  Engine::Vector2 oldTouchVector;
  float oldTouchDistance = 0;
};

}  // namespace Plimora
