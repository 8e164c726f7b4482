#include "plimora/avatar/AvatarCatalogue.h"

#include <string>
#include <vector>

#include "engine/assets/Blueprints.h"
#include "engine/assets/Resources.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "plimora/avatar/AvatarAssetManager.h"
#include "plimora/avatar/AvatarItemGroup.h"
#include "plimora/avatar/AvatarMeshHelper.h"

namespace Plimora {
namespace {

constexpr int kSecretMaskCount = 11;
const std::vector<std::string> kTopBones = {"Hips", "Spine", "Chest", "LeftShoulder", "LeftArm", "RightShoulder",
                                            "RightArm"};
const std::vector<std::string> kBottomBones = {"Hips", "LeftUpLeg", "LeftLeg", "RightUpLeg", "RightLeg"};
const std::vector<std::string> kShoeBones = {"LeftFoot", "RightFoot"};

std::string PathOf(const std::string& name) { return "_Local/Blueprints/AvatarItems/" + name; }

// A template of the item, skinned by the named bones when it has any.
template <class T>
std::shared_ptr<T> Item(const std::string& name, std::int32_t id, std::vector<std::string> bones = {}) {
  const std::string path = PathOf(name);
  if (!Engine::Blueprints::IsRegistered(path)) {
    Engine::Blueprints::Register(path, [bones](Engine::GameObject& root) {
      if (bones.empty()) return;
      root.AddComponent<Engine::SkinnedMeshRenderer>();
      auto* helper = root.AddComponent<AvatarMeshHelper>();
      helper->rootBone = bones.front();
      helper->bones = bones;
    });
  }
  auto item = std::make_shared<T>();
  item->Name = name;
  item->Id = id;
  item->assetSeqNo = id;
  item->Blueprint = Engine::Blueprints::Get(path);
  return item;
}

std::shared_ptr<Engine::Object> BuildCatalogue() {
  auto group = std::make_shared<AvatarItemGroup>();
  group->Hairs = {Item<AvatarHair>("Hair1", 1)};
  group->Tops = {Item<AvatarTop>("Top1", 1, kTopBones)};
  group->Bottoms = {Item<AvatarBottoms>("Bottoms1", 1, kBottomBones)};
  group->Shoes = {Item<AvatarShoes>("Shoes1", 1, kShoeBones)};
  for (int id = 1; id <= kSecretMaskCount; ++id)
    group->SecretMasks.push_back(Item<AvatarMask>("SecretMask" + std::to_string(id), id));
  return group;
}

}  // namespace

void AvatarCatalogue::Register() {
  Engine::Resources::RegisterAsset(std::string(AvatarAssetManager::CATALOGUE_PATH), &BuildCatalogue);
}

}  // namespace Plimora
