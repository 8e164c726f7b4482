// ResourceManager: the one place the application loads an asset by its path: a path beginning
// "_Local" is a built-in asset (Engine::Resources), any other an asset of the downloaded bundle its
// folder selects, under the key "assets/plimoraresources/<folder>/bundle/" plus the lower-cased path
// and the extension. It also asks the backend's version service for the newest app version and the
// resource list, and downloads the five bundles one after another (cached by address and version,
// checked against the listed CRC). A process-wide service (ISingleton) that refuses the start
// scene's clean-up; it holds the loaded bundles for the rest of the run. Main thread only.
//
//   auto* door = Plimora::ResourceManager::Load<Engine::GameObject>("Blueprints/Doorways/Door_1M", ".blueprint");
//   if (door) Engine::Instantiate(door, parent);
//   co_await Plimora::ResourceManager::Instance()->LoadAssetBundles();
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/LoadedAsset.h"
#include "engine/base/Result.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/json/JsonValueFwd.h"
#include "plimora/core/BundleUtility.h"
#include "plimora/core/ISingleton.h"

namespace Engine {
class AudioClip;
class RenderTexture;
class Sprite;
}  // namespace Engine

namespace Plimora {

class ResourceManagerMeter;

class ResourceManager : public ISingleton<ResourceManager> {
 public:
  using BundleTypes = Plimora::BundleTypes;

  static constexpr std::string_view RESOURCE_PATH = "assets/plimoraresources/{0}/bundle/";
  static constexpr std::string_view LOCAL_PATH = "_Local";

  ResourceManager();
  ResourceManager(const ResourceManager& other);
  ~ResourceManager();

  // ---- loads: built-in by path, the rest from the bundle the path selects ----
  // The asset (a blueprint is its template object, engine-owned; other assets are shared), or null:
  // a missing bundle asset logs "Couldn't find go " and the key. The built-in load ignores the
  // extension. A typed load gives null for an asset of another type too.
  template <class T>
  static Engine::AssetPtr<T> Load(std::string_view path, std::string_view extension) {
    if (path.starts_with(LOCAL_PATH)) return FindBuiltin(path).template As<T>();
    return Instance()->template _Load<T>(path, extension);
  }
  static Engine::Object* Load(std::string_view path, std::string_view extension);
  static std::shared_ptr<Engine::Sprite> LoadSprite(std::string_view path, std::string_view extension);
  // A sprite file (".sprite") of the bundles in, or null without a word: for pictures a screen can
  // go without.
  static std::shared_ptr<Engine::Sprite> FindSprite(std::string_view path);
  // How many bundles are in (none while there is no instance).
  static std::size_t LoadedBundleCount();
  // Whether the bundle a path is read from is in, so that its answer for the path is final.
  static bool HasBundleFor(std::string_view path);
  static std::shared_ptr<Engine::RenderTexture> LoadRenderTextrue(std::string_view path, std::string_view extension);
  static std::shared_ptr<Engine::AudioClip> LoadMp3(std::string_view path, std::string_view extension);

  template <class T>
  Engine::AssetPtr<T> _Load(std::string_view path, std::string_view extension) {
    auto [key, type] = GetKey(path, extension);
    Engine::AssetPtr<T> found = FromBundle(type, key, std::is_same_v<T, Engine::Sprite>).template As<T>();
    if (!found) LogMissing("Couldn't find go ", key);
    return found;
  }
  Engine::Object* _Load(std::string_view path, std::string_view extension);
  std::shared_ptr<Engine::Sprite> _LoadSprite(std::string_view path, std::string_view extension);
  std::shared_ptr<Engine::RenderTexture> _LoadRenderTexture(std::string_view path, std::string_view extension);
  std::shared_ptr<Engine::AudioClip> _LoadMp3(std::string_view path, std::string_view extension);

  // The bundle key of a path and the bundle its folder selects.
  static std::pair<std::string, BundleTypes> GetKey(std::string_view path, std::string_view extension);
  static BundleTypes GetMatchedBundleTypes(std::string_view path) { return BundleUtility::GetMatchedBundleTypes(path); }
  static std::string_view GetAssetBundleName(BundleTypes type) { return BundleUtility::GetAssetBundleName(type); }
  // Entry k holds the path prefixes of bundle type k + 3.
  static const std::vector<std::vector<std::string_view>>& matchedNames() { return BundleUtility::matchedNames(); }

  // The stored bundle of that type; null before its download.
  std::shared_ptr<Engine::AssetBundle> AssetBundleOf(BundleTypes type) const;
  // Takes a loaded bundle as the one of its type, as a finished download does.
  static void TEST_SetAssetBundle(BundleTypes type, std::shared_ptr<Engine::AssetBundle> bundle);
  // An asset that loads under the key of that bundle, before what the bundle itself holds.
  static void TEST_AddBundleAsset(BundleTypes type, std::string key, std::shared_ptr<Engine::Object> asset);

  // ---- state ----
  const std::string& NewestVersion() const { return _newestVersion; }
  float DownloadProgress() const { return _downloadProgress; }
  std::int32_t FinishedDownLoadCnt() const { return _finishedDownLoadCnt; }
  std::uint64_t DownloadRemainSec() const { return _downloadRemainSec; }
  static constexpr std::int32_t MaxDownLoadCnt() { return static_cast<std::int32_t>(BundleUtility::AllAssetBundleFileNames.size()); }
  // At least one bundle stored and none of the stored entries empty.
  bool IsLoaded() const;
  // Every one of the five bundles stored.
  bool HasAllBundles() const;
  // The last resource list received; null until one came.
  const Engine::JsonValue& Assets() const { return *_assets; }

  Engine::Event<> OnStartFetchAssetBundles;
  Engine::Event<> OnFailLoadAssetBundles;
  Engine::Event<> OnFailDownloadBundles;

  // ---- version service and download (routines run by this object) ----
  Engine::Routine AssignNewestResourceVersionRoutine();
  // hashStringAction gets the listed CRCs' texts joined; not called when no list came.
  void StartGetResouceVersionRoutine(std::function<void(const std::string&)> hashStringAction);
  // useDataSizeAction gets the listed total size in bytes; not called when no list came.
  void StartGetResouceSizeRoutine(std::function<void(std::uint64_t)> useDataSizeAction);
  // Downloads unless all five bundles are already stored.
  Engine::Routine LoadAssetBundles();
  Engine::Routine FetchAssetBundles();

  void OnGetNewestVersion(const Engine::JsonValue& result);
  void OnGetResourceList(const Engine::JsonValue& result);
  void OnFailedToGetResources(const std::string& err);

  // Whether the running version is ahead of NewestVersion in its first checkCount parts (0 to 3).
  bool IsNewerAppVersionFromServerNewest(int checkCount) const;

  // Refuses without force; with force the service removes itself.
  bool CleanUp(bool force) override;

 private:
  // One entry of the resource list, read and checked.
  struct Entry {
    std::string address;
    std::uint32_t version = 0;
    std::uint32_t crc = 0;
    std::uint64_t size = 0;
  };

  static Engine::LoadedAsset FindBuiltin(std::string_view path);
  Engine::LoadedAsset FromBundle(BundleTypes type, const std::string& key, bool wantSprite);
  template <class T>
  std::shared_ptr<T> LoadShared(std::string_view path, std::string_view extension, std::string_view missing);
  static void LogMissing(std::string_view what, const std::string& key);

  // "totalResourceAssetFileSize" of the held list; none when it does not read as a whole number.
  std::optional<std::uint64_t> TotalSize() const;
  // The five entries of the held list, or why they cannot be used.
  Engine::Result<std::vector<Entry>> ReadEntries() const;
  // Where entry i's file is: an absolute address, or a checked path under the backend base address.
  static Engine::Result<std::string> AddressOf(const std::string& filePath);

  // Posts the list request (by the running version) and waits for its answer.
  Engine::Routine RequestResourceList();
  void PostVersionRequest(std::string path, std::vector<std::string> fields, bool newest);
  Engine::Routine GetResourceVersionRoutine(std::function<void(const std::string&)> hashStringAction);
  Engine::Routine GetResourceSizeRoutine(std::function<void(std::uint64_t)> useDataSizeAction);
  // Downloads entry i into the bundle of type i; `ok` stays false when it failed (already raised).
  Engine::Routine DownloadBundle(std::size_t index, const Entry& entry, ResourceManagerMeter& meter, bool& ok);

  std::map<BundleTypes, std::shared_ptr<Engine::AssetBundle>> _assetBundles;
  std::map<std::pair<BundleTypes, std::string>, std::shared_ptr<Engine::Object>> _addedAssets;
  // Behind a pointer so that the units that include this header do not parse the JSON library.
  std::unique_ptr<Engine::JsonValue> _assets;
  bool _isLoading = false;
  float _downloadProgress = 0;
  std::int32_t _finishedDownLoadCnt = 0;
  std::uint64_t _downloadRemainSec = 0;
  std::string _newestVersion;
};

template <class T>
std::shared_ptr<T> ResourceManager::LoadShared(std::string_view path, std::string_view extension,
                                               std::string_view missing) {
  auto [key, type] = GetKey(path, extension);
  std::shared_ptr<T> found = FromBundle(type, key, std::is_same_v<T, Engine::Sprite>).template As<T>();
  if (!found) LogMissing(missing, key);
  return found;
}

}  // namespace Plimora
