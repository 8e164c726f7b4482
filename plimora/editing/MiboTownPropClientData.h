// MiboTownPropClientData: what a placed town prop keeps of its catalogue entry, and what is saved
// with it. The creator-asset reference is shared with the entry it was copied from. A plain record;
// main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plimora/editing/CreatorAssetInfo.h"
#include "plimora/editing/MiboTownPropData.h"
#include "plimora/editing/TownItemCategoryCodes.h"

namespace Plimora {

struct MiboTownPropClientData {
  bool IsSolid = false;
  std::int32_t Type = static_cast<std::int32_t>(TownItemCategoryCodes::None);
  std::string BlueprintPath;
  std::shared_ptr<Plimora::CreatorAssetInfo> CreatorAssetInfo;

  MiboTownPropClientData() = default;
  explicit MiboTownPropClientData(const MiboTownPropData& data)
      : IsSolid(data.IsSolid), Type(data.Type), BlueprintPath(data.BlueprintPath), CreatorAssetInfo(data.CreatorAssetInfo) {}

  bool IsRoad() const { return Type == static_cast<std::int32_t>(TownItemCategoryCodes::Road); }
};

}  // namespace Plimora
