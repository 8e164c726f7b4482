// MiboHomeScene: the builder of the home scene "MiboHome": the home root the saved space loads
// under, the floor-plan shell builder, the home editor with its decorate panel and edit controls,
// the home's button group on its canvas, the home's media screen (slot 1) and the home manager that
// builds the home of the kind the scene changer holds. Register once at start. Main thread only.
#pragma once

#include "engine/core/Scene.h"

namespace Plimora {

class MiboHomeScene {
 public:
  static constexpr const char* kSceneName = "MiboHome";
  static constexpr const char* kHomeRoot = "HomeRoot";
  static constexpr const char* kMediaScreensName = "MediaScreens";

  static void Register();
  static void BuildScene(Engine::Scene scene);
};

}  // namespace Plimora
