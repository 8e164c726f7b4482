// The item store operations of the awaitable client: the stores, pages of store and owned content
// assets, one asset's download record, and the pages of home, town and education town templates.
#include <string>

#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"

namespace Plimora::Network {
namespace {

using namespace FormFields;

// Shared by the four template page operations. The numbers go out as decimal text, so page 3 with
// 12 items is sent as pageNo 3 and itemCountPage 12; nothing here checks their range.
QueryParameters PageFields(std::int32_t pageNo, std::int32_t itemCountPage) {
  return {Number("pageNo", pageNo), Number("itemCountPage", itemCountPage)};
}

// Fields are gathered outside the coroutines: g++ 12 destroys some braced temporaries of a
// coroutine twice.
QueryParameters StoreAssetFields(const ReqGetItemStoreContentAssetListByPage& request) {
  // The one form here that names the store. The group and type codes pass through as the request
  // holds them, while the store and page numbers are turned into text by Number.
  return {Number("itemStoreSeqNo", request.itemStoreSeqNo),
          {"assetGroupCode", request.assetGroupCode},
          {"assetTypeCode", request.assetTypeCode},
          Number("pageNo", request.pageNo),
          Number("itemCountPage", request.itemCountPage)};
}

// Identifies one asset by group, type and number, without a store or a page.
QueryParameters DownloadFields(const ReqGetAndDownloadItemStoreContentAsset& request) {
  return {{"assetGroupCode", request.assetGroupCode},
          {"assetTypeCode", request.assetTypeCode},
          Number("assetSeqNo", request.assetSeqNo)};
}

// Serves both versions of the owned asset page, so a field added here reaches both endpoints.
QueryParameters OwnedAssetFields(const ReqGetMyContentAssetListByPage& request) {
  return {{"assetGroupCode", request.assetGroupCode},
          {"assetTypeCode", request.assetTypeCode},
          Number("pageNo", request.pageNo),
          Number("itemCountPage", request.itemCountPage)};
}

}  // namespace

// Yields an empty optional when the call brings no usable result. Refusal::Absorb, passed by all
// operations here, means that a refusal by the server ends in that empty optional and is not
// passed to the caller as an error, so callers must test the optional before they read it.
Awaitable<ItemStoreList> MiboNetworkManager::GetItemStoreList(OnErrorAction onError) {
  // A named, empty parameter set is not the same as std::nullopt, which the lobby operations pass
  // in this place for a request without a form. Writing {} in the call could produce that empty
  // optional instead.
  QueryParameters noFields;  // a form without fields
  co_return co_await Endpoint::Result<ItemStoreList>(Path(NetworkAPI::GetItemStoreList), std::move(noFields),
                                                     userData.accessToken(), std::move(onError), Refusal::Absorb);
}

// The request is taken by value so that the coroutine frame owns it; a reference could outlive a
// caller's temporary once the coroutine is suspended. The same holds for the other request
// parameters in this file.
Awaitable<ResGetItemStoreContentAssetListByPage> MiboNetworkManager::GetItemStoreContentAssetListByPage(
    ReqGetItemStoreContentAssetListByPage request, OnErrorAction onError) {
  co_return co_await Endpoint::Result<ResGetItemStoreContentAssetListByPage>(
      Path(NetworkAPI::GetItemStoreContentAssetListByPage), StoreAssetFields(request), userData.accessToken(),
      std::move(onError), Refusal::Absorb);
}

Awaitable<ResGetMyContentAssetListByPage> MiboNetworkManager::GetMyContentAssetListByPage(
    ReqGetMyContentAssetListByPage request, OnErrorAction onError) {
  co_return co_await Endpoint::Result<ResGetMyContentAssetListByPage>(Path(NetworkAPI::GetMyContentAssetListByPage),
                                                                      OwnedAssetFields(request), userData.accessToken(),
                                                                      std::move(onError), Refusal::Absorb);
}

// Takes the same request and sends the same form as the first version; the endpoint and the record
// type of the reply are what differ, so the two results can't be exchanged.
Awaitable<ResGetMyContentAssetListByPageV2> MiboNetworkManager::GetMyContentAssetListByPageV2(
    ReqGetMyContentAssetListByPage request, OnErrorAction onError) {
  co_return co_await Endpoint::Result<ResGetMyContentAssetListByPageV2>(
      Path(NetworkAPI::GetMyContentAssetListByPageV2), OwnedAssetFields(request), userData.accessToken(),
      std::move(onError), Refusal::Absorb);
}

// Fetches the record of one asset, with the file paths and sizes in it. The body makes this single
// call and does not load the asset's files; that is left to the caller.
Awaitable<ResGetAndDownloadItemStoreContentAsset> MiboNetworkManager::GetAndDownloadItemStoreContentAsset(
    ReqGetAndDownloadItemStoreContentAsset request, OnErrorAction onError) {
  co_return co_await Endpoint::Result<ResGetAndDownloadItemStoreContentAsset>(
      Path(NetworkAPI::GetAndDownloadItemStoreContentAsset), DownloadFields(request), userData.accessToken(),
      std::move(onError), Refusal::Absorb);
}

// Takes the two page numbers directly, as there is no store in its signature to leave out.
Awaitable<ResGetMyHomeTemplateListByPage> MiboNetworkManager::GetMyHomeTemplateListByPage(std::int32_t pageNo,
                                                                                          std::int32_t itemCountPage,
                                                                                          OnErrorAction onError) {
  co_return co_await Endpoint::Result<ResGetMyHomeTemplateListByPage>(
      Path(NetworkAPI::GetMyHomeTemplateListByPage), PageFields(pageNo, itemCountPage), userData.accessToken(),
      std::move(onError), Refusal::Absorb);
}

// The template pages take a store in their request, but the server knows whose templates they are.
Awaitable<ResGetHomeTemplateListByPage> MiboNetworkManager::GetHomeTemplateListByPage(ReqGetListByPage request,
                                                                                      OnErrorAction onError) {
  // Only the two page fields are taken from the request: store 7, page 1, 20 items is sent as
  // pageNo 1 and itemCountPage 20, and the 7 is dropped. The town and education town pages do the
  // same.
  co_return co_await Endpoint::Result<ResGetHomeTemplateListByPage>(
      Path(NetworkAPI::GetHomeTemplateListByPage), PageFields(request.pageNo, request.itemCountPage),
      userData.accessToken(), std::move(onError), Refusal::Absorb);
}

// Town templates come back in the home template record, so code that reads one page can read the
// other; only the endpoint tells them apart.
Awaitable<ResGetHomeTemplateListByPage> MiboNetworkManager::GetTownTemplateListByPage(ReqGetListByPage request,
                                                                                      OnErrorAction onError) {
  co_return co_await Endpoint::Result<ResGetHomeTemplateListByPage>(
      Path(NetworkAPI::GetTownTemplateListByPage), PageFields(request.pageNo, request.itemCountPage),
      userData.accessToken(), std::move(onError), Refusal::Absorb);
}

// Education towns need a result type of their own, because their entries use different keys, such
// as EducationTownName.
Awaitable<ResGetEducationTownListByPage> MiboNetworkManager::GetEducationTownListByPage(ReqGetListByPage request,
                                                                                        OnErrorAction onError) {
  co_return co_await Endpoint::Result<ResGetEducationTownListByPage>(
      Path(NetworkAPI::GetEducationTownListByPage), PageFields(request.pageNo, request.itemCountPage),
      userData.accessToken(), std::move(onError), Refusal::Absorb);
}

}  // namespace Plimora::Network
