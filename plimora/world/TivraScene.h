// TivraScene: the builder of the drama house's scene "Tivra", a networked place of the studio: the
// house's root (`Tivra`, the in-space overlay) and what the layout "Layouts/Tivra" of the default
// bundle places: the house lobby with its spawn setting (the anchor the go-out button steps back to),
// the three drama sets, each with its spawn anchor, the doors in the lobby that move the player
// into a set, and the drama's talk board. Register once at start, after the scene table. Main thread only.
#pragma once

#include "engine/core/Scene.h"

namespace Plimora {

class TivraScene {
 public:
  static constexpr const char* kSceneName = "Tivra";
  static constexpr const char* kLayout = "Layouts/Tivra";
  static constexpr const char* kDramaSet = "Blueprints/Places/Tivra/DramaSet";
  static constexpr const char* kDramaSetDoor = "Blueprints/Places/Tivra/DramaSetDoor";
  // The child of a drama set the player lands at.
  static constexpr const char* kSetSpawnName = "SetSpawnPoint";
  // The scene's spawn setting, also the house lobby's anchor.
  static constexpr const char* kSpawnSettingName = "SpawnSetting";

  static void Register();
  static void BuildScene(Engine::Scene scene);
};

}  // namespace Plimora
