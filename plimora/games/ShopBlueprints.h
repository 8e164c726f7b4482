// ShopBlueprints: the item shops as they ship: the eight shop panels with their category data, the
// item cell, category tab, cart and cart line templates, the preview stages and the badge data. Register
// once at start, before the UI manager is made. Main thread only.
#pragma once

#include "engine/core/GameObject.h"

namespace Plimora {

class ShopBlueprints {
 public:
  static void Register();
  // A stage: a floor under the product root and a camera of its own looking at it.
  static void BuildPreviewPlace(Engine::GameObject& root, bool avatarStage, float viewDistance);
};

}  // namespace Plimora
