// ShopCategoryData: a shop's store as the app's content defines it: its store number, name, the item
// group code sent with every catalogue request and the category tabs in tab order. Also read by the
// decorating screens, which ask the item store for the group. A data asset; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "plimora/games/ShopCategoryItem.h"

namespace Plimora {

struct ShopCategoryData : Engine::DataAsset {
  std::int32_t storeSeqNo = 0;
  std::string name;
  std::string code;
  std::vector<ShopCategoryItem> categoryItems;

  const std::vector<ShopCategoryItem>& CategoryItems() const { return categoryItems; }
};

}  // namespace Plimora
