// HomeDecorateEditUI: one page of the user's home items from the item store, as the panel's cells.
#include <string>

#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/editing/OwnedItemPageRequest.h"
#include "plimora/editing/HomeDecorateEditUI.h"

namespace Plimora {
namespace {

using Asset = Network::ResGetMyContentAssetListByPageV2::PurchaseAsset;

// Only an exact "Y" is true; an absent field, "N" or a lower-case "y" is false.
bool Flag(const std::optional<std::string>& text) { return text && *text == "Y"; }

// Builds the cell's model and, inside it, the furniture item that a pick hands to the editor.
// Missing names and paths become empty strings, so later code need not test for absence.
std::shared_ptr<HomeDecorateEditItemData> ToModel(const Asset& asset, TrendItemCategoryCodes code,
                                                  const std::string& groupCode) {
  const std::string typeCode = std::to_string(static_cast<std::int32_t>(code));
  auto model = std::make_shared<HomeDecorateEditItemData>(asset.assetSeqNo, asset.assetName.value_or(""),
                                                          asset.assetImageFilePath.value_or(""));
  model->assetNewItemYn = Flag(asset.assetNewItemYn);
  model->assetTagTypeCode = asset.assetTagTypeCode.value_or("");
  auto item = std::make_shared<FurnitureItem>();
  item->Id = asset.assetSeqNo;
  item->Name = model->name;
  // The type comes from the tab that was asked for, not from the reply.
  item->Type = static_cast<std::int32_t>(code);
  item->IsSolid = Flag(asset.solidYn);
  item->IgnoreSolid = Flag(asset.ignoreSolidYn);
  item->canHanger = Flag(asset.hangerYn);
  item->IsMirror = Flag(asset.mirrorYn);
  item->IsMemoCreator = Flag(asset.memoCreatorYn);
  item->BlueprintPath = asset.blueprintFilePath.value_or("");
  auto creator = std::make_shared<CreatorAssetInfo>();
  creator->assetGroupCode = groupCode;
  creator->assetTypeCode = typeCode;
  creator->assetSeqNo = std::to_string(asset.assetSeqNo);
  creator->assetVersionNo = std::to_string(asset.assetVersionNo);
  creator->textureDownloadURL = asset.creatorTextureFilePath;
  item->CreatorAssetInfo = std::move(creator);
  model->FurnitureItem = std::move(item);
  return model;
}

}  // namespace

void HomeDecorateEditUI::ReloadItems(int pageIndex) {
  // With no category selected nothing is cancelled either, and the current list stays.
  const std::optional<Codes> code = CurrentCategoryType();
  if (!code) return;
  // Cancels the previous load before the new one starts, so a late reply finds its own token
  // cancelled.
  Engine::CancellationToken token = UI::MiboCancellationTokenSourceExtensions::CancelAndGetNewCancellationToken(
      _loadCancellation);
  LoadPage(Engine::Ref<HomeDecorateEditUI>(this), *code, pageIndex, std::move(token)).Forget();
}

Engine::Task<> HomeDecorateEditUI::LoadPage(Engine::Ref<HomeDecorateEditUI> self, Codes code, int pageIndex,
                                            Engine::CancellationToken token) {
  // Read before the wait, while the panel is known to exist; the copy is still needed for the
  // models afterwards.
  const std::string groupCode = self->shopCategory ? self->shopCategory->code : std::string();
  auto reply = RequestOwnedItemPage(groupCode, static_cast<std::int32_t>(code), pageIndex,
                                    self->_pageControllerData.ItemCountPerPage());
  std::optional<Network::ResGetMyContentAssetListByPageV2> result = co_await std::move(reply);
  // Has to come before any use of the panel, which may be gone by now. It also stands before the
  // failure branch, so an outdated load that fails cannot clear a newer list.
  if (token.IsCancellationRequested() || !self) co_return;
  if (!result) {
    self->ClearItems();
    co_return;
  }
  std::vector<ModelPtr> models;
  models.reserve(result->purchaseAssetsList.size());
  for (const Asset& asset : result->purchaseAssetsList) models.push_back(ToModel(asset, code, groupCode));
  // The total covers the whole category, not just this page, and gives the page count.
  self->BindPage(pageIndex, result->totalItemCount, std::move(models));
}

}  // namespace Plimora
