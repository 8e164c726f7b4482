#include "plimora/media/AvatarPlacement.h"

namespace Plimora {

void AvatarPlacement::Press(Engine::Transform& avatar, HandleButtonType type, float value) {
  const Engine::Vector3 scale = avatar.localScale();
  switch (type) {
    case HandleButtonType::Rotate:
      avatar.SetEulerAngles(avatar.eulerAngles() - Engine::Vector3(0, value, 0));
      break;
    // Both limits test the scale times the step, so a shrink may end below the lower limit.
    case HandleButtonType::Down:
      if (scale.x * value >= kMinScale) avatar.SetLocalScale(scale / value);
      break;
    case HandleButtonType::Up:
      if (scale.x * value <= kMaxScale) avatar.SetLocalScale(scale * value);
      break;
    case HandleButtonType::Model:
      break;
  }
}

void AvatarPlacement::Move(Engine::Transform& avatar, Engine::Vector3 delta) {
  avatar.SetPosition(avatar.position() + Engine::Vector3(delta.x, delta.y, 0));
}

}  // namespace Plimora
