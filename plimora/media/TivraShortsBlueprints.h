// TivraShortsBlueprints: the shorts booth's shipped templates and data assets: the avatar area, the
// scene list and the edit lists (also built into the shorts panel by its own template), and the
// emotion and frame tables of the default bundle. Main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "plimora/media/TivraSceneEditUI.h"
#include "plimora/media/TivraSceneSelectUI.h"

namespace Plimora {

class TivraShortsBlueprints {
 public:
  static constexpr const char* kSceneSelect = "Blueprints/UI/Tivra/TivraSceneSelectUI";
  static constexpr const char* kSceneEdit = "Blueprints/UI/Tivra/TivraSceneEditUI";

  // Again is harmless.
  static void Register();
  // The scene strip along the bottom of its parent, with its toggle template.
  static TivraSceneSelectUI* BuildSceneSelect(Engine::Transform* parent);
  // The two tabs and their lists at the right of its parent, with their item templates.
  static TivraSceneEditUI* BuildSceneEdit(Engine::Transform* parent);
};

}  // namespace Plimora
