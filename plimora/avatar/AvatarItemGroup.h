// AvatarItemGroup: the built-in catalogue of avatar items, a data asset made with the app's content:
// per kind, the items with their id, name, icon and object template. Accessories name their own type
// code. Records held by std::shared_ptr; templates are engine-owned. Main thread only.
//
//   auto catalogue = ResourceManager::Load<AvatarItemGroup>("_Local/DataAssets/AvatarData/BaseItemGroup", ".asset");
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {
class Sprite;
}

namespace Plimora {

struct IconData : Engine::DataAsset {
  std::string Name;
  std::int32_t Id = 0;
  std::shared_ptr<Engine::Sprite> Icon;
};

struct AvatarItem : IconData {
  enum class ItemType { Hair = 1, Top = 2, Bottoms = 3, Accesory = 4, Shoes = 5 };
  std::int32_t assetSeqNo = 0;
  Engine::Ref<Engine::GameObject> Blueprint;
};

struct AvatarHair : AvatarItem {};
struct AvatarTop : AvatarItem {};
struct AvatarBottoms : AvatarItem {};
struct AvatarShoes : AvatarItem {};
struct AvatarMask : AvatarItem {};
struct AvatarAccessory : AvatarItem {
  std::string TypeCode;
};

struct AvatarItemGroup : Engine::DataAsset {
  std::vector<std::shared_ptr<AvatarHair>> Hairs;
  std::vector<std::shared_ptr<AvatarTop>> Tops;
  std::vector<std::shared_ptr<AvatarBottoms>> Bottoms;
  std::vector<std::shared_ptr<AvatarShoes>> Shoes;
  std::vector<std::shared_ptr<AvatarAccessory>> Accessories;
  std::vector<std::shared_ptr<AvatarMask>> SecretMasks;
};

}  // namespace Plimora
