// RoadEducationTownScene: the builder of the education town scene "RoadEducationTown": the town
// editor with its decorate panel, the root with its `RoadEducationTown`, and what the layout
// "Layouts/RoadEducationTown" of the default bundle places: the ground, the crossing roads and
// sidewalks, the school and the other buildings, the road and class-mission signs and the spawn
// points. Register once at start. Main thread only.
#pragma once

#include "engine/core/Scene.h"

namespace Plimora {

class RoadEducationTownScene {
 public:
  static constexpr const char* kSceneName = "RoadEducationTown";
  static constexpr const char* kLayout = "Layouts/RoadEducationTown";
  static constexpr const char* kMusic = "Sound/BGM/BGM_MiboTown";

  static void Register();
  static void BuildScene(Engine::Scene scene);
};

}  // namespace Plimora
