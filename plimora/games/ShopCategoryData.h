// ShopCategoryData: a shop category as the app's content defines it: its store number, name and
// item group code, which the decorating screens ask the item store for. A data asset; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/DataAsset.h"

namespace Plimora {

struct ShopCategoryData : Engine::DataAsset {
  std::int32_t storeSeqNo = 0;
  std::string name;
  std::string code;
};

}  // namespace Plimora
