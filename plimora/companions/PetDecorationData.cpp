/*
 * Supplies simple box models for the items a pet wears, and the table that finds them by number.
 * Register first gives each built-in item's path a builder, then registers a loader that fills the
 * table with the templates found under those paths. Both steps read the same built-in list, so an
 * item added there gets a model and a table entry together.
 */
#include "plimora/companions/PetDecorationData.h"

#include <memory>

#include "engine/assets/Blueprints.h"
#include "engine/assets/Resources.h"
#include "engine/math/Color.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "plimora/companions/PetShoes.h"

namespace Plimora {
namespace {

// A coloured box of the given size: the look of one decoration piece.
Engine::GameObject* PetItemPiece(Engine::Transform* parent, const char* name, Engine::Vector3 size, Engine::Color color) {
  Engine::GameObject* piece = Engine::GameObject::Create(name, parent);
  piece->transform()->SetLocalScale(size);
  piece->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(Engine::PrimitiveType::Cube));
  // The default material is copied before it is coloured, since other objects may share it and
  // would change colour too.
  auto material = std::make_shared<Engine::Material>(*Engine::Primitives::DefaultMaterial());
  material->SetColor(color);
  piece->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
  return piece;
}

// Derives a steady hue from the item number: 2101 leaves 10 when divided by 17, giving 10/17 or
// about 0.59. The remainder stays below 17, so the hue stays below 1. Numbers 17 apart get the
// same colour.
Engine::Color PetItemColor(std::int32_t seqNo) {
  return Engine::Color::HSVToRGB(static_cast<float>(seqNo % 17) / 17.0f, 0.7f, 0.9f);
}

void BuildPetItem(Engine::GameObject& root, const PetDecorationData::BuiltInItem& item) {
  const Engine::Color color = PetItemColor(item.assetSeqNo);
  switch (item.slot) {
    case PetItemCategoryCodes::Necklase:
      PetItemPiece(root.transform(), "Collar", {0.5f, 0.08f, 0.5f}, color);
      break;
    case PetItemCategoryCodes::Cap:
      PetItemPiece(root.transform(), "Cap", {0.35f, 0.2f, 0.35f}, color);
      break;
    case PetItemCategoryCodes::Cloth:
      PetItemPiece(root.transform(), "Cloth", {0.62f, 0.4f, 0.8f}, color);
      break;
    case PetItemCategoryCodes::Shoes: {
      // Shoes are four pieces, and PetShoes keeps a reference to each so that they can be reached
      // separately.
      auto* shoes = root.AddComponent<PetShoes>();
      shoes->frontL = PetItemPiece(root.transform(), "frontL", {0.14f, 0.1f, 0.18f}, color);
      shoes->frontR = PetItemPiece(root.transform(), "frontR", {0.14f, 0.1f, 0.18f}, color);
      shoes->rearL = PetItemPiece(root.transform(), "rearL", {0.14f, 0.1f, 0.18f}, color);
      shoes->rearR = PetItemPiece(root.transform(), "rearR", {0.14f, 0.1f, 0.18f}, color);
      break;
    }
    // The root stays empty.
    case PetItemCategoryCodes::None:
      break;
  }
}

}  // namespace

// Returns the first entry with the number, or null when none has it. No built-in item is numbered
// 0, the value of an empty slot.
Engine::GameObject* PetDecorationData::Find(std::int32_t assetSeqNo) const {
  for (const PetBlueprintData& entry : petBlueprintDatas)
    if (entry.assetSeqNo == assetSeqNo) return entry.blueprint.get();
  return nullptr;
}

const std::vector<PetDecorationData::BuiltInItem>& PetDecorationData::BuiltInItems() {
  static const std::vector<BuiltInItem> items = {
      {"RedCollar", 2101, PetItemCategoryCodes::Necklase},  {"BellCollar", 2102, PetItemCategoryCodes::Necklase},
      {"StrawCap", 2201, PetItemCategoryCodes::Cap},        {"BeanieCap", 2202, PetItemCategoryCodes::Cap},
      {"StripedCloth", 2301, PetItemCategoryCodes::Cloth},  {"RainCoat", 2302, PetItemCategoryCodes::Cloth},
      {"RedShoes", 2401, PetItemCategoryCodes::Shoes},      {"Boots", 2402, PetItemCategoryCodes::Shoes},
  };
  return items;
}

void PetDecorationData::Register() {
  for (const BuiltInItem& item : BuiltInItems()) {
    const std::string path = kItemFolder + std::string(item.name);
    // Paths already registered are left alone, so a repeated call keeps their builders. The paths
    // come before the table because its loader gets the templates by path.
    if (!Engine::Blueprints::IsRegistered(path))
      Engine::Blueprints::Register(path, [item](Engine::GameObject& root) { BuildPetItem(root, item); });
  }
  Engine::Resources::RegisterAsset(kPath, [] {
    auto table = std::make_shared<PetDecorationData>();
    table->SetName("PetDecorationData");
    for (const BuiltInItem& item : BuiltInItems()) {
      const std::string path = kItemFolder + std::string(item.name);
      table->petBlueprintDatas.push_back({item.name, item.assetSeqNo, path, Engine::Blueprints::Get(path)});
    }
    return table;
  });
}

}  // namespace Plimora
