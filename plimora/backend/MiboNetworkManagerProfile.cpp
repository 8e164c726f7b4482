// The profile operations of the awaitable client: password set, reset, change and verification,
// phone number, account id and nickname, the cancellation, the user lookup, the recommender, terms,
// tutorial flag, start space and school.
#include <string>

#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"
#include "plimora/backend/ProtectedFields.h"

namespace Plimora::Network {
namespace {

using namespace FormFields;

std::string Decimal(UsageCodes usage) { return std::to_string(static_cast<int>(usage)); }

}  // namespace

Engine::Task<bool> MiboNetworkManager::SetPassword(ReqSetPassword request, OnErrorAction onError) {
  const std::string key = co_await FetchPhoneKey(request.phoneNo, "SetPassword");
  QueryParameters fields{{"phoneNo", ProtectedFields::Aes(request.phoneNo, "SetPassword"), true},
                         {"newPassword", ProtectedFields::Rsa(request.newPassword, key, "SetPassword"), true}};
  if (request.currentPassword && !request.currentPassword->empty())
    fields.emplace_back("currentPassword", ProtectedFields::Rsa(request.currentPassword, key, "SetPassword"), true);
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetPassword), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::SetPasswordV2(ReqSetPasswordV2 request, OnErrorAction onError) {
  ResGetPublicKeyForIdSignUp key = co_await FetchPublicKey(UsageCodes::ResetPassword, "SetPasswordV2");
  QueryParameters fields{
      {"uuid", key.uuid},
      {"phoneNo", ProtectedFields::Aes(request.phoneNo, "SetPasswordV2"), true},
      {"newPassword", ProtectedFields::Rsa(request.newPassword, *key.publicKeyText, "SetPasswordV2"), true},
      {"validationNo", request.validationNo, true},
      {"userAccountTypeCode", request.userAccountTypeCode},
      {"account", ProtectedFields::Aes(request.account, "SetPasswordV2"), true}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetPasswordV2), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::UpdatePassword(ReqUpdatePassword request, OnErrorAction onError) {
  ResGetPublicKeyForIdSignUp key = co_await FetchPublicKey(UsageCodes::UpdatePassword, "UpdatePassword");
  std::string current = ProtectedFields::Rsa(request.currentPassword, *key.publicKeyText, "UpdatePassword");
  std::string next = ProtectedFields::Rsa(request.newPassword, *key.publicKeyText, "UpdatePassword");
  QueryParameters fields{
      {"uuid", key.uuid}, {"currentPassword", std::move(current), true}, {"newPassword", std::move(next), true}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::UpdatePassword), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::VerifyPassword(ReqVerifyPassword request, OnErrorAction onError) {
  const std::string key = co_await FetchPhoneKey(request.phoneNo, "VerifyPassword");
  QueryParameters fields{{"phoneNo", ProtectedFields::Aes(request.phoneNo, "VerifyPassword"), true},
                         {"password", ProtectedFields::Rsa(request.password, key, "VerifyPassword"), true}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::VerifyPassword), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::VerifyPasswordV2(ReqVerifyPasswordV2 request, OnErrorAction onError) {
  ResGetPublicKeyForIdSignUp key = co_await FetchPublicKey(request.usageCode, "VerifyPasswordV2");
  QueryParameters fields{
      {"uuid", key.uuid},
      {"password", ProtectedFields::Rsa(request.password, *key.publicKeyText, "VerifyPasswordV2"), true},
      {"usageCode", Decimal(request.usageCode)}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::VerifyPasswordV2), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::CheckVerifiedPassword(UsageCodes usageCode, OnErrorAction onError) {
  QueryParameters fields{{"usageCode", Decimal(usageCode)}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::CheckedVerifiedPassword), std::move(fields),
                                        userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::SetPhoneNo(ReqSetPhoneNo request, OnErrorAction onError) {
  co_return co_await SetPhoneNo_Internal(std::move(request), 1, std::move(onError));
}

Engine::Task<bool> MiboNetworkManager::SetPhoneNoV2(ReqSetPhoneNo request, OnErrorAction onError) {
  co_return co_await SetPhoneNo_Internal(std::move(request), 2, std::move(onError));
}

Engine::Task<bool> MiboNetworkManager::SetPhoneNo_Internal(ReqSetPhoneNo request, int version, OnErrorAction onError) {
  // The session keeps the number as the server sends it back: the AES text.
  const std::string phoneNo = ProtectedFields::Aes(request.phoneNo, "SetPhoneNo");
  QueryParameters fields{OwnSeqNo(), {"phoneNo", phoneNo, true}};
  if (version == 2) fields.emplace_back("validationNo", request.validationNo, true);
  const std::string_view path = version == 2 ? NetworkAPI::SetPhoneNoV2 : NetworkAPI::SetPhoneNo;
  const bool accepted = co_await Endpoint::Accepted(Path(path), std::move(fields), userData.accessToken(),
                                                    std::move(onError), Refusal::Absorb);
  if (accepted) userData.SetPhoneNo(phoneNo);
  co_return accepted;
}

Engine::Task<bool> MiboNetworkManager::UserCancellation(OnErrorWithException onError) {
  QueryParameters fields{OwnSeqNo()};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::UserCancellation), std::move(fields),
                                        userData.accessToken(), std::move(onError), Refusal::PassOn);
}

Engine::Task<bool> MiboNetworkManager::UserCancellationV2(std::string currentPassword, OnErrorWithException onError) {
  ResGetPublicKeyForIdSignUp key = co_await FetchPublicKey(UsageCodes::UserCancellation, "UserCancellationV2");
  QueryParameters fields{
      {"uuid", key.uuid},
      {"currentPassword", ProtectedFields::Rsa(currentPassword, *key.publicKeyText, "UserCancellationV2"), true}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::UserCancellationV2), std::move(fields),
                                        userData.accessToken(), std::move(onError), Refusal::PassOn);
}

Engine::Task<bool> MiboNetworkManager::SetNickname(std::string nickname, OnErrorAction onError) {
  QueryParameters fields{OwnSeqNo(), {"nickname", nickname}};
  const bool accepted = co_await Endpoint::Accepted(Path(NetworkAPI::SetNickname), std::move(fields),
                                                    userData.accessToken(), std::move(onError), Refusal::Absorb);
  if (accepted) userData.SetNickname(std::move(nickname));
  co_return accepted;
}

Engine::Task<bool> MiboNetworkManager::SetAccount(std::string account, OnErrorAction onError) {
  const std::string aesAccount = ProtectedFields::Aes(account, "SetAccount");
  QueryParameters fields{{"account", aesAccount, true}};
  const bool accepted = co_await Endpoint::Accepted(Path(NetworkAPI::SetAccount), std::move(fields),
                                                    userData.accessToken(), std::move(onError), Refusal::Absorb);
  if (accepted) userData.SetAccount(aesAccount);
  co_return accepted;
}

Awaitable<ResGetUserInformation> MiboNetworkManager::GetUserInformation(ReqGetUserInformation request,
                                                                        OnErrorAction onError) {
  QueryParameters fields;
  if (!request.phoneNo.empty()) {
    fields.emplace_back("phoneNo", ProtectedFields::Aes(request.phoneNo, "GetUserInformation"), true);
  } else if (request.nickname.empty()) {
    fields.emplace_back("userSeqNo", std::to_string(request.userSeqNo));
  } else {
    fields.emplace_back("nickname", std::move(request.nickname));
  }
  co_return co_await Endpoint::Result<ResGetUserInformation>(Path(NetworkAPI::GetUserInformation), std::move(fields),
                                                             userData.accessToken(), std::move(onError),
                                                             Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::SetRecommendUser(std::int32_t userSeqNo, std::int32_t recommendUserSeqNo,
                                                        OnErrorAction onError) {
  QueryParameters fields{{"userSeqNo", std::to_string(userSeqNo)},
                         {"recommendUserSeqNo", std::to_string(recommendUserSeqNo)}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetRecommendUser), std::move(fields),
                                        userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Awaitable<Network::SetTerms> MiboNetworkManager::SetTerms(Network::SetTerms terms, OnErrorAction onError) {
  QueryParameters fields{{"userTermsYn", terms.userTermsYn},
                         {"userPersonalInfoYn", terms.userPersonalInfoYn},
                         {"userMarketingInfoYn", terms.userMarketingInfoYn},
                         {"userMarketingYn", terms.userMarketingYn}};
  co_return co_await Endpoint::Result<Network::SetTerms>(Path(NetworkAPI::SetTerms), std::move(fields),
                                                         userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::SetUserTutorialComplete(OnErrorAction onError) {
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetUserTutorialComplete), std::nullopt,
                                        userData.accessToken(), std::move(onError), Refusal::Absorb);
}

// As with the phone validation, only the transport's own reports reach the error callback.
Engine::Task<bool> MiboNetworkManager::SetUserStartSpace(UserStartSpaceCodes userStartSpaceCode,
                                                         OnErrorWithException onError) {
  QueryParameters fields{{"userStartSpaceCode", std::to_string(static_cast<int>(userStartSpaceCode))}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetUserStartSpace), std::move(fields),
                                        userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Awaitable<ResSetUserToSchoolUser> MiboNetworkManager::SetUserToSchoolUser(std::string userSchoolId,
                                                                          std::string userSchoolRoleCode,
                                                                          OnErrorAction onError) {
  // The server spells these keys "Shcool".
  QueryParameters fields{OwnSeqNo(), {"userShcoolId", std::move(userSchoolId)},
                         {"userShcoolRoleCode", std::move(userSchoolRoleCode)}};
  co_return co_await Endpoint::Result<ResSetUserToSchoolUser>(Path(NetworkAPI::SetUserToSchoolUser),
                                                              std::move(fields), userData.accessToken(),
                                                              std::move(onError), Refusal::Absorb);
}

Awaitable<SchoolInfo> MiboNetworkManager::SetSchool(std::string userSchoolId, OnErrorAction onError) {
  QueryParameters fields{{"userShcoolId", std::move(userSchoolId)}};
  std::optional<ResSetUserToSchoolUser> answer = co_await Endpoint::Result<ResSetUserToSchoolUser>(
      Path(NetworkAPI::SetSchool), std::move(fields), userData.accessToken(), std::move(onError), Refusal::Absorb);
  if (!answer) co_return std::nullopt;
  co_return std::move(answer->schoolInfo);
}

}  // namespace Plimora::Network
