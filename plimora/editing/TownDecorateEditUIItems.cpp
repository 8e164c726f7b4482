// TownDecorateEditUI: one page of the user's town items from the item store, as the panel's cells.
#include <string>

#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/editing/OwnedItemPageRequest.h"
#include "plimora/editing/TownDecorateEditUI.h"

namespace Plimora {
namespace {

using Asset = Network::ResGetMyContentAssetListByPageV2::PurchaseAsset;

// A missing field counts as no, and so does any text other than a capital Y: "N" and "y" both give
// false.
bool Flag(const std::optional<std::string>& text) { return text && *text == "Y"; }

// The type is that of the tab asked for, not one read from the asset: the Building tab gives
// PropData.Type 2802 and assetTypeCode "2802". A missing name, image, tag or blueprint path
// becomes an empty string.
std::shared_ptr<TownDecorateEditItemData> ToModel(const Asset& asset, TownItemCategoryCodes code,
                                                  const std::string& groupCode) {
  const std::int32_t type = static_cast<std::int32_t>(code);
  auto model = std::make_shared<TownDecorateEditItemData>(asset.assetSeqNo, asset.assetName.value_or(""),
                                                          asset.assetImageFilePath.value_or(""));
  model->assetNewItemYn = Flag(asset.assetNewItemYn);
  model->assetTagTypeCode = asset.assetTagTypeCode.value_or("");
  model->PropData = MiboTownPropData(Flag(asset.solidYn), type, asset.blueprintFilePath.value_or(""));
  // Has to follow the assignment above, which replaces PropData as a whole and would wipe these
  // fields.
  model->PropData.Id = asset.assetSeqNo;
  model->PropData.Name = model->name;
  auto creator = std::make_shared<CreatorAssetInfo>();
  creator->assetGroupCode = groupCode;
  creator->assetTypeCode = std::to_string(type);
  creator->assetSeqNo = std::to_string(asset.assetSeqNo);
  creator->assetVersionNo = std::to_string(asset.assetVersionNo);
  creator->textureDownloadURL = asset.creatorTextureFilePath;
  model->PropData.CreatorAssetInfo = std::move(creator);
  return model;
}

}  // namespace

void TownDecorateEditUI::ReloadItems(int pageIndex) {
  const std::optional<Codes> code = CurrentCategoryType();
  if (!code) return;
  // Taking the new token cancels the load still waiting for its reply, so a slow answer for the
  // former tab can't overwrite this one.
  Engine::CancellationToken token =
      UI::MiboCancellationTokenSourceExtensions::CancelAndGetNewCancellationToken(_loadCancellation);
  LoadPage(Engine::Ref<TownDecorateEditUI>(this), *code, pageIndex, std::move(token)).Forget();
}

// Static with a Ref by value, since the wait may outlast the panel. Page indexes start at 0 here,
// while the store's pageNo starts at 1.
Engine::Task<> TownDecorateEditUI::LoadPage(Engine::Ref<TownDecorateEditUI> self, Codes code, int pageIndex,
                                            Engine::CancellationToken token) {
  const std::string groupCode = self->shopCategory ? self->shopCategory->code : std::string();
  auto reply = RequestOwnedItemPage(groupCode, static_cast<std::int32_t>(code), pageIndex,
                                    self->_pageControllerData.ItemCountPerPage());
  std::optional<Network::ResGetMyContentAssetListByPageV2> result = co_await std::move(reply);
  // Stands before the failure branch as well, so an outdated request that failed can't clear the
  // cells of a newer one.
  if (token.IsCancellationRequested() || !self) co_return;
  if (!result) {
    self->ClearItems();
    co_return;
  }
  std::vector<ModelPtr> models;
  models.reserve(result->purchaseAssetsList.size());
  for (const Asset& asset : result->purchaseAssetsList) models.push_back(ToModel(asset, code, groupCode));
  self->BindPage(pageIndex, result->totalItemCount, std::move(models));
}

}  // namespace Plimora
