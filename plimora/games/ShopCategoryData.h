// ShopCategoryData: a shop category as the app's content defines it; so far its item group code,
// which the decorating screens ask the item store for. A data asset; main thread only.
#pragma once

#include <string>

#include "engine/assets/DataAsset.h"

namespace Plimora {

struct ShopCategoryData : Engine::DataAsset {
  std::string code;
};

}  // namespace Plimora
