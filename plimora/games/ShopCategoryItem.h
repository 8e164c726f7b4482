// ShopCategoryItem: one category tab of a shop: its name, the asset type code the catalogue is asked
// for and the tab's icon. A plain value inside ShopCategoryData; main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace Plimora {

struct ShopCategoryItem {
  std::string name;
  std::string code;
  std::shared_ptr<Engine::Sprite> icon;
};

}  // namespace Plimora
