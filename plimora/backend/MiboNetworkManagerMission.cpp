// The mission and member-link requests of the awaitable client that the push messages and invite
// links use: completing a surprise mission and registering an invite link for its short form.
#include "plimora/backend/Endpoint.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"
#include "plimora/backend/ProtectedFields.h"

namespace Plimora::Network {

Engine::Task<bool> MiboNetworkManager::SetUserMissionV3(std::int32_t missionSeqNo, std::int32_t userMissionStatusCode,
                                                        OnErrorWithException onError) {
  QueryParameters fields{
      {"missionSeqNoEnc", ProtectedFields::Aes(std::to_string(missionSeqNo), "SetUserMissionV3"), true},
      {"userMissionStatusCode", std::to_string(userMissionStatusCode)}};
  co_return co_await Endpoint::Accepted(std::string(NetworkAPI::SetUserMissionV3), std::move(fields),
                                        userData.accessToken(), std::move(onError), Refusal::ToCallback);
}

Awaitable<InviteURL> MiboNetworkManager::SetUserInviteUrl(std::string url, OnErrorAction onError) {
  QueryParameters fields{{"inviteUrl", std::move(url)}};
  co_return co_await Endpoint::Result<InviteURL>(std::string(NetworkAPI::SetUserInviteUrl), std::move(fields),
                                                 userData.accessToken(), std::move(onError), Refusal::Absorb);
}

}  // namespace Plimora::Network
