/*
 * Registers builders that assemble the home's furniture, its wall, floor and door themes and the
 * space memo from primitive shapes, together with the catalogue asset that lists the furniture and
 * themes. One table feeds both the builders and the catalogue, so a piece added there appears in
 * both. The catalogue holds bare paths while the builders are registered under the furniture
 * resource prefix, so the two differ by that prefix. Register has to run before a blueprint or the
 * catalogue is requested.
 */
#include "plimora/editing/HomeBlueprints.h"

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/assets/DataAssetBuilders.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "plimora/editing/HomeManager.h"
#include "plimora/social/CalendarIcon.h"
#include "plimora/social/MemoBlueprints.h"
#include "plimora/social/SpaceMemoBtn.h"
#include "plimora/space/Constants.h"
#include "plimora/space/DoorwayStructure.h"
#include "plimora/space/State.h"

namespace Plimora {
namespace {

using Codes = TrendItemCategoryCodes;

// The path doubles as the item's name in the catalogue. The size sets both the visible model and
// the edit box, so the two cannot drift apart.
struct Piece {
  const char* path;
  std::int32_t id;
  Codes type;
  Engine::Vector3 size;
  bool solid;
  bool hanger;
};

// The catalogue's furniture; a table carries what is put on it.
constexpr Piece kPieces[] = {
    {"BedGreen", 101, Codes::Furniture, {2, 0.6f, 1.5f}, false, false},
    {"MinimalSofa", 102, Codes::Chair, {1.8f, 0.8f, 0.8f}, false, false},
    {"Table_Living", 103, Codes::Furniture, {1.2f, 0.7f, 0.8f}, true, false},
    {"TVStand", 104, Codes::Appliances, {1.5f, 0.5f, 0.4f}, true, false},
    {"Calendar", 105, Codes::Prop, {0.4f, 0.5f, 0.1f}, false, false},
};

// The cube mesh and the material are shared, so a shape gets its dimensions from its transform.
// Changing the mesh or material itself would affect the other shapes too.
void AddShape(Engine::GameObject& object) {
  object.AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(Engine::PrimitiveType::Cube));
  object.AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Engine::Primitives::DefaultMaterial());
}

// A model standing on its origin, its edit box around it.
template <class Editable>
void BuildFurniture(Engine::GameObject& root, Engine::Vector3 size) {
  // Kinematic, so gravity and collisions do not move the furniture.
  root.AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
  Engine::GameObject* model = Engine::GameObject::Create("Model", root.transform());
  // The cube is centred on its own origin, so it is raised by half its height to stand on the
  // root: the bed, 0.6 high, has its centre at 0.3 and reaches from 0 to 0.6.
  model->transform()->SetLocalPosition({0, size.y / 2, 0});
  model->transform()->SetLocalScale(size);
  AddShape(*model);
  auto* box = Engine::GameObject::Create(EditableObject::kEditColliderName, root.transform())
                  ->AddComponent<Engine::BoxCollider>();
  // The box sits beside the scaled model and not below it, so it needs the full size and the same
  // lift of its own.
  box->SetSize(size);
  box->SetCenter({0, size.y / 2, 0});
  // Added last, so the component never sits on a root that still lacks its edit box.
  root.AddComponent<Editable>();
}

std::string Furniture(std::string_view name) {
  return std::string(ZARARezaz::Constants::RESOURCES_FURNITURES) + std::string(name);
}

// A wall or floor model keeps the layer and collider of what it replaces: its own collider child.
void BuildSurfaceTheme(Engine::GameObject& root, Engine::Vector3 size, Engine::Vector3 center) {
  AddShape(root);
  auto* box = Engine::GameObject::Create("Collider", root.transform())->AddComponent<Engine::BoxCollider>();
  box->SetSize(size);
  box->SetCenter(center);
}

void BuildDoorTheme(Engine::GameObject& root) {
  // A new record for each door built, so doors do not share their data.
  auto record = std::make_shared<ZARARezaz::Doorway>(HomeBlueprints::kDoorTheme);
  record->type = ZARARezaz::DoorwayType::SingleDoor;
  root.AddComponent<ZARARezaz::DoorwayStructure>()->data = std::move(record);
  Engine::GameObject* frame = Engine::GameObject::Create("Frame", root.transform());
  AddShape(*frame);
  frame->AddComponent<Engine::BoxCollider>()->SetSize({1, 2.1f, 0.1f});
}

void BuildSpaceMemo(Engine::GameObject& root) {
  // Shape and collider go straight on the root here, without the model child that furniture has.
  AddShape(root);
  root.AddComponent<Engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.05f});
  MemoBlueprints::BuildSpaceMemoObject(root);
}

}  // namespace

void HomeBlueprints::Register() {
  for (const Piece& piece : kPieces) {
    // Copied and captured by value, because the builders run after this loop has ended.
    const Engine::Vector3 size = piece.size;
    // Compared as string_view, since comparing the raw pointers would not compare the text. The
    // calendar gets CalendarIcon as its editable component, and its face is built after the body,
    // from the same height.
    if (std::string_view(piece.path) == "Calendar") {
      Engine::Blueprints::Register(Furniture(piece.path), [size](Engine::GameObject& root) {
        BuildFurniture<CalendarIcon>(root, size);
        CalendarIcon::BuildFace(root, size.y);
      });
    } else {
      Engine::Blueprints::Register(Furniture(piece.path), [size](Engine::GameObject& root) {
        BuildFurniture<EditableObject>(root, size);
      });
    }
  }
  Engine::Blueprints::Register(Furniture(kWallTheme), [](Engine::GameObject& root) {
    // The wall's origin is at a bottom corner: its collider covers x from 0 to 1 and y from 0 to
    // 2.5.
    BuildSurfaceTheme(root, {1, 2.5f, 0.1f}, {0.5f, 1.25f, 0});
  });
  Engine::Blueprints::Register(Furniture(kFloorTheme), [](Engine::GameObject& root) {
    // The floor extends to the negative side, x and z from -1 to 0, with its top surface at y 0.
    BuildSurfaceTheme(root, {1, 0.1f, 1}, {-0.5f, -0.05f, -0.5f});
  });
  Engine::Blueprints::Register(Furniture(kDoorTheme), &BuildDoorTheme);
  Engine::Blueprints::Register(HomeManager::kSpaceMemoBlueprint, &BuildSpaceMemo);
  MemoBlueprints::Register();
  // The group is built when the asset is requested, and each call makes a new one.
  Engine::DataAssetBuilders::Register(HomeManager::kCatalogue, [] { return MakeBaseFurnitureGroup(); });
}

std::shared_ptr<FurnitureItemGroup> HomeBlueprints::MakeBaseFurnitureGroup() {
  auto group = std::make_shared<FurnitureItemGroup>();
  group->SetName("BaseFurnitureGroup");
  for (const Piece& piece : kPieces) {
    auto item = std::make_shared<FurnitureItem>();
    item->Name = piece.path;
    item->Id = piece.id;
    item->Type = static_cast<std::int32_t>(piece.type);
    item->IsSolid = piece.solid;
    item->canHanger = piece.hanger;
    item->BlueprintPath = piece.path;
    group->Furnitures.push_back(std::move(item));
  }
  // The themes follow the five pieces, which makes eight items. They set no id or flags, so those
  // keep the defaults of FurnitureItem.
  for (auto [path, code] :
       {std::pair{kWallTheme, Codes::Wall}, {kFloorTheme, Codes::Floor}, {kDoorTheme, Codes::Door}}) {
    auto item = std::make_shared<FurnitureItem>();
    item->Name = item->BlueprintPath = path;
    item->Type = static_cast<std::int32_t>(code);
    group->Furnitures.push_back(std::move(item));
  }
  return group;
}

}  // namespace Plimora
