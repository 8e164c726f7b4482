// The media-room, minigame, item-store, inventory and creator-asset endpoints of the callback client.
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkManagerAdapters.h"

namespace Plimora::Network {
namespace {

using Adapters = NetworkManagerAdapters;

constexpr const char* kReportWithDescription = "4804";

Engine::WebForm ReviewForm(const std::string& assetGroupCode, const std::string& assetTypeCode,
                           const std::string& assetSeqNo, const std::string& assetStatusCode) {
  return NetworkManager::GetQuery({"assetGroupCode", assetGroupCode, "assetTypeCode", assetTypeCode, "assetSeqNo",
                                   assetSeqNo, "assetStatusCode", assetStatusCode});
}

}  // namespace

void NetworkManager::CreateMediaRoom(OnSuccess onSuccess, Action onFailure) {
  Post("Space/CreateMediaRoom", GetQuery({"userSeqNo", _userSeqNo}), std::move(onSuccess),
       Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::GetMediaRoom(const std::string& assetSeqNo, OnSuccess onSuccess, Action onFailure) {
  Post("Space/GetMediaRoom", GetQuery({"userSeqNo", assetSeqNo}), std::move(onSuccess),
       Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::MediaAssetReport(const std::string& mediaAssetSeqNo, const std::string& ownerUserSeqNo,
                                      const std::string& reportTypeCode, const std::string& reportDescriptionContent,
                                      Action onSuccess, Action onFailure) {
  const std::string description = reportTypeCode == kReportWithDescription ? reportDescriptionContent : "";
  Post("Asset/SetMediaAssetReport",
       GetQuery({"mediaAssetSeqNo", mediaAssetSeqNo, "ownerUserSeqNo", ownerUserSeqNo, "reportTypeCode",
                 reportTypeCode, "reportDescriptionContent", description}),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::GetFarm(const std::string& userSeqNo, OnSuccess onSuccess, Action onFailure) {
  Post("MiniGame/GetFarm", GetQuery({"userSeqNo", userSeqNo}), std::move(onSuccess),
       Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::GetBumpyraceHighScore(OnSuccess onSuccess, Action onFailure) {
  Post("MiniGame/GetBumpyraceHighScore", GetQuery({"userSeqNo", _userSeqNo}), std::move(onSuccess),
       Adapters::FailureNotifier(std::move(onFailure)), true, /*useNetworkLoading=*/false);
}

void NetworkManager::SetBumpyraceHighScore(std::int32_t highScore, OnSuccess onSuccess, Action onFailure) {
  Post("MiniGame/SetBumpyraceHighScore", GetQuery({"userSeqNo", _userSeqNo, "highScore", std::to_string(highScore)}),
       std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)), true, /*useNetworkLoading=*/false);
}

void NetworkManager::GetItemStoreList(OnSuccess onSuccess, Action onFailure) {
  Post("ItemStore/GetItemStoreList", {}, std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::GetItemStoreAssetListByPage(OnSuccess onSuccess, Action onFailure) {
  Post("ItemStore/GetItemStoreAssetListByPage", {}, std::move(onSuccess),
       Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::GetUserInventory(OnSuccess onSuccess, Action onFailure) {
  Post("Inventory/GetUserInventory", GetQuery({"userSeqNo", _userSeqNo}), std::move(onSuccess),
       Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::GetUccContentAssetListByPage(OnSuccess onSuccess, Action onFailure) {
  Post("UccAsset/GetUccContentAssetListByPage",
       GetQuery({"assetGroupCode", "1", "assetTypeCode", "0", "pageNo", "1", "itemCountPage", "10000"}),
       std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::DeleteUccContentAsset(const std::string& assetSeqNo, Action onSuccess, Action onFailure) {
  Post("ItemStore/DeleteUccContentAsset", GetQuery({"assetSeqNo", assetSeqNo}),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::UccContentAssetAcceptYn(const std::string& assetGroupCode, const std::string& assetTypeCode,
                                             const std::string& assetSeqNo, const std::string& assetStatusCode,
                                             Action onSuccess, Action onFailure) {
  Post("ItemStore/UccContentAssetAcceptYn", ReviewForm(assetGroupCode, assetTypeCode, assetSeqNo, assetStatusCode),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::SetUccContentAssetAcceptYn(const std::string& assetGroupCode, const std::string& assetTypeCode,
                                                const std::string& assetSeqNo, const std::string& assetStatusCode,
                                                Action onSuccess, Action onFailure) {
  Post("ItemStore/SetUccContentAssetAcceptYn", ReviewForm(assetGroupCode, assetTypeCode, assetSeqNo, assetStatusCode),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::GetUccContentAssetAdminListByPage(const std::string& assetGroupCode,
                                                       const std::string& assetTypeCode,
                                                       const std::string& assetStatusCode, Action onSuccess,
                                                       Action onFailure) {
  Post("ItemStore/GetUccContentAssetAdminListByPage",
       GetQuery({"assetGroupCode", assetGroupCode, "assetTypeCode", assetTypeCode, "assetStatusCode", assetStatusCode,
                 "pageNo", "1", "itemCountPage", "10000"}),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)));
}

}  // namespace Plimora::Network
