// The coin, purchase and daily-access endpoints of the callback client.
#include "engine/core/Log.h"
#include "plimora/backend/NetworkManagerTyped.h"
#include "plimora/backend/NetworkManagerAdapters.h"

namespace Plimora::Network {
namespace {

using Adapters = NetworkManagerAdapters;

constexpr const char* kAvatarAssetGroupCode = "2501";

}  // namespace

void NetworkManager::GetOrUseCoin(const std::string& usageName, const std::string& usageTypeCode,
                                  OnSuccess onSuccess, Action onFailure) {
  Post("MCoin/GetOrUseMCoin",
       GetQuery({"userSeqNo", _userSeqNo, "usageName", usageName, "usageTypeCode", usageTypeCode}),
       std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::BuyAssetUsingMCoin(std::int32_t itemStoreSeq, const std::string& groupCode,
                                        const std::string& typeCode, std::int32_t assetSeq, OnSuccess onSuccess,
                                        OnFailure onFailure) {
#ifndef NDEBUG
  Engine::Debug::Log(std::to_string(itemStoreSeq) + " -- " + groupCode + " -- " + typeCode + " -- " +
                     std::to_string(assetSeq) + " -- ");
#endif
  Post("MCoin/SetMCoinAssetPurchase",
       GetQuery({"userSeqNo", _userSeqNo, "itemStoreSeqNo", std::to_string(itemStoreSeq), "assetGroupCode", groupCode,
                 "assetTypeCode", typeCode, "assetSeqNo", std::to_string(assetSeq)}),
       std::move(onSuccess), Adapters::FailurePassThrough(std::move(onFailure)));
}

void NetworkManager::BuyAvatarAssetUsingMCoin(std::int32_t itemStoreSeqNo,
                                              const std::vector<std::pair<std::string, std::int32_t>>& itemStoreSeqs,
                                              OnSuccess onSuccess, OnFailure onFailure) {
  std::vector<std::pair<std::string, std::string>> fields;
#ifndef NDEBUG
  std::string line = "SetMCoinMultiAssetPurchase (";
#endif
  for (const auto& [typeCode, assetSeqNo] : itemStoreSeqs) {
    fields.emplace_back("assetSeqNo_" + typeCode, std::to_string(assetSeqNo));
#ifndef NDEBUG
    if (fields.size() > 1) line += ", ";
    line += typeCode + " => " + std::to_string(assetSeqNo);
#endif
  }
  fields.emplace_back("itemStoreSeqNo", std::to_string(itemStoreSeqNo));
  fields.emplace_back("assetGroupCode", kAvatarAssetGroupCode);
#ifndef NDEBUG
  Engine::Debug::Log(line + ")");
#endif
  Post("MCoin/SetMCoinMultiAssetPurchase", GetQuery(fields, /*addUserSeq=*/true), std::move(onSuccess),
       Adapters::FailurePassThrough(std::move(onFailure)));
}

void NetworkManager::BuyItemUsingMCoin(const std::string& itemStoreSeq, const std::string& groupCode,
                                       const std::string& typeCode, const std::string& itemSeq, OnSuccess onSuccess,
                                       Action onFailure) {
  Post("MCoin/SetMCoinItemPurchase",
       GetQuery({"userSeqNo", _userSeqNo, "itemStoreSeqNo", itemStoreSeq, "itemGroupCode", groupCode, "itemTypeCode",
                 typeCode, "itemSeqNo", itemSeq}),
       std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::GetDailyAccessMission(OnTypedSuccess<DailyAccessResult> onSuccess, Action onFailure) {
  Adapters::PostTyped(*this, "Mission/GetDailyAccessMission", GetQuery({"userSeqNo", _userSeqNo}),
                      std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)),
                      /*useNetworkLoading=*/false);
}

void NetworkManager::SetDailyAccessMission(std::int32_t accessDayNo, Action onSuccess, Action onFailure) {
  Post("Mission/SetDailyAccessMission", GetQuery({"userSeqNo", _userSeqNo, "accessDayNo", std::to_string(accessDayNo)}),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)));
}

}  // namespace Plimora::Network
