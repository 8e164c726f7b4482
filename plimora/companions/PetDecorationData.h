// PetDecorationData: the built-in table of the pet's decoration items
// ("_Local/DataAssets/PetData/PetDecorationData"): each item-store asset seq no with its model
// template. Seq no 0 has no entry: an empty slot. Registered in code with the item templates under
// "Blueprints/Pets/Items/"; held by std::shared_ptr. Main thread only.
//
//   auto table = Engine::Resources::Load<PetDecorationData>(PetDecorationData::kPath);
//   if (Engine::GameObject* cap = table->Find(seqNo)) Engine::Instantiate(cap, capRoot);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/companions/PetItemCategoryCodes.h"

namespace Plimora {

struct PetBlueprintData {
  std::string assetName;
  std::int32_t assetSeqNo = 0;  // the shop item's asset seq no
  std::string blueprintPath;
  Engine::Ref<Engine::GameObject> blueprint;
};

class PetDecorationData : public Engine::DataAsset {
 public:
  static constexpr const char* kPath = "_Local/DataAssets/PetData/PetDecorationData";
  static constexpr const char* kItemFolder = "Blueprints/Pets/Items/";

  std::vector<PetBlueprintData> petBlueprintDatas;

  // The model of the first entry of that seq no, or null.
  Engine::GameObject* Find(std::int32_t assetSeqNo) const;

  // The built-in items: name, seq no and slot, in the table's order.
  struct BuiltInItem {
    const char* name;
    std::int32_t assetSeqNo;
    PetItemCategoryCodes slot;
  };
  static const std::vector<BuiltInItem>& BuiltInItems();
  // Registers the table and the item templates; again is harmless.
  static void Register();
};

}  // namespace Plimora
