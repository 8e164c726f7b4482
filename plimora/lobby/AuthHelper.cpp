// The sign-in side of AuthHelper: the automatic sign-in choice, the stored credentials, the sign-in
// itself and the token check. Sign-up and the account changes are in AuthHelperAccount.cpp.
#include "plimora/lobby/AuthHelper.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SecureStore.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkException.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"
#include "plimora/backend/StringUtility.h"
#include "plimora/companions/PetManager.h"
#include "plimora/core/Utility.h"
#include "plimora/lobby/AppVersionData.h"

namespace Plimora {
namespace {

using Network::MiboNetworkManager;
using Network::NetworkManager;
using Network::StringUtility;

const char* TypeName(UserAccountTypeCodes type) { return type == UserAccountTypeCodes::Phone ? "Phone" : "ID"; }

std::optional<UserAccountTypeCodes> TypeNamed(std::string_view name) {
  if (name == "Phone") return UserAccountTypeCodes::Phone;
  if (name == "ID") return UserAccountTypeCodes::ID;
  return std::nullopt;
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == ':')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

ExpiryTime::TimePoint Now() { return Engine::WallClock::Now(); }

// The server said no (its envelope came back, as a NetworkException or in an error status's body);
// anything else is the transport's failure, which a later check may get past.
bool IsRefusal(std::exception_ptr failure) {
  std::optional<Network::PlimoraDataBase<>> envelope;
  if (MiboNetworkManager::TryParseException(failure, envelope)) return true;
  try {
    std::rethrow_exception(failure);
  } catch (const Network::NetworkException& refused) {
    Engine::Debug::LogError("[AuthHelper] automatic sign-in refused: " + std::to_string(refused.code));
    return true;
  } catch (...) {
    return false;
  }
}

void StartLogout() { NetworkManager::Instance()->StartAscyLogOut({}); }

}  // namespace

bool AuthHelper::IsSignIn() { return MiboNetworkManager::Instance().GetUserData().IsSignIn(); }

bool AuthHelper::GetShouldAutoAuth() {
  return Network::PlimoraDataBaseExtension::StringToBool(Engine::PlayerPrefs::GetString(kShouldAutoSignInKey, "N"),
                                                         false);
}

void AuthHelper::SetShouldAutoAuth(bool value) {
  Engine::PlayerPrefs::SetString(kShouldAutoSignInKey, Network::PlimoraDataBaseExtension::BoolToString(value));
}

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

Engine::Result<std::optional<AuthHelper::Credentials>> AuthHelper::ReadKeyAuth() {
  Engine::Result<std::unique_ptr<Engine::SecureStore>> store = OpenCredentialStore();
  if (!store) return store.status();
  std::optional<std::string> sealed = (*store)->Get(kCredentialsKey);
  if (!sealed || sealed->empty()) return std::optional<Credentials>();
  Engine::Result<std::string> plain = StringUtility::AesDecrypt(*sealed, StringUtility::TOKEN_KEY());
  if (!plain) return plain.status();
  if (plain->empty()) return std::optional<Credentials>();
  std::vector<std::string> parts = Split(*plain);
  if (parts.size() != 2 && parts.size() != 3) return std::optional<Credentials>();
  Credentials credentials{std::move(parts[0]), std::move(parts[1]), UserAccountTypeCodes::Phone};
  if (parts.size() == 3) {
    std::optional<UserAccountTypeCodes> type = TypeNamed(parts[2]);
    if (!type) return Engine::Status(Engine::StatusCode::InvalidArgument, "stored credentials name no account type");
    credentials.accountType = *type;
  }
  return std::optional<Credentials>(std::move(credentials));
}

std::optional<AuthHelper::Credentials> AuthHelper::GetKeyAuth() {
  Engine::Result<std::optional<Credentials>> read = ReadKeyAuth();
  if (read) return std::move(*read);
  Engine::Debug::LogError("[AuthHelper] stored credentials: " + read.status().ToString());
  return std::nullopt;
}

Engine::Status AuthHelper::DeleteKeyAuth() {
  Engine::Result<std::unique_ptr<Engine::SecureStore>> store = OpenCredentialStore();
  if (!store) return store.status();
  return (*store)->Delete(kCredentialsKey);
}

Engine::Task<bool> AuthHelper::SignInV3(std::string id, std::string password, UserAccountTypeCodes type) {
  const Utility::DeviceInfo device = Utility::GetDeviceInfo();
  const std::shared_ptr<AppVersionData> version = AppVersionData::Instance();
  Network::ReqSignIn request;
  request.password = password;
  request.userAccountTypeCode = std::to_string(static_cast<int>(type));
  if (type == UserAccountTypeCodes::Phone) request.phoneNo = id;
  if (type == UserAccountTypeCodes::ID) request.account = id;
  request.deviceName = device.deviceName;
  request.deviceTypeCode = device.deviceTypeCode;
  request.deviceVersionName = device.deviceVersionName;
  request.appVersionNo = version->version;
  request.appVersionCode = version->build;
  Network::OnErrorWithException rethrow = [](std::exception_ptr error) { std::rethrow_exception(error); };
  std::optional<Network::ResSignIn> signIn =
      co_await MiboNetworkManager::Instance().SignInV3(std::move(request), std::move(rethrow));
  if (!signIn) co_return false;
  if (Engine::Status stored = SetKeyAuth(id, password, type); !stored.ok())
    Engine::Debug::LogError("[AuthHelper] credentials not stored: " + stored.ToString());
  NetworkManager::Instance()->OnSuccessSigninFromSignIn();
  co_await PetManager::Instance()->SetPetData(signIn->petInfo);
  co_return true;
}

Engine::Task<bool> AuthHelper::AutoSignIn() {
  Engine::Result<std::optional<Credentials>> stored = ReadKeyAuth();
  if (!stored) throw std::runtime_error("stored credentials: " + stored.status().ToString());
  if (!*stored) co_return false;
  Credentials credentials = std::move(**stored);
  co_return co_await SignInV3(std::move(credentials.id), std::move(credentials.password), credentials.accountType);
}

Engine::Task<bool> AuthHelper::MaybeRefreshAccessToken() {
  const Network::UserData& user = MiboNetworkManager::Instance().GetUserData();
  const std::optional<ExpiryTime::TimePoint> access = ExpiryTime::Parse(user.accessTokenExpireAt().value_or(""));
  const std::optional<ExpiryTime::TimePoint> refresh = ExpiryTime::Parse(user.refreshTokenExpireAt().value_or(""));
  if (!access || !refresh) co_return false;
  const ExpiryTime::TimePoint soon = Now() + kExpiryMargin;
  if (*access > soon) co_return true;
  if (*refresh <= soon) {
    bool signedIn = false;
    std::exception_ptr failure;
    try {
      signedIn = co_await AutoSignIn();
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure && !IsRefusal(failure)) std::rethrow_exception(failure);
    if (signedIn) co_return true;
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
