// TugOfWarScene: the builder of the tug-of-war scene "TugOfWarIngame": the game root with its screen
// and the field the layout "Layouts/TugOfWarIngame" of the default bundle places (team sides, rope,
// sign, the ten slots with their spawn points, the scene's spawn setting). Register once at start,
// after the scene table. Main thread only.
#pragma once

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Plimora {

class TugOfWarGame;

class TugOfWarScene {
 public:
  static constexpr const char* kSceneName = "TugOfWarIngame";
  static constexpr const char* kLayout = "Layouts/TugOfWarIngame";

  static void Register();
  static void BuildScene(Engine::Scene scene);
  // The layout's field under the parent, its rope, sign, slots and spawn points handed to the game.
  static void BuildField(TugOfWarGame& game, Engine::Transform* parent);
};

}  // namespace Plimora
