// FurnitureItem: one entry of the home catalogue: its category, the flags that steer stacking and
// overlap in the editors, its template below "Blueprints/Furnitures/" and its creator texture.
// FurnitureItemGroup is the catalogue data asset ("DataAssets/BaseFurnitureGroup"). Records held by
// std::shared_ptr; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "plimora/avatar/AvatarItemGroup.h"
#include "plimora/editing/CreatorAssetInfo.h"
#include "plimora/editing/TrendItemCategoryCodes.h"

namespace Plimora {

struct FurnitureItem : IconData {
  std::int32_t Type = static_cast<std::int32_t>(TrendItemCategoryCodes::None);
  bool IsSolid = false;
  // Stands on the floor only: never stacked onto another object.
  bool IgnoreSolid = false;
  bool IsMirror = false;
  // Hangs on a wall: touching the floor is an overlap.
  bool canHanger = false;
  bool IsMemoCreator = false;
  std::string BlueprintPath;
  std::shared_ptr<Plimora::CreatorAssetInfo> CreatorAssetInfo;
};

struct FurnitureItemGroup : Engine::DataAsset {
  std::vector<std::shared_ptr<FurnitureItem>> Furnitures;
};

}  // namespace Plimora
