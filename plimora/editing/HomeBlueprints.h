// HomeBlueprints: the templates and the catalogue the home scene loads that are built in code: the
// furniture models below "Blueprints/Furnitures/" (each an EditableObject with its "EditCollider"),
// the wall, floor and door theme models, the memo object "Blueprints/SpaceMemoObjectBtn" and the
// base catalogue "DataAssets/BaseFurnitureGroup". The shipped bundles name them. Register once at
// start, after the space templates. Main thread only.
#pragma once

#include <memory>

#include "plimora/editing/FurnitureItem.h"

namespace Plimora {

class HomeBlueprints {
 public:
  static constexpr const char* kWallTheme = "Theme_Wall_Wood";
  static constexpr const char* kFloorTheme = "Theme_Floor_Wood";
  static constexpr const char* kDoorTheme = "Theme_Door_Wood";

  static void Register();
  static std::shared_ptr<FurnitureItemGroup> MakeBaseFurnitureGroup();
};

}  // namespace Plimora
