// ShopItemData: the cell model of the item shops: one catalogue entry of a store with the query it
// came from, its price, whether the user owns it, its badges and, while it is previewed, its loaded
// 3D object. Plain object held by std::shared_ptr; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/ui/ImageItemData.h"

namespace Plimora {

class ShopItemData : public UI::ImageItemData {
 public:
  std::int32_t assetSeqNo = 0;
  std::string assetName;
  std::string typeCode;
  std::string groupCode;
  std::int32_t storeNo = 0;
  std::int32_t assetPriceMCoin = 0;
  bool purchaseAssetsYn = false;
  std::string assetImageFilePath;
  std::string assetUrlPath;
  std::int32_t registrationUserSeqNo = 0;
  std::string registrationUserNickName;
  std::string registrationUserProfileImageFilePath;
  bool assetNewItemYn = false;
  std::string assetTagTypeCode;
  Engine::Ref<Engine::GameObject> previewObject;

  ShopItemData() = default;
};

}  // namespace Plimora
