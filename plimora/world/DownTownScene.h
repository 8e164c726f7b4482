// DownTownScene: the builder of the downtown scene "DownTown": its root (`DownTown`) and what the
// layout "Layouts/DownTown" of the default bundle places: its grounds, spawn points, the way back to
// the town. Register once at start. Main thread only.
#pragma once

#include "engine/core/Scene.h"

namespace Plimora {

class DownTownScene {
 public:
  static constexpr const char* kSceneName = "DownTown";
  static constexpr const char* kLayout = "Layouts/DownTown";

  static void Register();
  static void BuildScene(Engine::Scene scene);
};

}  // namespace Plimora
