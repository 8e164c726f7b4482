/*
 * Places avatar items under a parent transform, trying the built-in catalogue first, then the
 * records already held, then the store. LoadContentAsset picks the path; a store reply is filed as
 * a record in the group and type maps, and LoadFromRecord turns a record into an instance once its
 * bundle is there. _bundleDictionary coordinates the downloads: a missing address means that none
 * is running or done, a null value that one is running, and a bundle that it has arrived. The
 * callbacks travel along the path to the step that ends the load.
 */
#include "plimora/avatar/AvatarAssetManager.h"

#include <utility>

#include "engine/assets/BundleDownload.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/Wait.h"
#include "plimora/avatar/AvatarCatalogue.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/editing/CreatorAssetsApplier.h"

namespace Plimora {
namespace {

// Where a record's bundle is: an absolute address as it is, a relative one below the file base.
Engine::Result<std::string> BundleAddress(std::string_view filePath) {
  if (filePath.starts_with("http")) return std::string(filePath);
  if (filePath.starts_with('/')) filePath.remove_prefix(1);
  return Network::NetworkManager::DownloadAddress(filePath);
}

// Text fields the store left out become empty strings. Bundle stays null until DownloadBundle or
// WaitForBundle fills it. The creator info takes its numbers as text, so a seq no of 9 becomes
// "9".
std::shared_ptr<AssetInfo> RecordOf(const Network::ResGetAndDownloadItemStoreContentAsset& result) {
  auto record = std::make_shared<AssetInfo>();
  record->ShopSeqNo = result.itemStoreSeqNo;
  record->SeqNo = result.assetSeqNo;
  record->Name = result.assetName.value_or("");
  record->FilePath = result.assetAosFilePath.value_or("");
  record->versionNo = result.assetVersionNo;
  record->creatorAssetInfo = {result.assetGroupCode.value_or(""), result.assetTypeCode.value_or(""),
                              std::to_string(result.assetSeqNo), std::to_string(result.assetVersionNo),
                              result.creatorTextureFilePath.value_or("")};
  return record;
}

// The routine of a record whose address was refused: the failure is its only step.
Engine::Routine Refused(std::shared_ptr<AssetInfo> record, AvatarAssetManager::OnRecord onFailure) {
  onFailure(*record);
  co_return;
}

}  // namespace

void AvatarAssetManager::Init() { LoadCatalogue(); }

void AvatarAssetManager::LoadCatalogue() {
  auto catalogue = ResourceManager::Load<AvatarItemGroup>(CATALOGUE_PATH, ".asset");
  if (!catalogue) {
    AvatarCatalogue::Register();
    catalogue = ResourceManager::Load<AvatarItemGroup>(CATALOGUE_PATH, ".asset");
  }
  if (!catalogue) {
    Engine::Debug::LogWarning("[AvatarAssetManager] no built-in catalogue at " + std::string(CATALOGUE_PATH));
    return;
  }
  AssetGroup& avatar = GetOrCreateGroup(std::string(GROUP_CODE_AVATAR));
  auto fill = [&avatar](std::string_view typeCode, const auto& items) {
    AssetType& type = avatar.GetAssetType(std::string(typeCode));
    for (const auto& item : items)
      if (item) type.LocalAssetMap[item->Id] = item;
  };
  fill(AVATAR_TYPE_HAIR, catalogue->Hairs);
  fill(AVATAR_TYPE_TOP, catalogue->Tops);
  fill(AVATAR_TYPE_BOTTOM, catalogue->Bottoms);
  fill(AVATAR_TYPE_SHOES, catalogue->Shoes);
  fill(AVATAR_TYPE_SECRET_MASK, catalogue->SecretMasks);
  for (const std::shared_ptr<AvatarAccessory>& accessory : catalogue->Accessories) {
    if (!accessory) continue;
    // An accessory without a type code is listed by Accessories() but gets no entry in a type's
    // map, so LoadContentAsset does not find it in the catalogue.
    _accessories[accessory->Id] = accessory;
    if (!accessory->TypeCode.empty()) avatar.GetAssetType(accessory->TypeCode).LocalAssetMap[accessory->Id] = accessory;
  }
}

// A code seen for the first time gets an empty group. std::map keeps references to its elements
// valid while others are added, so callers may hold on to the returned group.
AssetGroup& AvatarAssetManager::GetOrCreateGroup(const std::string& groupCode) {
  AssetGroup& group = _assetGroups[groupCode];
  group.GroupCode = groupCode;
  return group;
}

bool AvatarAssetManager::LoadContentAsset(const std::string& groupCode, const std::string& typeCode,
                                          Engine::Transform* parent, std::int32_t seqNo, std::int32_t defaultSeqNo,
                                          OnLoaded onSuccess, OnFailed onFailure) {
  if (!parent) {
    Engine::Debug::LogWarning("null parent for loading content asset");
    if (onFailure) onFailure();
    return false;
  }
  AssetType& type = GetOrCreateGroup(groupCode).GetAssetType(typeCode);
  if (seqNo == 0) seqNo = defaultSeqNo;
  // A catalogue item without a blueprint does not end the search; the same seq no is then looked
  // for among the store records.
  if (auto local = type.LocalAssetMap.find(seqNo); local != type.LocalAssetMap.end() && local->second->Blueprint) {
    Engine::GameObject* instance = Engine::Instantiate(local->second->Blueprint.get(), parent);
    if (onSuccess) onSuccess(instance);
    return true;
  }
  auto stored = type.AssetMap.find(seqNo);
  // Until a reply has been filed as a record, each further call for the same item comes through
  // here and starts a lookup of its own.
  if (stored == type.AssetMap.end()) {
    GetAndDownloadItemStoreContentAsset({groupCode, typeCode, seqNo}, parent, std::move(onSuccess),
                                        std::move(onFailure));
    return false;
  }
  LoadFromRecord(stored->second, parent, std::move(onSuccess), std::move(onFailure));
  return true;
}

void AvatarAssetManager::LoadFromRecord(std::shared_ptr<AssetInfo> record, Engine::Transform* parent,
                                        OnLoaded onSuccess, OnFailed onFailure) {
  // The download can take many frames, in which the parent or the manager may be destroyed, so the
  // lambda below holds Refs and tests them instead of using raw pointers.
  Engine::Ref<Engine::Transform> target(parent);
  Engine::Ref<AvatarAssetManager> self(this);
  // The early null returns of InstantiateBundleAsset come before it calls onSuccess, so answering
  // them with onFailure does not give the caller two callbacks.
  auto instantiate = [self, target, onSuccess, onFailure](AssetInfo& arrived) {
    // The parent may have gone while the bundle was on its way.
    if (!self || !target || !self->InstantiateBundleAsset(arrived, target.get(), onSuccess)) {
      Engine::Debug::LogWarning("[AvatarAssetManager] " + arrived.FilePath + " gave no object to place");
      if (onFailure) onFailure();
    }
  };
  auto failed = [onFailure](AssetInfo&) {
    if (onFailure) onFailure();
  };
  if (record->Bundle) return instantiate(*record);
  StartCoroutine(GetAssetBundle(std::move(record), std::move(instantiate), std::move(failed)));
}

Engine::GameObject* AvatarAssetManager::InstantiateBundleAsset(const AssetInfo& assetInfo, Engine::Transform* parent,
                                                               OnLoaded onSuccess) {
  if (!assetInfo.Bundle) return nullptr;
  std::vector<Engine::GameObject*> objects = assetInfo.Bundle->LoadAllAssets<Engine::GameObject>();
  if (objects.empty()) return nullptr;
  Engine::GameObject* instance = Engine::Instantiate(objects.front(), parent);
  CreatorAssetsApplier::Apply(instance, assetInfo.creatorAssetInfo);
  if (onSuccess) onSuccess(instance);
  return instance;
}

Engine::Task<> AvatarAssetManager::GetAndDownloadItemStoreContentAsset(
    Network::ReqGetAndDownloadItemStoreContentAsset request, Engine::Transform* parent, OnLoaded onSuccess,
    OnFailed onFailure) {
  // Both Refs are taken before the first co_await; after it, the manager and the parent may be
  // gone and are reached only through them.
  Engine::Ref<AvatarAssetManager> self(this);
  Engine::Ref<Engine::Transform> target(parent);
  std::optional<Network::ResGetAndDownloadItemStoreContentAsset> result;
  // A thrown error leaves result empty, so a failed lookup and a vanished manager share the
  // failure branch below.
  try {
    Network::Awaitable<Network::ResGetAndDownloadItemStoreContentAsset> lookup =
        Network::MiboNetworkManager::Instance().GetAndDownloadItemStoreContentAsset(request);
    result = co_await lookup;
  } catch (const std::exception& error) {
    Engine::Debug::LogError(std::string("[AvatarAssetManager] the store lookup failed: ") + error.what());
  }
  if (!self || !result) {
    if (onFailure) onFailure();
    co_return;
  }
  std::shared_ptr<AssetInfo> record = RecordOf(*result);
  // The record is filed under the codes of the reply, not those of the request. When two lookups
  // of one item overlap, the later reply's record replaces the earlier one in the map, while the
  // earlier load keeps its own through the shared pointer.
  self->GetOrCreateGroup(result->assetGroupCode.value_or(""))
      .GetAssetType(result->assetTypeCode.value_or(""))
      .AssetMap[record->SeqNo] = record;
  self->LoadFromRecord(record, target.get(), std::move(onSuccess), std::move(onFailure));
}

// This is a plain function that returns one of three routines, so the choice between downloading
// and waiting is made at the call.
Engine::Routine AvatarAssetManager::GetAssetBundle(std::shared_ptr<AssetInfo> assetInfo, OnRecord onSuccess,
                                                   OnRecord onFailure) {
  Engine::Result<std::string> address = BundleAddress(assetInfo->FilePath);
  if (!address) {
    Engine::Debug::LogError("[AvatarAssetManager] refused bundle address: " + address.status().ToString());
    return Refused(std::move(assetInfo), std::move(onFailure));
  }
  if (!_bundleDictionary.contains(*address)) return DownloadBundle(*address, assetInfo, onSuccess, onFailure);
  return WaitForBundle(*address, assetInfo, onSuccess, onFailure);
}

Engine::Routine AvatarAssetManager::DownloadBundle(std::string address, std::shared_ptr<AssetInfo> record,
                                                   OnRecord onSuccess, OnRecord onFailure) {
  // The null entry goes in before the first co_await, so a load that comes while this one is
  // suspended finds the address and waits instead of downloading it again.
  _bundleDictionary[address] = nullptr;
  Engine::BundleDownload request(address, static_cast<std::uint32_t>(record->versionNo), 0);
  request.SetRequestHeader("Authorization", "Bearer " + Network::NetworkManager::Instance()->AccessToken());
  request.SetOwnBases({Network::NetworkManager::API_ENDPOINT()});
  request.Send();
  while (!request.isDone()) co_await Engine::NextFrame();
  if (request.result() != Engine::WebRequestResult::Success) {
    // Removing the entry tells the waiting loads that the download failed. It happens before
    // onFailure, so a load started from that callback downloads anew instead of waiting on an
    // entry that this routine will not fill.
    _bundleDictionary.erase(address);
    onFailure(*record);
    co_return;
  }
  _bundleDictionary[address] = request.bundle();
  record->Bundle = request.bundle();
  onSuccess(*record);
}

Engine::Routine AvatarAssetManager::WaitForBundle(std::string address, std::shared_ptr<AssetInfo> record,
                                                  OnRecord onSuccess, OnRecord onFailure) {
  // The entry is looked up again after every frame, since DownloadBundle may have erased it and an
  // iterator kept across the wait would then dangle.
  for (;;) {
    auto entry = _bundleDictionary.find(address);
    if (entry == _bundleDictionary.end()) {
      onFailure(*record);
      co_return;
    }
    if (entry->second) {
      record->Bundle = entry->second;
      onSuccess(*record);
      co_return;
    }
    co_await Engine::NextFrame();
  }
}

bool AvatarAssetManager::CleanUp(bool force) {
  if (!force) return false;
  for (const std::shared_ptr<Engine::AssetBundle>& bundle : Engine::AssetBundle::GetAllLoadedAssetBundles())
    bundle->Unload(true);
  _bundleDictionary.clear();
  return ISingleton::CleanUp(true);
}

}  // namespace Plimora
