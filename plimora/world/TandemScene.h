// TandemScene: the builder of the Tandem studio's scene "Tandem", a networked place of the studio:
// the studio's root (`Tandem`, the in-space overlay) and what the layout "Layouts/Tandem" of the
// default bundle places: the floor with its spawn setting, the two team stages with the cast's
// costume rails, the show's talk board, and the scroll stage (the scroll camera and the holder the character's intro scroll
// is shown in, handed to the studio). Register once at start, after the scene table. Main thread only.
#pragma once

#include "engine/core/Scene.h"

namespace Plimora {

class TandemScene {
 public:
  static constexpr const char* kSceneName = "Tandem";
  static constexpr const char* kLayout = "Layouts/Tandem";
  static constexpr const char* kTeamStage = "Blueprints/Places/Tandem/TeamStage";
  static constexpr const char* kScrollStage = "Blueprints/Places/Tandem/ScrollStage";
  static constexpr const char* kScrollCameraName = "ScrollCamera";
  static constexpr const char* kScrollHolderName = "ScrollHolder";

  static void Register();
  static void BuildScene(Engine::Scene scene);
};

}  // namespace Plimora
