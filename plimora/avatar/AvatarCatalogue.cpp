/*
 * Builds skinned item templates from the figure's box lists and gathers the built-in items in one
 * group asset. Registering hands over only the builder function; running it creates the items
 * together with their blueprints. Templates are keyed by path, so the catalogue's items and
 * painted items asked for under the same name share one template.
 */
#include "plimora/avatar/AvatarCatalogue.h"

#include <string>
#include <vector>

#include "engine/assets/Blueprints.h"
#include "engine/assets/Resources.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "plimora/avatar/AvatarAssetManager.h"
#include "plimora/avatar/AvatarFigure.h"
#include "plimora/avatar/AvatarItemGroup.h"
#include "plimora/avatar/AvatarMeshHelper.h"

namespace Plimora {
namespace {

constexpr int kSecretMaskCount = 11;

std::string PathOf(const std::string& name) { return "_Local/Blueprints/AvatarItems/" + name; }

// The box list is borrowed and its pointer is captured by the blueprint's builder, so the list
// must outlive that builder.
struct ItemLook {
  const std::vector<AvatarFigure::Box>* boxes = nullptr;
  Engine::Color color;
};

// A template of the item, skinned by the bones of its boxes when it has any.
Engine::GameObject* ItemTemplate(const std::string& name, ItemLook look) {
  const std::string path = PathOf(name);
  // The first registration of a name wins: a later call with other boxes or another colour gets
  // the existing template.
  if (!Engine::Blueprints::IsRegistered(path)) {
    Engine::Blueprints::Register(path, [look](Engine::GameObject& root) {
      // Without boxes the template gets no mesh, which is the case for the secret masks.
      if (!look.boxes) return;
      auto* helper = root.AddComponent<AvatarMeshHelper>();
      helper->bones = AvatarFigure::BonesOf(*look.boxes);
      // front() needs at least one bone, so a box list must not be empty.
      helper->rootBone = helper->bones.front();
      auto* skin = root.AddComponent<Engine::SkinnedMeshRenderer>();
      skin->SetSharedMesh(AvatarFigure::SkinnedBoxes(*look.boxes, helper->bones));
      skin->SetSharedMaterial(AvatarFigure::Paint(look.color));
    });
  }
  return Engine::Blueprints::Get(path);
}

template <class T>
std::shared_ptr<T> Item(const std::string& name, std::int32_t id, ItemLook look = {}) {
  auto item = std::make_shared<T>();
  item->Name = name;
  item->Id = id;
  // The id doubles as the store number, so looking a built-in item up by either gives the same
  // result.
  item->assetSeqNo = id;
  item->Blueprint = ItemTemplate(name, look);
  return item;
}

std::shared_ptr<Engine::Object> BuildCatalogue() {
  auto group = std::make_shared<AvatarItemGroup>();
  group->Hairs = {Item<AvatarHair>("Hair1", 1, {&AvatarFigure::HairBoxes(), Engine::Color(0.3f, 0.2f, 0.12f)})};
  group->Tops = {Item<AvatarTop>("Top1", 1, {&AvatarFigure::TopBoxes(), Engine::Color(0.9f, 0.35f, 0.3f)})};
  group->Bottoms = {Item<AvatarBottoms>("Bottoms1", 1, {&AvatarFigure::BottomBoxes(), Engine::Color(0.25f, 0.3f, 0.55f)})};
  group->Shoes = {Item<AvatarShoes>("Shoes1", 1, {&AvatarFigure::ShoeBoxes(), Engine::Color(0.2f, 0.2f, 0.2f)})};
  for (int id = 1; id <= kSecretMaskCount; ++id)
    group->SecretMasks.push_back(Item<AvatarMask>("SecretMask" + std::to_string(id), id));
  return group;
}

}  // namespace

Engine::GameObject* AvatarCatalogue::PaintedItem(const std::string& name, const std::vector<AvatarFigure::Box>& boxes,
                                              Engine::Color color) {
  return ItemTemplate(name, {&boxes, color});
}

void AvatarCatalogue::Register() {
  Engine::Resources::RegisterAsset(std::string(AvatarAssetManager::CATALOGUE_PATH), &BuildCatalogue);
}

}  // namespace Plimora
