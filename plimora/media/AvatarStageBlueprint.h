// AvatarStageBlueprint: the parts of an avatar stage's template (the photo studio's and the shorts
// booth's): the camera that renders the stage into its own texture, a picture sheet standing in the
// stage, and the placement handle with its five cube buttons. The stage sits far from the world, so
// its camera sees only the stage: it looks along +z at the avatar, which faces it. Main thread only.
#pragma once

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

namespace Plimora {

class AvatarStageBlueprint {
 public:
  static constexpr int kTextureWidth = 360;
  static constexpr int kTextureHeight = 640;

  static Engine::Camera* BuildCamera(Engine::GameObject& root, Engine::Color background);
  // A world-space canvas filling the camera's view at depth z (in front of the avatar when negative).
  static Engine::GameObject* BuildSheet(Engine::GameObject& root, std::string name, float z);
  // Centimetres under a handle root at rootAt, so that a reset's 15 units put the handle 15 cm down;
  // the handle itself at handleAt (cm) with the buttons in the handle's index order.
  static Engine::GameObject* BuildHandle(Engine::GameObject& root, std::array<Engine::Ref<Engine::Button>, 5>& buttons,
                                         Engine::Vector3 rootAt, Engine::Vector3 handleAt);
};

}  // namespace Plimora
