// The registry of AvatarAssetManager: per group code and type code, the catalogue items by id and
// the item-store records by seq no, each record with the bundle once it has arrived. Held by the
// manager for the run; records are shared with the loads that use them. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "plimora/avatar/AvatarItemGroup.h"
#include "plimora/editing/CreatorAssetInfo.h"

namespace Plimora {

// The store record of one item.
struct AssetInfo {
  std::int32_t ShopSeqNo = 0;
  std::int32_t SeqNo = 0;
  std::string Name;
  std::int32_t versionNo = 0;
  // The bundle's address for this platform: absolute, or below the backend's file base.
  std::string FilePath;
  CreatorAssetInfo creatorAssetInfo;
  std::shared_ptr<Engine::AssetBundle> Bundle;
};

struct AssetType {
  std::string TypeCode;
  std::map<std::int32_t, std::shared_ptr<AvatarItem>> LocalAssetMap;
  std::map<std::int32_t, std::shared_ptr<AssetInfo>> AssetMap;
};

struct AssetGroup {
  std::string GroupCode;
  std::map<std::string, AssetType, std::less<>> _assetTypes;

  AssetType& GetAssetType(const std::string& typeCode) {
    AssetType& type = _assetTypes[typeCode];
    type.TypeCode = typeCode;
    return type;
  }
};

}  // namespace Plimora
