/*
 * Draws the spawn point on the first call and returns the same child transform afterwards.
 */
#include "plimora/world/AreaSpawnSetting.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"

namespace Plimora {

Engine::Transform* AreaSpawnSetting::PlayerSettingTransform() const {
  if (spawnTransform) return spawnTransform.get();
  const Engine::Vector2 point = Engine::Random::insideUnitCircle();
  Engine::GameObject* spawn = Engine::GameObject::Create("SpawnPoint", transform());
  // The unit point is scaled onto the flat disc: (0.5, -0.5) with radius 4 gives (2, 0, -2).
  spawn->transform()->SetLocalPosition({point.x * radius, 0, point.y * radius});
  spawn->transform()->SetLocalRotation(Engine::Quaternion::identity());
  spawnTransform = spawn->transform();
  return spawnTransform.get();
}

}  // namespace Plimora
