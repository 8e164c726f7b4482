// HarlinEducationTownScene: the builder of the county education town "HarlinEducationTown", entered
// as an education town of that scene kind: an education town's base with its root
// (`HarlinEducationTown`, whose video player is the square's screen) and what the layout
// "Layouts/HarlinEducationTown" of the default bundle places: roads, sidewalks, the square with its
// large screen, buildings and the spawn point. Register once at start. Main thread only.
#pragma once

#include "engine/core/Scene.h"

namespace Plimora {

class HarlinEducationTownScene {
 public:
  static constexpr const char* kSceneName = "HarlinEducationTown";
  static constexpr const char* kLayout = "Layouts/HarlinEducationTown";

  static void Register();
  static void BuildScene(Engine::Scene scene);
};

}  // namespace Plimora
