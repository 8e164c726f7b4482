// MiboNetworkManager: the awaitable backend client. Holds the session record (UserData), whose access
// token authenticates every request, and the server environment, which picks the backend base
// address; implements the endpoint operations of NetworkBase after the one template of Endpoint, and
// offers authenticated downloads by full address. Made on first use and kept for the whole run (an
// engine reset in tests drops it); main thread only.
//
//   MiboNetworkManager& client = MiboNetworkManager::Instance();
//   std::optional<ResGetLobbyInfo> lobby = co_await client.GetLobbyInfo();
//   if (!lobby) return;   // already logged
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/json/Json.h"
#include "plimora/backend/NetworkBase.h"
#include "plimora/backend/PlimoraDataBase.h"
#include "plimora/backend/UserData.h"

namespace Plimora::Network {

class MiboNetworkManager final : public NetworkBase {
 public:
  enum class ServerEnvironmentType { Product = 0, Develop = 1 };
  static constexpr std::string_view kServerEnvironmentKey = "ServerEnvironment";

  // Made with a fresh signed-out record and the environment stored in the preferences ("Product" when
  // none is stored, or when the stored name is neither "Product" nor "Develop").
  static MiboNetworkManager& Instance();

  ServerEnvironmentType ServerEnvironment() const { return _serverEnvironment; }
  // A real change is stored (and saved) at once, ends the session — no token of one backend may reach
  // the other — and is announced. Requests already running keep their address.
  void SetServerEnvironment(ServerEnvironmentType environment);
  Engine::Event<ServerEnvironmentType> OnServerEnvironmentChanged;

  static std::string_view EnvironmentName(ServerEnvironmentType environment);
  static std::optional<ServerEnvironmentType> ParseEnvironment(std::string_view name);

  UserData& GetUserData() { return userData; }
  // Only a failed web request: the envelope in its body. A NetworkException gives false.
  static bool TryParseException(std::exception_ptr ex, std::optional<PlimoraDataBase<>>& error);

  Engine::Task<std::optional<bool>> DuplicateNicknameYn(std::string nickname, OnErrorAction onError = {}) override;
  Engine::Task<std::optional<ResGetLobbyInfo>> GetLobbyInfo(OnErrorAction onError = {}) override;
  Engine::Task<std::optional<ResGetUserInformation>> GetUserInformation(ReqGetUserInformation request,
                                                                       OnErrorAction onError = {}) override;
  Engine::Task<std::optional<ResRefresh>> Refresh(OnErrorAction onError = {}) override;
  Engine::Task<std::optional<ResSignIn>> SignInV3(ReqSignIn request, OnErrorWithException onError = {}) override;
  Engine::Task<bool> SetNickname(std::string nickname, OnErrorAction onError = {}) override;
  Engine::Task<std::optional<ResGetPublicKeyForIdSignUp>> GetPublicKeyForIdSignUp(std::int32_t usageCode,
                                                                                  OnErrorAction onError = {}) override;

  // A JSON document read into T.
  template <class T>
  Engine::Task<std::optional<T>> RequestObject(std::string url, OnErrorAction onError = {});
  Engine::Task<std::shared_ptr<Engine::AudioClip>> RequestAudioClip(std::string url, OnErrorAction onError = {}) override;
  Engine::Task<std::shared_ptr<Engine::Texture2D>> RequestTexture(std::string url, OnErrorAction onError = {}) override;
  // Replaces an existing file; the caller builds savePath from trusted parts (SafePath).
  Engine::Task<bool> RequestFile(std::string url, std::filesystem::path savePath, OnErrorAction onError = {}) override;
  // Without the bearer token, with its own time-out and no reachability check.
  Engine::Task<std::shared_ptr<Engine::AudioClip>> GetAudioClip(std::string url, int timeOutSec,
                                                                OnErrorWithException onError = {}) override;

 private:
  MiboNetworkManager() = default;

  // The body of an authenticated GET, or nothing after the failure was logged and called back.
  Engine::Task<std::optional<std::string>> DownloadText(std::string url, OnErrorAction onError);
  static void FailDownload(const std::string& message, const OnErrorAction& onError);

  UserData userData;
  ServerEnvironmentType _serverEnvironment = ServerEnvironmentType::Product;
};

template <class T>
Engine::Task<std::optional<T>> MiboNetworkManager::RequestObject(std::string url, OnErrorAction onError) {
  std::optional<std::string> body = co_await DownloadText(std::move(url), onError);
  if (!body) co_return std::nullopt;
  Engine::Result<T> parsed = Engine::Json::FromJson<T>(*body);
  if (!parsed) {
    FailDownload(parsed.status().ToString(), onError);
    co_return std::nullopt;
  }
  co_return std::move(*parsed);
}

}  // namespace Plimora::Network
