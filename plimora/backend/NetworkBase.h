// NetworkBase: the endpoint interface of the awaitable backend client — one awaitable operation per
// backend endpoint or download, each taking the endpoint's arguments and then the caller's error
// callback. Operations never throw for a missing network, a time-out or (unless the operation passes
// refusals on) a refused code: they log and yield their empty value. The endpoint families add their
// operations here as they are built. Implemented by MiboNetworkManager; main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture2D.h"
#include "plimora/backend/AccountRecords.h"
#include "plimora/backend/LobbyRecords.h"
#include "plimora/backend/RequestExchange.h"
#include "plimora/backend/ResRefresh.h"
#include "plimora/backend/ResSignIn.h"

namespace Plimora::Network {

class NetworkBase {
 public:
  virtual ~NetworkBase() = default;

  // Account: true when the nickname is already in use; none on failure.
  virtual Engine::Task<std::optional<bool>> DuplicateNicknameYn(std::string nickname, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<std::optional<ResGetLobbyInfo>> GetLobbyInfo(OnErrorAction onError = {}) = 0;
  virtual Engine::Task<std::optional<ResGetUserInformation>> GetUserInformation(ReqGetUserInformation request,
                                                                               OnErrorAction onError = {}) = 0;
  // Nothing is sent while signed out.
  virtual Engine::Task<std::optional<ResRefresh>> Refresh(OnErrorAction onError = {}) = 0;
  // A refused sign-in ends the await with a NetworkException.
  virtual Engine::Task<std::optional<ResSignIn>> SignInV3(ReqSignIn request, OnErrorWithException onError = {}) = 0;
  virtual Engine::Task<bool> SetNickname(std::string nickname, OnErrorAction onError = {}) = 0;

  // Common
  virtual Engine::Task<std::optional<ResGetPublicKeyForIdSignUp>> GetPublicKeyForIdSignUp(
      std::int32_t usageCode, OnErrorAction onError = {}) = 0;

  // Downloads by full address; the bearer token goes only to the backend's own origin.
  virtual Engine::Task<std::shared_ptr<Engine::AudioClip>> RequestAudioClip(std::string url,
                                                                            OnErrorAction onError = {}) = 0;
  virtual Engine::Task<std::shared_ptr<Engine::Texture2D>> RequestTexture(std::string url,
                                                                          OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> RequestFile(std::string url, std::filesystem::path savePath,
                                         OnErrorAction onError = {}) = 0;
  virtual Engine::Task<std::shared_ptr<Engine::AudioClip>> GetAudioClip(std::string url, int timeOutSec,
                                                                        OnErrorWithException onError = {}) = 0;
};

}  // namespace Plimora::Network
