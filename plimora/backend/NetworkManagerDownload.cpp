// The callback client's downloads: files into a folder and JSON documents into records, both with
// the bearer token for the backend's own origin. They show no retry popup; the web request's own
// time-out bounds them.
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "engine/store/SafePath.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/RequestExchange.h"

namespace Plimora::Network {
namespace {

// Opens the log line when the file name, the address, the folder or the writing of the file is at
// fault. Other failed requests are logged with their address instead.
constexpr const char* kDownloadFailed = "다운로드에 실패 했다...";

// Logs before calling back, and the callback may be empty, so a failure leaves a trace even for
// the download forms that take no failure callback.
void Failed(const std::string& message, const std::function<void()>& onfailed) {
  Engine::Debug::LogError(message);
  if (onfailed) onfailed();
}

}  // namespace

// An address counts as absolute only with both slashes after the scheme. Something like
// "http:host/x" goes to JoinUrlPath as a path, which can refuse it, so callers must check the
// result.
Engine::Result<std::string> NetworkManager::DownloadAddress(std::string_view path) {
  if (path.starts_with("http://") || path.starts_with("https://")) return std::string(path);
  return Engine::JoinUrlPath(API_ENDPOINT(), path);
}

// Must run before Send. The address may be absolute and point to any server, so the origin is
// checked on the finished request and other servers get no token.
void NetworkManager::Authorize(Engine::WebRequest& request) const {
  if (Engine::IsOwnOrigin(request.url(), {API_ENDPOINT()}))
    request.SetRequestHeader("Authorization", "Bearer " + _accessToken);
}

// Saves into the persistent data folder. This form has no failure callback, so a failure shows in
// the log alone.
void NetworkManager::DownloadFile(std::string url, std::string fileName, OnDownloaded action, std::string extension) {
  StartDownloadFile(std::move(url), std::move(fileName), Engine::Application::persistentDataPath(), false,
                    std::move(action), {}, std::move(extension));
}

void NetworkManager::DownloadFile(std::string url, std::string fileName, std::filesystem::path path,
                                  OnDownloaded action, std::string extension) {
  StartDownloadFile(std::move(url), std::move(fileName), std::move(path), false, std::move(action), {},
                    std::move(extension));
}

// Of the three forms, this one makes the folder if needed and reports failure to the caller.
void NetworkManager::DownloadFile(std::string url, std::string fileName, std::filesystem::path path,
                                  OnDownloaded action, std::function<void()> onfailed, std::string extension) {
  StartDownloadFile(std::move(url), std::move(fileName), std::move(path), true, std::move(action),
                    std::move(onfailed), std::move(extension));
}

// The checks run before the coroutine starts, so a refusal calls onfailed before DownloadFile
// returns and sends no request. The name is checked before the folder is made, so a bad name
// leaves no new folder behind.
void NetworkManager::StartDownloadFile(std::string url, std::string fileName, std::filesystem::path folder,
                                       bool makeFolder, OnDownloaded action, std::function<void()> onfailed,
                                       std::string extension) {
  // File names come from server records: they may not leave their folder.
  Engine::Result<std::filesystem::path> target = Engine::SafePath::JoinName(folder, fileName + extension);
  if (!target) return Failed(std::string(kDownloadFailed) + " " + target.status().ToString(), onfailed);
  Engine::Result<std::string> address = DownloadAddress(url);
  if (!address) return Failed(std::string(kDownloadFailed) + " " + address.status().ToString(), onfailed);
  if (makeFolder) {
    std::error_code error;
    // With an error code this does not throw, and a folder that already exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) return Failed(std::string(kDownloadFailed) + " " + folder.string() + ": " + error.message(), onfailed);
  }
  // The values are moved into the coroutine, which outlives this call and must not refer to its
  // locals.
  StartCoroutine(DownloadFileRoutine(std::move(*address), std::move(*target), std::move(action), std::move(onfailed)));
}

// A target that cannot be written fails even when an older file lies there: handing the old file
// over as the download would pass stale data for new.
Engine::Routine NetworkManager::DownloadFileRoutine(std::string url, std::filesystem::path target,
                                                    OnDownloaded action, std::function<void()> onfailed) {
  Engine::WebRequest request = Engine::WebRequest::GetFile(url, target);
  Authorize(request);
  Engine::Debug::Log(target.string());
  // Lives in the coroutine's frame, so the callback's reference stays valid across the wait. Empty
  // means that no reply has come yet.
  std::optional<Engine::WebResponse> response;
  request.Send([&response](const Engine::WebResponse& done) { response = done; });
  co_await Engine::WaitUntil([&] { return response.has_value(); });
  if (response->ok()) {
    if (action) action(target);
  } else if (response->result == Engine::WebRequestResult::DataProcessingError) {
    Failed(std::string(kDownloadFailed) + " " + response->error, onfailed);
  } else {
    Failed(url + " " + response->error, onfailed);
  }
}

// The reader returns false when the text does not become a record. It has to report success
// itself, as this routine calls back on failure only, and it must not be empty.
Engine::Routine NetworkManager::DownloadBufferRoutine(std::string url, BufferReader reader,
                                                      std::function<void()> onFail) {
  IndicatorHold indicator;
  // While the flag is set the caller shows the indicator for the whole batch, and the hold stays
  // empty.
  if (!isDownloadGroundBufferUI) indicator = IndicatorHold::Acquire();
  Engine::WebRequest request = Engine::WebRequest::Get(url);
  Authorize(request);
  std::optional<Engine::WebResponse> response;
  request.Send([&response](const Engine::WebResponse& done) { response = done; });
  co_await Engine::WaitUntil([&] { return response.has_value(); });
  // Released before any callback, so the caller's code runs with this download's hold already
  // gone.
  indicator.Release();
  if (!response->ok()) {
    Failed(url + " " + response->error, onFail);
  } else if (!reader(response->text())) {
    // Nothing is logged here, so a reader that returns false has to log the reason itself.
    if (onFail) onFail();
  }
}

}  // namespace Plimora::Network
