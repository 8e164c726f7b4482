// RoadEducationTownScene: the builder of the education town scene "RoadEducationTown": the town
// editor with its decorate panel, the root with its `RoadEducationTown`, and what the layout
// "Layouts/RoadEducationTown" of the default bundle places: the ground, the crossing roads and
// sidewalks, the school and the other buildings, the road and class-mission signs and the spawn
// points. Register once at start. Main thread only.
#pragma once

#include <functional>

#include "engine/assets/PlaceLayout.h"
#include "engine/core/Scene.h"

namespace Plimora {

class RoadEducationTownScene {
 public:
  static constexpr const char* kSceneName = "RoadEducationTown";
  static constexpr const char* kLayout = "Layouts/RoadEducationTown";
  static constexpr const char* kMusic = "Sound/BGM/BGM_MiboTown";

  static void Register();
  static void BuildScene(Engine::Scene scene);
  // An education town of the layout under a root of the name (with its `RoadEducationTown`), the
  // editor beside it; onBuilt sees each made node after its fields are set. The root is left
  // inactive, for the caller to add its own components before the town wakes.
  static Engine::GameObject* BuildTown(
      const char* rootName, const char* layout,
      const std::function<void(Engine::GameObject&, const Engine::PlaceNode&)>& onBuilt = {});
};

}  // namespace Plimora
