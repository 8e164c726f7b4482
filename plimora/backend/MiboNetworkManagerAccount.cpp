// The account and key operations of the awaitable client.
#include <string>

#include "plimora/backend/Endpoint.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"
#include "plimora/backend/ProtectedFieldException.h"
#include "plimora/backend/StringUtility.h"
#include "plimora/backend/UsageCodes.h"

namespace Plimora::Network {
namespace {

constexpr std::string_view kPhoneAccount = "7701";
constexpr std::string_view kIdAccount = "7702";

std::string Path(std::string_view path) { return std::string(path); }

std::string AesOrThrow(std::string_view clear, std::string_view operation) {
  Engine::Result<std::string> cipher = StringUtility::AesEncrypt(clear, StringUtility::DEFAULT_AES_KEY());
  if (!cipher) throw ProtectedFieldException(std::string(operation) + ": " + cipher.status().ToString());
  return std::move(*cipher);
}

}  // namespace

Engine::Task<std::optional<bool>> MiboNetworkManager::DuplicateNicknameYn(std::string nickname, OnErrorAction onError) {
  // Fields go in a named local: g++ 12 cannot keep a braced list alive across co_await.
  QueryParameters fields{{"nickname", std::move(nickname)}};
  std::optional<PlimoraDataBase<std::string>> reply = co_await Endpoint::Call<PlimoraDataBase<std::string>>(
      Path(NetworkAPI::DuplicateNicknameYn), std::move(fields), userData.accessToken(), std::move(onError),
      Refusal::Absorb);
  if (!reply) co_return std::nullopt;
  co_return PlimoraDataBaseExtension::StringToBool(reply->result, false);
}

Engine::Task<std::optional<ResGetUserInformation>> MiboNetworkManager::GetUserInformation(ReqGetUserInformation request,
                                                                                         OnErrorAction onError) {
  QueryParameters fields;
  if (!request.phoneNo.empty()) {
    fields.emplace_back("phoneNo", AesOrThrow(request.phoneNo, "GetUserInformation"), true);
  } else if (request.nickname.empty()) {
    fields.emplace_back("userSeqNo", std::to_string(request.userSeqNo));
  } else {
    fields.emplace_back("nickname", std::move(request.nickname));
  }
  std::optional<PlimoraDataBase<ResGetUserInformation>> reply =
      co_await Endpoint::Call<PlimoraDataBase<ResGetUserInformation>>(
          Path(NetworkAPI::GetUserInformation), std::move(fields), userData.accessToken(), std::move(onError),
          Refusal::Absorb);
  if (!reply) co_return std::nullopt;
  co_return std::move(reply->result);
}

Engine::Task<std::optional<ResRefresh>> MiboNetworkManager::Refresh(OnErrorAction onError) {
  if (!userData.IsSignIn()) co_return std::nullopt;
  QueryParameters fields{{"userSeqNo", std::to_string(userData.userSeqNo())}, {"refreshToken", userData.refreshToken()}};
  std::optional<PlimoraDataBase<ResRefresh>> reply = co_await Endpoint::Call<PlimoraDataBase<ResRefresh>>(
      Path(NetworkAPI::Refresh), std::move(fields), userData.accessToken(), std::move(onError), Refusal::Absorb);
  if (!reply || !reply->result) co_return std::nullopt;
  const ResRefresh& tokens = *reply->result;
  userData.SetAccessToken(tokens.accessToken.value_or(std::string()));
  userData.SetRefreshToken(tokens.refreshToken.value_or(std::string()));
  userData.SetAccessTokenExpireAt(tokens.accessTokenExpireAt.value_or(std::string()));
  userData.SetRefreshTokenExpireAt(tokens.refreshTokenExpireAt.value_or(std::string()));
  co_return std::move(reply->result);
}

Engine::Task<std::optional<ResSignIn>> MiboNetworkManager::SignInV3(ReqSignIn request, OnErrorWithException onError) {
  std::optional<ResGetPublicKeyForIdSignUp> key =
      co_await GetPublicKeyForIdSignUp(static_cast<std::int32_t>(UsageCodes::SignIn), OnErrorAction{});
  if (!key || !key->publicKeyText) throw ProtectedFieldException("SignInV3: no public key to encrypt the password under");
  Engine::Result<std::string> password = StringUtility::RsaEncrypt(request.password, *key->publicKeyText);
  if (!password) throw ProtectedFieldException("SignInV3: " + password.status().ToString());
  std::string phoneNo;
  std::string account;
  if (request.userAccountTypeCode == kPhoneAccount) {
    phoneNo = AesOrThrow(request.phoneNo, "SignInV3");
  } else if (request.userAccountTypeCode == kIdAccount) {
    account = AesOrThrow(request.account, "SignInV3");
  }
  QueryParameters fields{{"password", std::move(*password), true},
                         {"uuid", key->uuid},
                         {"userAccountTypeCode", request.userAccountTypeCode},
                         {"phoneNo", std::move(phoneNo), true},
                         {"account", std::move(account), true},
                         {"deviceName", request.deviceName},
                         {"deviceTypeCode", request.deviceTypeCode},
                         {"deviceVersionName", request.deviceVersionName},
                         {"appVersionNo", request.appVersionNo},
                         {"appVersionCode", request.appVersionCode}};
  // Before sign-in: no bearer token.
  std::optional<PlimoraDataBase<ResSignIn>> reply = co_await Endpoint::Call<PlimoraDataBase<ResSignIn>>(
      Path(NetworkAPI::SignInV3), std::move(fields), std::nullopt, std::move(onError), Refusal::PassOn);
  if (!reply || !reply->result) co_return std::nullopt;
  userData.SetSignInV2Info(*reply->result);
  co_return std::move(reply->result);
}

Engine::Task<bool> MiboNetworkManager::SetNickname(std::string nickname, OnErrorAction onError) {
  QueryParameters fields{{"userSeqNo", std::to_string(userData.userSeqNo())}, {"nickname", nickname}};
  std::optional<PlimoraDataBase<>> reply = co_await Endpoint::Call<PlimoraDataBase<>>(
      Path(NetworkAPI::SetNickname), std::move(fields), userData.accessToken(), std::move(onError), Refusal::Absorb);
  if (!reply) co_return false;
  userData.SetNickname(std::move(nickname));
  co_return true;
}

Engine::Task<std::optional<ResGetPublicKeyForIdSignUp>> MiboNetworkManager::GetPublicKeyForIdSignUp(
    std::int32_t usageCode, OnErrorAction onError) {
  QueryParameters fields{{"usageCode", std::to_string(usageCode)}};
  std::optional<PlimoraDataBase<ResGetPublicKeyForIdSignUp>> reply =
      co_await Endpoint::Call<PlimoraDataBase<ResGetPublicKeyForIdSignUp>>(
          Path(NetworkAPI::GetPublicKeyForIdSignUp), std::move(fields), userData.accessToken(), std::move(onError),
          Refusal::Absorb);
  if (!reply) co_return std::nullopt;
  co_return std::move(reply->result);
}

}  // namespace Plimora::Network
