/*
 * Asks the item store for one page of owned items and turns the reply into shared cell models,
 * keeping a failed request apart from an empty page.
 */
#include "plimora/editing/OwnedItemPage.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManager.h"

namespace Plimora {

// The strings are taken by value because the coroutine outlives the call; owner is still read
// after the wait.
Engine::Task<std::optional<OwnedItemPage>> OwnedItemPage::Fetch(std::string groupCode, std::string typeCode,
                                                                int pageIndex, int itemCountPerPage,
                                                                std::string owner) {
  Network::ReqGetMyContentAssetListByPage request;
  request.assetGroupCode = std::move(groupCode);
  request.assetTypeCode = std::move(typeCode);
  // The store counts pages from 1: pageIndex 0 asks for pageNo 1.
  request.pageNo = pageIndex + 1;
  request.itemCountPage = itemCountPerPage;
  std::optional<Network::ResGetMyContentAssetListByPageV2> result;
  try {
    result = co_await Network::MiboNetworkManager::Instance().GetMyContentAssetListByPageV2(request);
  } catch (const std::exception& error) {
    Engine::Debug::LogWarning(owner + " the item page failed: " + error.what());
  }
  // Still empty only if no reply came; a reply without items gives a page with no models.
  if (!result) co_return std::nullopt;
  OwnedItemPage page;
  page.totalItemCount = result->totalItemCount;
  for (const auto& asset : result->purchaseAssetsList) {
    auto model = std::make_shared<DecorateItemData>(asset.assetSeqNo, asset.assetName.value_or(""),
                                                    asset.assetImageFilePath.value_or(""));
    // A missing flag reads as "" and so as not new.
    model->assetNewItemYn = asset.assetNewItemYn.value_or("") == "Y";
    model->assetTagTypeCode = asset.assetTagTypeCode.value_or("");
    page.models.push_back(std::move(model));
  }
  co_return page;
}

}  // namespace Plimora
