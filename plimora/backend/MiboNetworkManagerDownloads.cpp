// The plain downloads of the awaitable client: by full address, with no indicator and no frame-clock
// timer (the web request's own time-out bounds them).
#include "engine/audio/AudioCodec.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/Redaction.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/WebRequestException.h"

namespace Plimora::Network {
namespace {

bool Offline() {
  return Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable;
}

// An address from server or user data may point anywhere: the token goes only to our own backend
// (the download base is the same origin).
void Authorize(Engine::WebRequest& request, const UserData& user) {
  if (Engine::IsOwnOrigin(request.url(), {NetworkManager::API_ENDPOINT()}))
    request.SetRequestHeader("Authorization", "Bearer " + user.accessToken().value_or(std::string()));
}

void TraceRequest(const std::string& url) {
  if (Engine::Debug::DetailedTraces()) Engine::Debug::Trace("요청 : " + Engine::Redaction::Url(url));
}

}  // namespace

void MiboNetworkManager::FailDownload(const std::string& message, const OnErrorAction& onError) {
  Engine::Debug::LogError(message);
  if (onError) onError();
}

Engine::Task<std::optional<std::string>> MiboNetworkManager::DownloadText(std::string url, OnErrorAction onError) {
  if (Offline()) {
    FailDownload("Network is not connected.", onError);
    co_return std::nullopt;
  }
  Engine::WebRequest request = Engine::WebRequest::Get(url);
  Authorize(request, userData);
  TraceRequest(url);
  Engine::WebResponse response = co_await request.SendAsync();
  if (!response.ok()) {
    FailDownload(WebRequestException(response).what(), onError);
    co_return std::nullopt;
  }
  co_return std::string(response.text());
}

Engine::Task<std::shared_ptr<Engine::Texture2D>> MiboNetworkManager::RequestTexture(std::string url,
                                                                                    OnErrorAction onError) {
  std::optional<std::string> body = co_await DownloadText(std::move(url), onError);
  if (!body) co_return nullptr;
  auto texture = std::make_shared<Engine::Texture2D>(2, 2);
  if (!texture->LoadImage(Engine::AsBytes(*body))) {
    FailDownload("the downloaded image does not decode", onError);
    co_return nullptr;
  }
  co_return texture;
}

Engine::Task<std::shared_ptr<Engine::AudioClip>> MiboNetworkManager::RequestAudioClip(std::string url,
                                                                                     OnErrorAction onError) {
  std::optional<std::string> body = co_await DownloadText(std::move(url), onError);
  if (!body) co_return nullptr;
  Engine::Result<std::shared_ptr<Engine::AudioClip>> clip = Engine::AudioCodec::Decode(Engine::AsBytes(*body), "");
  if (!clip) {
    FailDownload(clip.status().ToString(), onError);
    co_return nullptr;
  }
  co_return std::move(*clip);
}

Engine::Task<bool> MiboNetworkManager::RequestFile(std::string url, std::filesystem::path savePath,
                                                   OnErrorAction onError) {
  if (Offline()) {
    FailDownload("Network is not connected.", onError);
    co_return false;
  }
  Engine::WebRequest request = Engine::WebRequest::GetFile(url, std::move(savePath));
  Authorize(request, userData);
  TraceRequest(url);
  Engine::WebResponse response = co_await request.SendAsync();
  if (!response.ok()) {
    FailDownload(WebRequestException(response).what(), onError);
    co_return false;
  }
  co_return true;
}

Engine::Task<std::shared_ptr<Engine::AudioClip>> MiboNetworkManager::GetAudioClip(std::string url, int timeOutSec,
                                                                                 OnErrorWithException onError) {
  Engine::WebRequest request = Engine::WebRequest::Get(std::move(url));
  request.SetTimeout(timeOutSec);
  Engine::WebResponse response = co_await request.SendAsync();
  if (response.ok()) {
    Engine::Result<std::shared_ptr<Engine::AudioClip>> clip = Engine::AudioCodec::Decode(response.body, "");
    if (clip) {
      Engine::Debug::Log(std::string(Engine::ResultName(response.result)));
      co_return std::move(*clip);
    }
    response.result = Engine::WebRequestResult::DataProcessingError;
    response.error = clip.status().ToString();
  }
  if (onError) onError(std::make_exception_ptr(WebRequestException(response)));
  co_return nullptr;
}

}  // namespace Plimora::Network
