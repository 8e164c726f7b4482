// The coin and ad operations of the awaitable client: the balance, template purchases, coin use and
// its history, the ads of an ad screen and the reward of a watched one.
#include <string>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"

namespace Plimora::Network {
namespace {

using namespace FormFields;

// A template bought from a store; the balance after it.
Awaitable<MCoin> Purchase(std::string_view path, QueryField user, std::int32_t itemStoreSeqNo, QueryField item,
                          std::optional<std::string> accessToken, OnErrorAction onError) {
  QueryParameters fields{std::move(user), Number("itemStoreSeqNo", itemStoreSeqNo), std::move(item)};
  co_return co_await Endpoint::Result<MCoin>(Path(path), std::move(fields), std::move(accessToken),
                                             std::move(onError), Refusal::Absorb);
}

}  // namespace

Awaitable<AdvertisementInfo> MiboNetworkManager::GetAdList(std::int32_t adScreenSeqNo, OnErrorWithException onError) {
  QueryParameters fields{Number("adScreenSeqNo", adScreenSeqNo)};
  std::optional<AdvertisementInfo> ads =
      co_await Endpoint::Result<AdvertisementInfo>(Path(NetworkAPI::GetAdList), std::move(fields),
                                                   userData.accessToken(), std::move(onError), Refusal::PassOn);
  if (ads) Engine::Debug::Log(Engine::Json::ToJson(*ads));
  co_return ads;
}

Awaitable<AdvertisementReward> MiboNetworkManager::SetAdReward(std::int32_t adScreenSeqNo,
                                                               std::int32_t mediaAssetSeqNo,
                                                               OnErrorWithException onError) {
  QueryParameters fields{OwnSeqNo(), Number("adScreenSeqNo", adScreenSeqNo),
                         Number("mediaAssetSeqNo", mediaAssetSeqNo)};
  co_return co_await Endpoint::Result<AdvertisementReward>(Path(NetworkAPI::SetAdReward), std::move(fields),
                                                           userData.accessToken(), std::move(onError),
                                                           Refusal::PassOn);
}

Awaitable<MCoin> MiboNetworkManager::GetMCoin(OnErrorAction onError) {
  QueryParameters fields{OwnSeqNo()};
  co_return co_await Endpoint::Result<MCoin>(Path(NetworkAPI::GetMCoin), std::move(fields), userData.accessToken(),
                                             std::move(onError), Refusal::Absorb);
}

Awaitable<MCoin> MiboNetworkManager::SetMCoinHomeTemplatePurchase(std::int32_t itemStoreSeqNo,
                                                                  std::int32_t homeTemplateSeqNo,
                                                                  OnErrorAction onError) {
  return Purchase(NetworkAPI::SetMCoinHomeTemplatePurchase, OwnSeqNo(), itemStoreSeqNo, Number("homeTemplateSeqNo", homeTemplateSeqNo),
                  userData.accessToken(), std::move(onError));
}

Awaitable<MCoin> MiboNetworkManager::SetMCoinTownTemplatePurchase(std::int32_t itemStoreSeqNo,
                                                                  std::int32_t townTemplateSeqNo,
                                                                  OnErrorAction onError) {
  return Purchase(NetworkAPI::SetMCoinTownTemplatePurchase, OwnSeqNo(), itemStoreSeqNo, Number("townTemplateSeqNo", townTemplateSeqNo),
                  userData.accessToken(), std::move(onError));
}

Awaitable<MCoin> MiboNetworkManager::SetMCoinEducationTownPurchase(std::int32_t itemStoreSeqNo,
                                                                   std::int32_t educationTownTemplateSeqNo,
                                                                   OnErrorAction onError) {
  return Purchase(NetworkAPI::SetMCoinEducationTownPurchase, OwnSeqNo(), itemStoreSeqNo, Number("educationTownTemplateSeqNo", educationTownTemplateSeqNo),
                  userData.accessToken(), std::move(onError));
}

Awaitable<ResUseMCoinList> MiboNetworkManager::UseMCoinList(std::int32_t pageNo, std::int32_t itemCountPage,
                                                            OnErrorAction onError) {
  QueryParameters fields{OwnSeqNo(), Number("pageNo", pageNo), Number("itemCountPage", itemCountPage)};
  co_return co_await Endpoint::Call<ResUseMCoinList>(Path(NetworkAPI::UseMCoinList), std::move(fields),
                                                     userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Awaitable<MCoin> MiboNetworkManager::GetOrUseMCoin(OptionalText usageName, OptionalText usageTypeCode,
                                                   OnErrorAction onError) {
  QueryParameters fields{OwnSeqNo(), {"usageName", std::move(usageName)}, {"usageTypeCode", std::move(usageTypeCode)}};
  co_return co_await Endpoint::Result<MCoin>(Path(NetworkAPI::GetOrUseMCoin), std::move(fields),
                                             userData.accessToken(), std::move(onError), Refusal::Absorb);
}

}  // namespace Plimora::Network
