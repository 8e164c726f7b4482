// MiboTownPropData: one entry of the town catalogue as a cell of the town decorate panel shows it:
// solid flag, category, template below "Blueprints/MiboTown/Props/" and creator texture. Records
// held by std::shared_ptr; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plimora/avatar/AvatarItemGroup.h"
#include "plimora/editing/CreatorAssetInfo.h"
#include "plimora/editing/TownItemCategoryCodes.h"

namespace Plimora {

struct MiboTownPropData : IconData {
  bool IsSolid = false;
  std::int32_t Type = static_cast<std::int32_t>(TownItemCategoryCodes::None);
  std::string BlueprintPath;
  std::shared_ptr<Plimora::CreatorAssetInfo> CreatorAssetInfo;

  MiboTownPropData() = default;
  MiboTownPropData(bool isSolid, std::int32_t type, std::string blueprintPath)
      : IsSolid(isSolid), Type(type), BlueprintPath(std::move(blueprintPath)) {}
};

}  // namespace Plimora
