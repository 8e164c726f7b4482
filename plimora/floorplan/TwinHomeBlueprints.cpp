#include "plimora/floorplan/TwinHomeBlueprints.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Blueprints.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "plimora/floorplan/DwellprintBlueprints.h"
#include "plimora/floorplan/FurnitureBlueprints.h"
#include "plimora/floorplan/TileAssembly.h"
#include "plimora/space/BlueprintModelStructure.h"
#include "plimora/space/Constants.h"
#include "plimora/space/DoorwayStructure.h"
#include "plimora/space/State.h"
#include "plimora/space/SymbolResources.h"

namespace Plimora {
namespace {

using ZARARezaz::Constants;
using ZARARezaz::DoorwayType;

void AddShape(Engine::GameObject& object, Engine::PrimitiveType type) {
  object.AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(type));
  object.AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Engine::Primitives::DefaultMaterial());
}

std::string Tile(std::string_view name) { return std::string(Constants::RESOURCES_TILESET) + std::string(name); }

// A tile runs one metre along its x axis from its origin, 2.5 m high. The tiles carry their layers,
// so that a home read back from its saved file is picked like a freshly built one.
void AddWallTile(std::string_view name) {
  Engine::Blueprints::Register(Tile(name), [](Engine::GameObject& root) {
    root.SetLayer(TileAssembly::kWallLayer);
    root.AddComponent<ZARARezaz::BlueprintModelStructure>();
    AddShape(root, Engine::PrimitiveType::Quad);
    auto* box = root.AddComponent<Engine::BoxCollider>();
    box->SetCenter({0.5f, 1.25f, 0});
    box->SetSize({1, 2.5f, 1});
  });
}

// A floor tile covers the square toward -x and -z of its origin.
void AddFloorTile() {
  Engine::Blueprints::Register(Tile(Constants::FLOOR), [](Engine::GameObject& root) {
    root.AddComponent<ZARARezaz::BlueprintModelStructure>();
    AddShape(root, Engine::PrimitiveType::Quad);
    auto* box = Engine::GameObject::Create("Collider", root.transform())->AddComponent<Engine::BoxCollider>();
    box->gameObject()->SetLayer(TileAssembly::kFloorLayer);
    box->SetCenter({-0.5f, -0.05f, -0.5f});
    box->SetSize({1, 0.1f, 1});
  });
}

void AddDoorway(std::string_view name, DoorwayType type) {
  Engine::Blueprints::Register(std::string(Constants::RESOURCES_DOORWAYS) + std::string(name),
                               [name = std::string(name), type](Engine::GameObject& root) {
                                 auto record = std::make_shared<ZARARezaz::Doorway>(name);
                                 record->type = type;
                                 root.AddComponent<ZARARezaz::DoorwayStructure>()->data = std::move(record);
                                 AddShape(*Engine::GameObject::Create("Frame", root.transform()),
                                          Engine::PrimitiveType::Cube);
                               });
}

void AddPillar() {
  Engine::Blueprints::Register(std::string(ZARARezaz::SymbolResources::FURNITURES) + "pillarCollider",
                               [](Engine::GameObject& root) { root.AddComponent<Engine::CapsuleCollider>(); });
}

}  // namespace

void TwinHomeBlueprints::Register() {
  // The twin-home flow ships with the twin homes: one registration at start-up covers both.
  DwellprintBlueprints::Register();
  for (std::string_view name : {Constants::INNER_WALL, Constants::OUTER_WALL_01, Constants::OUTER_WALL_02})
    AddWallTile(name);
  AddFloorTile();
  const std::pair<std::string_view, DoorwayType> doorways[] = {
      {Constants::SINGLE_DOOR, DoorwayType::SingleDoor},
      {Constants::DOUBLE_DOOR, DoorwayType::DoubleDoor},
      {Constants::SLIDING_DOOR, DoorwayType::SlidingDoor},
      {Constants::SLIDING_DOOR_2M, DoorwayType::SlidingDoor2M},
      {Constants::WINDOW, DoorwayType::Window},
      {Constants::ENTRANCE_SINGLE, DoorwayType::EntranceSingle},
      {Constants::GLASSES, DoorwayType::Glasses},
      {Constants::ENTRANCE_DOUBLE, DoorwayType::EntranceDouble},
      {Constants::ENTRANCE_SLIDING, DoorwayType::EntranceSliding},
      {Constants::ENTRANCE_SLIDING_2M, DoorwayType::EntranceSliding2M},
  };
  for (const auto& [name, type] : doorways) AddDoorway(name, type);
  AddPillar();
  FurnitureBlueprints::Register();
}

}  // namespace Plimora
