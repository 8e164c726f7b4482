// AssetBundleManager: the process-wide cache of the asset bundles that spaces place objects from,
// one entry per bundle address and version (the pair is the key). Bundles are fetched through
// BundleDownload, which refuses damaged ones, and stay cached until unloaded. Static; main thread.
//
//   ZARARezaz::AssetBundleManager::downloadAssetBundleSync(url, 3);
//   if (auto bundle = ZARARezaz::AssetBundleManager::getAssetBundle(url, 3)) Clone(bundle->LoadAsset<...>(name));
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Routine.h"

namespace ZARARezaz {

class AssetBundleManager {
 public:
  struct AssetBundleRef {
    std::shared_ptr<Engine::AssetBundle> assetBundle;
    std::int32_t version = 0;
    std::string url;
  };
  using Key = std::pair<std::string, std::int32_t>;

  static std::shared_ptr<Engine::AssetBundle> getAssetBundle(const std::string& url, std::int32_t version);
  // Frame-stepped; a failed download ends the routine with an error carrying the download's text.
  static Engine::Routine downloadAssetBundle(std::string url, std::int32_t version);
  // Blocks the main thread until the download ends or the time-out passes (a failure, logged).
  static void downloadAssetBundleSync(const std::string& url, std::int32_t version);
  static void Unload(const std::string& url, std::int32_t version, bool allObjects);

  static std::map<Key, AssetBundleRef>& dictAssetBundleRefs();

 private:
  static void Keep(const std::string& url, std::int32_t version, std::shared_ptr<Engine::AssetBundle> bundle);
};

}  // namespace ZARARezaz
