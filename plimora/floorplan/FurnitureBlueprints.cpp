#include "plimora/floorplan/FurnitureBlueprints.h"

#include <string>
#include <string_view>

#include "engine/assets/Blueprints.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "plimora/space/SymbolResources.h"

namespace Plimora {
namespace {

using Engine::Vector3;

struct Piece {
  std::string_view name;
  // Width along x, height, depth along z; the box stands on the floor.
  Vector3 size;
  // Toward +z from the origin, for pieces that stand with their back at their origin.
  float frontOffset = 0;
};

// Pieces centred on their origin, except the toilet and wash stand, whose backs touch the wall line.
// The bed, the TV stand, the sofa and the table are the home editor's (HomeBlueprints).
constexpr Piece kPieces[] = {
    {"toiletBowl", {0.4f, 0.8f, 0.7f}, 0.35f},
    {"washStand", {0.6f, 0.85f, 0.5f}, 0.25f},
    {"bathTub", {1.6f, 0.6f, 0.75f}},
    {"ShowerBoothWall_1M", {1, 2, 0.05f}},
    {"ShowerBoothDoor_1M", {1, 2, 0.05f}},
    {"kitchenS", {0.5f, 0.9f, 0.6f}},
    {"kitchenM", {1, 0.9f, 0.6f}},
    {"kitchen_sink", {1, 0.9f, 0.6f}},
    {"stove", {1, 0.9f, 0.6f}},
    {"kitchen_w_closet", {1, 2.2f, 0.6f}},
    {"sink_w_closet", {1, 2.2f, 0.6f}},
    {"stove_w_closet", {1, 2.2f, 0.6f}},
    {"closet2doors_room", {1, 2.2f, 0.6f}},
    {"closet3doors_room", {1.5f, 2.2f, 0.6f}},
    {"closet1door_shoes", {0.5f, 1.2f, 0.4f}},
    {"closet2doors_shoes", {1, 2.2f, 0.6f}},
    {"Upstairs", {1, 2.5f, 3}},
    {"Downstairs", {1, 2.5f, 3}},
    {"UpDownStairs", {1, 2.5f, 3}},
    {"TVStand_S", {1.2f, 0.5f, 0.4f}},
};

void AddPiece(const Piece& piece) {
  Engine::Blueprints::Register(
      std::string(ZARARezaz::SymbolResources::FURNITURES) + std::string(piece.name), [piece](Engine::GameObject& root) {
        const Vector3 middle(0, piece.size.y / 2, piece.frontOffset);
        auto* box = root.AddComponent<Engine::BoxCollider>();
        box->SetCenter(middle);
        box->SetSize(piece.size);
        Engine::GameObject* body = Engine::GameObject::Create("Body", root.transform());
        body->transform()->SetLocalPosition(middle);
        body->transform()->SetLocalScale(piece.size);
        body->AddComponent<Engine::MeshFilter>()->SetSharedMesh(
            Engine::Primitives::SharedMesh(Engine::PrimitiveType::Cube));
        body->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Engine::Primitives::DefaultMaterial());
      });
}

}  // namespace

void FurnitureBlueprints::Register() {
  for (const Piece& piece : kPieces) AddPiece(piece);
}

}  // namespace Plimora
