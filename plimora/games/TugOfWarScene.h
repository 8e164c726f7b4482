// TugOfWarScene: the builder of the tug-of-war scene "TugOfWarIngame": the game root with its field
// (team sides, rope, sign, the ten slots with their spawn points) and its screen, under a sun.
// Register once at start, after the scene table. Main thread only.
#pragma once

#include "engine/core/Scene.h"

namespace Plimora {

class TugOfWarScene {
 public:
  static constexpr const char* kSceneName = "TugOfWarIngame";

  static void Register();
  static void BuildScene(Engine::Scene scene);
};

}  // namespace Plimora
