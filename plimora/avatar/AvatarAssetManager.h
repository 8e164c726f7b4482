// AvatarAssetManager: loads avatar items (hair, clothes, shoes, accessories, secret masks) by group
// code, type code and item seq no under a parent: from the built-in catalogue at once, or from the
// backend's item store, whose items are bundles downloaded once per address and kept for the run.
// Every load ends in exactly one of its callbacks, also when it waits for another load's download.
// A process-wide service (ISingleton) that refuses the start scene's clean-up; its forced clean-up
// unloads the bundles. Main thread only.
//
//   AvatarAssetManager::Instance()->LoadContentAsset("2501", "2612", topRoot, seqNo, 1,
//       [](Engine::GameObject* item) { ... }, [] { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetBundle.h"
#include "engine/async/Task.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "plimora/avatar/AvatarAssetRegistry.h"
#include "plimora/backend/ItemStoreRecords.h"
#include "plimora/core/ISingleton.h"

namespace Plimora {

class AvatarAssetManager : public ISingleton<AvatarAssetManager> {
 public:
  static constexpr std::string_view GROUP_CODE_AVATAR = "2501";
  static constexpr std::string_view GROUP_CODE_HOME = "2502";
  static constexpr std::string_view GROUP_CODE_TOWN = "2503";
  static constexpr std::string_view AVATAR_TYPE_CAP = "2601";
  static constexpr std::string_view AVATAR_TYPE_GLASSES = "2602";
  static constexpr std::string_view AVATAR_TYPE_EARRING_LEFT = "2603";
  static constexpr std::string_view AVATAR_TYPE_EARRING_RIGHT = "2604";
  static constexpr std::string_view AVATAR_TYPE_MUFFLER = "2605";
  static constexpr std::string_view AVATAR_TYPE_BRACELET_LEFT = "2606";
  static constexpr std::string_view AVATAR_TYPE_BRACELET_RIGHT = "2607";
  static constexpr std::string_view AVATAR_TYPE_HAIRPIN = "2608";
  static constexpr std::string_view AVATAR_TYPE_MASK = "2609";
  static constexpr std::string_view AVATAR_TYPE_BACKPACK = "2610";
  static constexpr std::string_view AVATAR_TYPE_HAIR = "2611";
  static constexpr std::string_view AVATAR_TYPE_TOP = "2612";
  static constexpr std::string_view AVATAR_TYPE_BOTTOM = "2613";
  static constexpr std::string_view AVATAR_TYPE_SHOES = "2614";
  static constexpr std::string_view AVATAR_TYPE_BELT = "2615";
  static constexpr std::string_view AVATAR_TYPE_TUBE = "2616";
  static constexpr std::string_view AVATAR_TYPE_SECRET_MASK = "2691";
  static constexpr std::string_view CATALOGUE_PATH = "_Local/DataAssets/AvatarData/BaseItemGroup";

  using OnLoaded = std::function<void(Engine::GameObject* instance)>;
  using OnFailed = std::function<void()>;
  using OnRecord = std::function<void(AssetInfo& record)>;

  AvatarAssetManager() = default;
  AvatarAssetManager(const AvatarAssetManager& other) = default;

  // Reads the catalogue.
  void Init() override;

  // Loads one item under parent (a seq no of 0 takes defaultSeqNo). True when it was made at once
  // or its store record is already held; false for a missing parent or when a store lookup began.
  bool LoadContentAsset(const std::string& groupCode, const std::string& typeCode, Engine::Transform* parent,
                        std::int32_t seqNo, std::int32_t defaultSeqNo, OnLoaded onSuccess, OnFailed onFailure);
  // The first object of the record's bundle under parent, with the creator's texture applied; null
  // without a bundle or object (onSuccess is then not called).
  Engine::GameObject* InstantiateBundleAsset(const AssetInfo& assetInfo, Engine::Transform* parent, OnLoaded onSuccess);
  // The store lookup, then the bundle, then the instance (started, not awaited).
  Engine::Task<> GetAndDownloadItemStoreContentAsset(Network::ReqGetAndDownloadItemStoreContentAsset request,
                                                     Engine::Transform* parent, OnLoaded onSuccess, OnFailed onFailure);
  // One download per address: a load of an address being downloaded waits for that download.
  Engine::Routine GetAssetBundle(std::shared_ptr<AssetInfo> assetInfo, OnRecord onSuccess, OnRecord onFailure);

  AssetGroup& GetOrCreateGroup(const std::string& groupCode);
  const std::map<std::int32_t, std::shared_ptr<AvatarAccessory>>& Accessories() const { return _accessories; }
  // Addresses with a bundle, or with a download running (no bundle yet).
  const std::map<std::string, std::shared_ptr<Engine::AssetBundle>>& BundleDictionary() const {
    return _bundleDictionary;
  }

  // Refuses without force; with force unloads every bundle of the app with what was loaded from them.
  bool CleanUp(bool force) override;

 private:
  void LoadCatalogue();
  // Waits for the record's bundle (or fetches it again), then instantiates; exactly one callback.
  void LoadFromRecord(std::shared_ptr<AssetInfo> record, Engine::Transform* parent, OnLoaded onSuccess,
                      OnFailed onFailure);
  Engine::Routine DownloadBundle(std::string address, std::shared_ptr<AssetInfo> record, OnRecord onSuccess,
                                 OnRecord onFailure);
  Engine::Routine WaitForBundle(std::string address, std::shared_ptr<AssetInfo> record, OnRecord onSuccess,
                                OnRecord onFailure);

  std::map<std::string, AssetGroup, std::less<>> _assetGroups;
  std::map<std::int32_t, std::shared_ptr<AvatarAccessory>> _accessories;
  std::map<std::string, std::shared_ptr<Engine::AssetBundle>> _bundleDictionary;
};

}  // namespace Plimora
