#include "plimora/backend/MediaDataExtensions.h"

#include <map>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "engine/store/SafePath.h"
#include "plimora/backend/MiboNetworkManager.h"

namespace Plimora::Network {
namespace {

// The callers waiting on each download in flight, by local path.
using Waiters = std::vector<Engine::TaskCompletionSource<bool>>;

std::map<std::string, Waiters>& Flights() {
  static std::map<std::string, Waiters> flights;
  return flights;
}

// Held by the caller that downloads. Ends the flight however that caller ends: waiters hear the
// outcome, or are cancelled with it when its task is dropped unfinished.
class Flight {
 public:
  explicit Flight(std::string key) : key_(std::move(key)) { Flights()[key_]; }
  Flight(const Flight&) = delete;
  Flight& operator=(const Flight&) = delete;
  ~Flight() { Take(); }

  void Finish(bool downloaded) {
    for (Engine::TaskCompletionSource<bool>& waiter : Take()) waiter.TrySetResult(downloaded);
  }

 private:
  // Out of the table before anyone resumes, so a waiter that calls again starts afresh.
  Waiters Take() {
    Waiters waiters;
    if (auto it = Flights().find(key_); it != Flights().end()) {
      waiters = std::move(it->second);
      Flights().erase(it);
    }
    return waiters;
  }

  std::string key_;
};

Engine::Task<bool> Download(std::string url, std::filesystem::path localPath) {
  const std::string key = localPath.string();
  if (auto it = Flights().find(key); it != Flights().end()) {
    Engine::TaskCompletionSource<bool> done;
    it->second.push_back(done);
    co_return co_await done.GetTask();
  }
  Flight flight(key);
  const bool downloaded = co_await MiboNetworkManager::Instance().RequestFile(std::move(url), std::move(localPath));
  flight.Finish(downloaded);
  co_return downloaded;
}

}  // namespace

Engine::Result<std::filesystem::path> MediaDataExtensions::LocalPath(const MediaData& mediaData,
                                                                     const std::filesystem::path& savePath) {
  const std::filesystem::path description(mediaData.assetDescriptionContent.value_or(std::string()));
  const std::filesystem::path address(mediaData.assetFilePath.value_or(std::string()));
  const std::string name = description.filename().stem().string() + "_" + std::to_string(mediaData.assetVersionNo) +
                           address.extension().string();
  return Engine::SafePath::JoinName(savePath, name);
}

Engine::Task<std::optional<std::filesystem::path>> MediaDataExtensions::GetOrDownloadedFilePath(
    MediaData mediaData, std::filesystem::path savePath) {
  Engine::Result<std::filesystem::path> local = LocalPath(mediaData, savePath);
  if (!local) {
    Engine::Debug::LogError("[MediaDataExtensions] " + local.status().ToString());
    co_return std::nullopt;
  }
  if (std::filesystem::exists(*local)) co_return std::move(*local);
  std::filesystem::create_directories(savePath);
  const bool downloaded = co_await Download(mediaData.assetFilePath.value_or(std::string()), *local);
  if (!downloaded) co_return std::nullopt;
  co_return std::move(*local);
}

}  // namespace Plimora::Network
