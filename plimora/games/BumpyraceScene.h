// BumpyraceScene: the builder of the race scene "BumpyraceIngame": the race root with its screen and
// the course the layout "Layouts/BumpyraceIngame" of the default bundle places (track, obstacles,
// check points, dead zones, start barrier, finish line, spawn points). Register once at start, after
// the scene table. Main thread only.
#pragma once

#include "engine/core/Scene.h"

namespace Plimora {

class BumpyraceScene {
 public:
  static constexpr const char* kSceneName = "BumpyraceIngame";
  static constexpr const char* kLayout = "Layouts/BumpyraceIngame";

  static void Register();
  static void BuildScene(Engine::Scene scene);
};

}  // namespace Plimora
