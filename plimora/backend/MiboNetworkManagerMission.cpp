// The mission, rank and step operations of the awaitable client: the daily access card, the mission
// pages, the two completions, the rankings and the step-donation total; and the invite link
// registration that the member links use.
#include <string>

#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"
#include "plimora/backend/ProtectedFieldException.h"
#include "plimora/backend/ProtectedFields.h"
#include "plimora/backend/ResultList.h"

namespace Plimora::Network {
namespace {

using namespace FormFields;

QueryParameters MissionPageFields(std::int32_t pageNo, std::int32_t itemCountPage) {
  return {Number("pageNo", pageNo), Number("itemCountPage", itemCountPage)};
}

}  // namespace

Awaitable<ResGetDailyAccessMission> MiboNetworkManager::GetDailyAccessMission(OnErrorAction onError) {
  QueryParameters fields{OwnSeqNo()};
  co_return co_await Endpoint::Result<ResGetDailyAccessMission>(Path(NetworkAPI::GetDailyAccessMission),
                                                                std::move(fields), userData.accessToken(),
                                                                std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::SetUserMission(std::int32_t missionSeqNo, OnErrorAction onError) {
  QueryParameters fields{OwnSeqNo(), Number("missionSeqNo", missionSeqNo)};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetUserMission), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

// A fresh key for every completion; without one nothing is sent.
Engine::Task<bool> MiboNetworkManager::SetUserMissionV3(std::int32_t missionSeqNo, MissionState userMissionStatusCode,
                                                        OnErrorWithException onError) {
  std::optional<std::string> key =
      co_await GetPublicKeyByUsage(static_cast<std::int32_t>(UsageCodes::MissionComplete), OnErrorAction{});
  if (!key) throw ProtectedFieldException("SetUserMissionV3: no public key to encrypt under");
  QueryParameters fields{
      {"missionSeqNoEnc", ProtectedFields::Rsa(std::to_string(missionSeqNo), *key, "SetUserMissionV3"), true},
      CodeField("userMissionStatusCode", userMissionStatusCode)};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetUserMissionV3), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

Awaitable<ResGetUserMissionByPage> MiboNetworkManager::GetUserMissionByPage(std::int32_t pageNo,
                                                                            std::int32_t itemCountPage,
                                                                            OnErrorAction onError) {
  QueryParameters fields = MissionPageFields(pageNo, itemCountPage);
  fields.insert(fields.begin(), OwnSeqNo());
  co_return co_await Endpoint::Result<ResGetUserMissionByPage>(Path(NetworkAPI::GetUserMissionByPage),
                                                               std::move(fields), userData.accessToken(),
                                                               std::move(onError), Refusal::Absorb);
}

Awaitable<std::vector<MissionListItem>> MiboNetworkManager::GetMissionByPage(std::int32_t pageNo,
                                                                             std::int32_t itemCountPage,
                                                                             OnErrorAction onError) {
  return ResultList::Of(Path(NetworkAPI::GetMissionByPage), MissionPageFields(pageNo, itemCountPage),
                        &ResGetUserMissionByPage::userMissionList, userData.accessToken(), std::move(onError),
                        Refusal::Absorb);
}

Awaitable<std::vector<UserMission>> MiboNetworkManager::GetMissionByPageV2(std::int32_t pageNo,
                                                                           std::int32_t itemCountPage,
                                                                           MissionTypeCode typecode,
                                                                           OnErrorAction onError) {
  QueryParameters fields = MissionPageFields(pageNo, itemCountPage);
  fields.insert(fields.begin(), OwnSeqNo());
  fields.push_back(CodeField("missionTypeCode", typecode));
  return ResultList::Of(Path(NetworkAPI::GetMissionByPageV2), std::move(fields), &UserMissions::missionList,
                        userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Awaitable<TotalSteps> MiboNetworkManager::GetTotalSteps(OnErrorAction onError) {
  QueryParameters noFields;  // a form without fields, not no form
  co_return co_await Endpoint::Result<TotalSteps>(Path(NetworkAPI::TotalSteps), std::move(noFields),
                                                  userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Awaitable<ResGetRank> MiboNetworkManager::GetRank(RankTypeCodes rankTypeCode, OnErrorAction onError) {
  QueryParameters fields{CodeField("rankTypeCode", rankTypeCode)};
  co_return co_await Endpoint::Result<ResGetRank>(Path(NetworkAPI::GetRank), std::move(fields), userData.accessToken(),
                                                  std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::SetFriendByURL(OptionalText linkOwnerUserSeqNo, OnErrorAction onError) {
  QueryParameters fields{{"linkOwnerUserSeqNo", std::move(linkOwnerUserSeqNo)}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetFriendByURL), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

Awaitable<InviteURL> MiboNetworkManager::SetUserInviteUrl(std::string url, OnErrorAction onError) {
  QueryParameters fields{{"inviteUrl", std::move(url)}};
  co_return co_await Endpoint::Result<InviteURL>(Path(NetworkAPI::SetUserInviteUrl), std::move(fields),
                                                 userData.accessToken(), std::move(onError), Refusal::Absorb);
}

}  // namespace Plimora::Network
