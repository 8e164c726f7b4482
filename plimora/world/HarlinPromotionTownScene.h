// HarlinPromotionTownScene: the builder of the county promotion town "HarlinPromotionTown", a shared
// town reached by the shuttle: an education town's base (it is also an education scene kind) with
// its root (`HarlinPromotionTown`) and what the layout "Layouts/HarlinPromotionTown" of the default
// bundle places: the square, the promotion boards, the shuttle stop and the spawn point. Register
// once at start. Main thread only.
#pragma once

#include "engine/core/Scene.h"

namespace Plimora {

class HarlinPromotionTownScene {
 public:
  static constexpr const char* kSceneName = "HarlinPromotionTown";
  static constexpr const char* kLayout = "Layouts/HarlinPromotionTown";

  static void Register();
  static void BuildScene(Engine::Scene scene);
};

}  // namespace Plimora
