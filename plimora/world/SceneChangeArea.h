// SceneChangeArea: the area that takes the player to another scene when entered (inside a home's
// exit marker, the door of a ground plot). So far only its spawn setting; entering it and the
// moves to the homes come with the towns' own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {

class SceneChangeArea : public Engine::Behaviour {
 public:
  // Where the player stands after the change; set on the template, may be absent.
  Engine::Ref<SpawnSetting> _sceneChangedSpawnPos;

  SceneChangeArea() = default;
  SceneChangeArea(const SceneChangeArea& other) = default;
};

}  // namespace Plimora
