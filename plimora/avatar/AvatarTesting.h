// What the avatar tests share: item templates registered by path (skinned items name their bones
// through AvatarMeshHelper), the built-in catalogue made of them, and item bundles the dev backend
// serves with their store records. Tests only; main thread.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "apps/devbackend/DevBackend.h"
#include "engine/assets/Blueprints.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/Resources.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/avatar/AvatarAssetManager.h"
#include "plimora/avatar/AvatarItemGroup.h"
#include "plimora/avatar/AvatarMeshHelper.h"

namespace Plimora::Testing {

// An item template whose root is skinned by the named bones (none: a plain item).
inline void RegisterItem(const std::string& path, std::string rootBone = {}, std::vector<std::string> bones = {}) {
  Engine::Blueprints::Register(path, [rootBone, bones](Engine::GameObject& root) {
    if (rootBone.empty()) return;
    root.AddComponent<Engine::SkinnedMeshRenderer>();
    auto* helper = root.AddComponent<AvatarMeshHelper>();
    helper->rootBone = rootBone;
    helper->bones = bones;
  });
}

template <class T>
std::shared_ptr<T> CatalogueItem(std::int32_t id, const std::string& blueprint) {
  auto item = std::make_shared<T>();
  item->Id = id;
  item->Name = blueprint;
  item->Blueprint = Engine::Blueprints::Get(blueprint);
  return item;
}

// The built-in catalogue: top 1 and 2, bottoms 1, hair 1, shoes 1 and 4, secret mask 1 and 3, and
// the accessories: item 1 of every accessory code, the glasses 2 and the cap 3; each a template
// "Catalogue/<kind><id>" (accessories "Catalogue/<type code>_<id>"); the clothes are skinned.
inline const std::vector<std::pair<std::string, std::int32_t>>& CatalogueAccessories() {
  static const std::vector<std::pair<std::string, std::int32_t>> list = {
      {"2601", 1}, {"2601", 3}, {"2602", 1}, {"2602", 2}, {"2605", 1}, {"2608", 1},
      {"2609", 1}, {"2610", 1}, {"2615", 1}, {"2603", 1}};
  return list;
}
inline std::string AccessoryBlueprint(const std::string& typeCode, std::int32_t id) {
  return "Catalogue/" + typeCode + "_" + std::to_string(id);
}
inline void RegisterCatalogue() {
  for (const char* path : {"Catalogue/Hair1", "Catalogue/SecretMask1", "Catalogue/SecretMask3"}) RegisterItem(path);
  for (const auto& [code, id] : CatalogueAccessories()) RegisterItem(AccessoryBlueprint(code, id));
  for (const char* path : {"Catalogue/Top1", "Catalogue/Top2", "Catalogue/Bottoms1", "Catalogue/Shoes1",
                           "Catalogue/Shoes4"})
    RegisterItem(path, "Hips", {"Hips", "Spine"});
  Engine::Resources::RegisterAsset(std::string(AvatarAssetManager::CATALOGUE_PATH), [] {
    auto group = std::make_shared<AvatarItemGroup>();
    group->Hairs = {CatalogueItem<AvatarHair>(1, "Catalogue/Hair1")};
    group->Tops = {CatalogueItem<AvatarTop>(1, "Catalogue/Top1"), CatalogueItem<AvatarTop>(2, "Catalogue/Top2")};
    group->Bottoms = {CatalogueItem<AvatarBottoms>(1, "Catalogue/Bottoms1")};
    group->Shoes = {CatalogueItem<AvatarShoes>(1, "Catalogue/Shoes1"), CatalogueItem<AvatarShoes>(4, "Catalogue/Shoes4")};
    group->SecretMasks = {CatalogueItem<AvatarMask>(1, "Catalogue/SecretMask1"), CatalogueItem<AvatarMask>(3, "Catalogue/SecretMask3")};
    for (const auto& [code, id] : CatalogueAccessories()) {
      auto accessory = CatalogueItem<AvatarAccessory>(id, AccessoryBlueprint(code, id));
      accessory->TypeCode = code;
      group->Accessories.push_back(accessory);
    }
    return group;
  });
}

// Store items: a bundle per item whose one blueprint is "Store/Item_<type code>_<seq no>", written into
// the served folder, and the lookup's answer for each registered item.
class ItemStore {
 public:
  ItemStore(Dev::DevBackend& backend, const std::filesystem::path& served) : backend_(backend), served_(served) {}

  static std::string BlueprintOf(const std::string& typeCode, std::int32_t seqNo) {
    return "Store/Item_" + typeCode + "_" + std::to_string(seqNo);
  }
  // The item's bundle file name below "files/bundles/".
  static std::string FileName(const std::string& typeCode, std::int32_t seqNo) {
    return "item_" + typeCode + "_" + std::to_string(seqNo) + ".bundle";
  }
  // filePath as the record names it; empty: "/files/bundles/<file name>". A skinned item names bones.
  void Add(const std::string& typeCode, std::int32_t seqNo, std::string filePath = {}, bool writeFile = true,
           std::vector<std::string> bones = {}, std::string creatorTexture = {}) {
    Serve();
    const std::string blueprint = BlueprintOf(typeCode, seqNo);
    RegisterItem(blueprint, bones.empty() ? std::string() : bones.front(), bones);
    if (writeFile) WriteBundle(typeCode, seqNo);
    if (filePath.empty()) filePath = "/files/bundles/" + FileName(typeCode, seqNo);
    records_[typeCode + "/" + std::to_string(seqNo)] = {
        {"itemStoreSeqNo", 900 + seqNo}, {"assetGroupCode", "2501"}, {"assetTypeCode", typeCode},
        {"assetSeqNo", seqNo},           {"assetName", blueprint},   {"assetAosFilePath", filePath},
        {"assetVersionNo", 1},           {"creatorTextureFilePath", creatorTexture}};
  }
  void WriteBundle(const std::string& typeCode, std::int32_t seqNo) const {
    Engine::BundleFile::Contents contents;
    contents.bundle = "item_" + typeCode + "_" + std::to_string(seqNo);
    contents.blueprints = {{"item.blueprint", BlueprintOf(typeCode, seqNo)}};
    const Engine::Bytes file = Engine::BundleFile::Write(contents);
    std::filesystem::create_directories(served_ / "bundles");
    Engine::TestTempFolder::Write(served_ / "bundles" / FileName(typeCode, seqNo), std::string(file.begin(), file.end()));
  }

 private:
  // Over the profile's own answer, which a fixture may load after this store was made.
  void Serve() {
    backend_.Handle("ItemStore/GetAndDownloadItemStoreContentAsset", [this](const Dev::RecordedRequest& request) {
      auto found = records_.find(request.Field("assetTypeCode").value_or("") + "/" +
                                 request.Field("assetSeqNo").value_or(""));
      if (found == records_.end()) return Dev::Reply::Envelope(10404, "no such item");
      return Dev::Reply::Envelope(200, "ok", found->second);
    });
  }

  Dev::DevBackend& backend_;
  std::filesystem::path served_;
  std::map<std::string, nlohmann::ordered_json> records_;
};

}  // namespace Plimora::Testing
