/*
 * Fetches asset bundles and holds them in one static map, from which they are looked up, shared
 * out and unloaded. Both ways of downloading look in the map first and add a bundle only once its
 * request reports success, so a failed download leaves no entry and a later call tries again. The
 * map has no lock, so the calls have to stay on one thread.
 */
#include "plimora/space/AssetBundleManager.h"

#include <thread>

#include "engine/assets/BundleDownload.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace ZARARezaz {
namespace {

// A download that never completes must not hold the main thread for longer.
constexpr std::chrono::seconds kSyncTimeout{30};

std::string KeyText(const std::string& url, std::int32_t version) { return url + " version " + std::to_string(version); }

}  // namespace

std::map<AssetBundleManager::Key, AssetBundleManager::AssetBundleRef>& AssetBundleManager::dictAssetBundleRefs() {
  static std::map<Key, AssetBundleRef> refs;
  // The bundles are engine objects: an engine reset lets go of them.
  static const bool hooked = (Engine::AddResetHook([] { refs.clear(); }), true);
  (void)hooked;
  return refs;
}

std::shared_ptr<Engine::AssetBundle> AssetBundleManager::getAssetBundle(const std::string& url, std::int32_t version) {
  auto& refs = dictAssetBundleRefs();
  const auto found = refs.find({url, version});
  return found == refs.end() ? nullptr : found->second.assetBundle;
}

void AssetBundleManager::Keep(const std::string& url, std::int32_t version, std::shared_ptr<Engine::AssetBundle> bundle) {
  // try_emplace leaves an existing entry as it is, so the first bundle stays. Two routines for one
  // key can meet here, since each looks in the map before its own download starts.
  auto [at, added] = dictAssetBundleRefs().try_emplace({url, version}, AssetBundleRef{std::move(bundle), version, url});
  if (!added) Engine::Debug::LogError("AssetBundleManager: " + KeyText(url, version) + " is already cached");
}

// The address is taken by value because the routine outlives the call; a reference could dangle
// after the first co_await.
Engine::Routine AssetBundleManager::downloadAssetBundle(std::string url, std::int32_t version) {
  if (getAssetBundle(url, version)) {
    co_await Engine::NextFrame();
    co_return;
  }
  auto request = std::make_shared<Engine::BundleDownload>(url, static_cast<std::uint32_t>(version), 0);
  request->Send();
  // The condition holds its own copy of the shared pointer, so the request stays alive as long as
  // the wait needs it.
  co_await Engine::WaitUntil([request] { return request->isDone(); });
  if (request->result() != Engine::WebRequestResult::Success)
    throw std::runtime_error("AssetBundleManager: " + KeyText(url, version) + ": " + request->error());
  Keep(url, version, request->bundle());
}

// The transfer finishes on the HTTP thread and is handed over through the main-thread queue, so
// the blocking wait drains that queue while it polls.
void AssetBundleManager::downloadAssetBundleSync(const std::string& url, std::int32_t version) {
  if (getAssetBundle(url, version)) return;
  Engine::BundleDownload request(url, static_cast<std::uint32_t>(version), 0);
  request.Send();
  const auto end = std::chrono::steady_clock::now() + kSyncTimeout;
  while (!request.isDone() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Engine::MainThread::Drain();
  }
  // Asks the request and not the clock, so a transfer completed by the last drain counts even when
  // the time is up.
  if (!request.isDone()) {
    request.Abort();
    Engine::Debug::LogError("AssetBundleManager: " + KeyText(url, version) + " timed out");
    return;
  }
  if (request.result() != Engine::WebRequestResult::Success) {
    Engine::Debug::LogError("AssetBundleManager: " + KeyText(url, version) + ": " + request.error());
    return;
  }
  Keep(url, version, request.bundle());
}

void AssetBundleManager::Unload(const std::string& url, std::int32_t version, bool allObjects) {
  auto& refs = dictAssetBundleRefs();
  const auto found = refs.find({url, version});
  if (found == refs.end()) return;
  // This acts on the shared bundle itself, so code still holding a pointer from getAssetBundle is
  // affected too; the erase ends just the cache's own hold.
  if (found->second.assetBundle) found->second.assetBundle->Unload(allObjects);
  found->second.assetBundle.reset();
  refs.erase(found);
}

}  // namespace ZARARezaz
