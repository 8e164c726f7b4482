#include "plimora/lobby/AuthHelper.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SecureStore.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/StringUtility.h"
#include "plimora/core/Utility.h"
#include "plimora/lobby/ExpiryTime.h"

namespace Plimora {
namespace {

using Network::MiboNetworkManager;
using Network::NetworkManager;
using Network::StringUtility;

constexpr const char* kPhoneAccount = "7701";
constexpr const char* kIdAccount = "7702";

const char* TypeName(UserAccountTypeCodes type) { return type == UserAccountTypeCodes::Phone ? "Phone" : "ID"; }

void StartLogout() { NetworkManager::Instance()->StartAscyLogOut({}); }

}  // namespace

bool AuthHelper::GetShouldAutoAuth() { return Engine::PlayerPrefs::GetString(kShouldAutoSignInKey, "N") == "Y"; }

Engine::Result<std::unique_ptr<Engine::SecureStore>> AuthHelper::OpenCredentialStore() {
  return Engine::SecureStore::Open(Engine::Application::persistentDataPath());
}

Engine::Status AuthHelper::SetKeyAuth(std::string_view id, std::string_view password, UserAccountTypeCodes type) {
  const std::string plain = std::string(id) + ":" + std::string(password) + ":" + TypeName(type);
  Engine::Result<std::string> sealed = StringUtility::AesEncrypt(plain, StringUtility::TOKEN_KEY());
  if (!sealed) return sealed.status();
  Engine::Result<std::unique_ptr<Engine::SecureStore>> store = OpenCredentialStore();
  if (!store) return store.status();
  return (*store)->Set(kCredentialsKey, *sealed);
}

std::optional<std::string> AuthHelper::GetKeyAuthText() {
  Engine::Result<std::unique_ptr<Engine::SecureStore>> store = OpenCredentialStore();
  if (!store) {
    Engine::Debug::LogError("[AuthHelper] credential store: " + store.status().ToString());
    return std::nullopt;
  }
  std::optional<std::string> sealed = (*store)->Get(kCredentialsKey);
  if (!sealed || sealed->empty()) return std::nullopt;
  Engine::Result<std::string> plain = StringUtility::AesDecrypt(*sealed, StringUtility::TOKEN_KEY());
  if (!plain) {
    Engine::Debug::LogError("[AuthHelper] stored credentials: " + plain.status().ToString());
    return std::nullopt;
  }
  return std::move(*plain);
}

std::optional<AuthHelper::Credentials> AuthHelper::GetKeyAuth() {
  std::optional<std::string> text = GetKeyAuthText();
  if (!text) return std::nullopt;
  const std::size_t first = text->find(':');
  const std::size_t last = text->rfind(':');
  if (first == std::string::npos || last == first) return Credentials{*text, "", ""};
  return Credentials{text->substr(0, first), text->substr(first + 1, last - first - 1), text->substr(last + 1)};
}

Engine::Status AuthHelper::DeleteKeyAuth() {
  Engine::Result<std::unique_ptr<Engine::SecureStore>> store = OpenCredentialStore();
  if (!store) return store.status();
  return (*store)->Delete(kCredentialsKey);
}

Engine::Task<bool> AuthHelper::SignInV3(Network::ReqSignIn request) {
  std::optional<Network::ResSignIn> signIn;
  try {
    signIn = co_await MiboNetworkManager::Instance().SignInV3(request);
  } catch (const std::exception& refused) {
    Engine::Debug::LogError(std::string("[AuthHelper] sign-in refused: ") + refused.what());
    co_return false;
  }
  if (!signIn) co_return false;
  const bool byPhone = request.userAccountTypeCode == kPhoneAccount;
  Engine::Status stored = SetKeyAuth(byPhone ? request.phoneNo : request.account, request.password,
                                     byPhone ? UserAccountTypeCodes::Phone : UserAccountTypeCodes::ID);
  if (!stored.ok()) Engine::Debug::LogError("[AuthHelper] credentials not stored: " + stored.ToString());
  NetworkManager::Instance()->OnSuccessSigninFromSignIn();
  co_return true;
}

Engine::Task<bool> AuthHelper::SignInFromStoredCredentials() {
  std::optional<Credentials> stored = GetKeyAuth();
  if (!stored || stored->id.empty()) co_return false;
  Network::ReqSignIn request;
  request.password = stored->password;
  if (stored->accountType == "Phone") {
    request.userAccountTypeCode = kPhoneAccount;
    request.phoneNo = stored->id;
  } else {
    request.userAccountTypeCode = kIdAccount;
    request.account = stored->id;
  }
  const Utility::DeviceInfo device = Utility::GetDeviceInfo();
  request.deviceName = device.deviceName;
  request.deviceTypeCode = device.deviceTypeCode;
  request.deviceVersionName = device.deviceVersionName;
  request.appVersionNo = Engine::Application::version();
  co_return co_await SignInV3(std::move(request));
}

Engine::Task<bool> AuthHelper::MaybeRefreshAccessToken() {
  const Network::UserData& user = MiboNetworkManager::Instance().GetUserData();
  const std::optional<ExpiryTime::TimePoint> access = ExpiryTime::Parse(user.accessTokenExpireAt().value_or(""));
  const std::optional<ExpiryTime::TimePoint> refresh = ExpiryTime::Parse(user.refreshTokenExpireAt().value_or(""));
  if (!access || !refresh) co_return false;
  const ExpiryTime::TimePoint soon = ExpiryTime::Clock::now() + kExpiryMargin;
  if (*access > soon) co_return true;
  if (*refresh <= soon) {
    if (co_await SignInFromStoredCredentials()) co_return true;
    StartLogout();
    co_return false;
  }
  std::optional<Network::ResRefresh> tokens = co_await MiboNetworkManager::Instance().Refresh();
  if (!tokens) {
    StartLogout();
    co_return false;
  }
  NetworkManager::Instance()->OnRefreshSucceeded(*tokens);
  co_return true;
}

}  // namespace Plimora
