// ShopItemInCartData: a chosen item as the cart holds it: the item's shop fields without the
// registrant, badge and preview fields, and the picture its cell showed when it was chosen. Plain
// object held by std::shared_ptr; main thread only.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "plimora/games/ShopItemData.h"

namespace Plimora {

class ShopItemInCartData : public ShopItemData {
 public:
  std::shared_ptr<Engine::Sprite> itemSprite;

  ShopItemInCartData() = default;
  // The cart copy of a chosen item.
  ShopItemInCartData(const ShopItemData& item, std::shared_ptr<Engine::Sprite> sprite) : itemSprite(std::move(sprite)) {
    id = item.id;
    name = item.name;
    iconURL = item.iconURL;
    label = item.label;
    assetSeqNo = item.assetSeqNo;
    assetName = item.assetName;
    typeCode = item.typeCode;
    groupCode = item.groupCode;
    storeNo = item.storeNo;
    assetPriceMCoin = item.assetPriceMCoin;
    purchaseAssetsYn = item.purchaseAssetsYn;
    assetImageFilePath = item.assetImageFilePath;
    assetUrlPath = item.assetUrlPath;
  }
};

}  // namespace Plimora
