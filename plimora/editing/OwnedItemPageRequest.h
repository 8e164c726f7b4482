// OwnedItemPageRequest: what the home and town decorate panels ask the item store for: one page of the
// user's owned items of one type in a shop category's group. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "plimora/backend/MiboNetworkManager.h"

namespace Plimora {

// pageIndex counts from 0 here and from 1 on the wire.
inline Network::Awaitable<Network::ResGetMyContentAssetListByPageV2> RequestOwnedItemPage(std::string groupCode,
                                                                                        std::int32_t assetTypeCode,
                                                                                        int pageIndex,
                                                                                        int itemCountPage) {
  Network::ReqGetMyContentAssetListByPage request;
  request.assetGroupCode = std::move(groupCode);
  request.assetTypeCode = std::to_string(assetTypeCode);
  request.pageNo = pageIndex + 1;
  request.itemCountPage = itemCountPage;
  return Network::MiboNetworkManager::Instance().GetMyContentAssetListByPageV2(std::move(request));
}

}  // namespace Plimora
