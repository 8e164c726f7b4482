// One frame of the home editor with a piece selected among 500 placed ones: the overlap check
// against every other piece's edit box, the floor ray below the piece and the piece's own special
// overlap (wall and floor contacts), one thread, no piece touching another so that every box is
// compared.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/editing/FurnitureEditor.h"

namespace {

using Engine::Vector3;

constexpr int kPieces = 500;

Plimora::EditableObject* Piece(Vector3 position) {
  Engine::GameObject* root = Engine::GameObject::Create("Piece");
  root->transform()->SetPosition(position);
  root->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
  auto* box = Engine::GameObject::Create(Plimora::EditableObject::kEditColliderName, root->transform())
                  ->AddComponent<Engine::BoxCollider>();
  box->SetSize({1, 1, 1});
  // Raised by half its height, so the box spans y 0 to 1 and stands level with the floor.
  box->SetCenter({0, 0.5f, 0});
  auto* piece = root->AddComponent<Plimora::EditableObject>();
  piece->_data = std::make_shared<Plimora::FurnitureItem>();
  piece->StartEdit();
  return piece;
}

struct Fixture {
  Engine::TestEngine engine;
  Plimora::EditableObjectList pieces;
  Plimora::FurnitureEditor* editor = nullptr;
  Plimora::EditableObject* selected = nullptr;

  Fixture() {
    Engine::Debug::SetConsoleEnabled(false);
    // The number 8 here and in SetLayer below must agree, or the slab would not be on the layer
    // named kFloorLayer.
    if (!Engine::LayerMask::SetLayerName(8, Plimora::EditableObject::kFloorLayer)) std::abort();
    Engine::GameObject* floor = Engine::GameObject::Create("Floor");
    floor->SetLayer(8);
    auto* slab = floor->AddComponent<Engine::BoxCollider>();
    slab->SetSize({200, 0.2f, 200});
    // Half the slab's thickness below zero puts its top at y = 0, the height the pieces are placed
    // at.
    slab->SetCenter({0, -0.1f, 0});
    Engine::GameObject* root = Engine::GameObject::Create("Furnitures");
    // Pieces stand 2 apart with boxes 1 wide, which leaves a gap of 1. x runs from -50 to -2 and z
    // from -40 to -2, inside the slab, which reaches 100 each way.
    for (int i = 0; i < kPieces; ++i)
      pieces.emplace_back(
          Piece({-50.0f + 2.0f * static_cast<float>(i % 25), 0, -40.0f + 2.0f * static_cast<float>(i / 25)}));
    editor = Engine::GameObject::Create("FurnitureEditor")->AddComponent<Plimora::FurnitureEditor>();
    editor->Init(&pieces, root->transform());
    // Index 250 is column 0 of row 10, so this piece stands at x = -50, z = -20.
    selected = pieces[kPieces / 2].get();
    editor->SelectFurniture(selected);
    engine.Frames(1);
  }
};

void BM_EditorFrameWithSelection(benchmark::State& state) {
  // Static because the library may call this function several times while it settles the iteration
  // count; the scene is built once and reused.
  static Fixture f;
  for (auto _ : state) {
    f.editor->CheckOverlap();
    f.editor->CheckRaycastFloor();
    f.selected->UpdateSpecialOverlap();
    benchmark::DoNotOptimize(f.editor->IsOverLap());
  }
  // Tested after the loop so that it adds no measured time; a piece that overlapped or had no
  // floor below would time a different case.
  if (f.editor->IsOverLap() || !f.editor->IsRaycastFloor()) state.SkipWithError("the selected piece should be free");
  state.counters["pieces"] = kPieces;
}
BENCHMARK(BM_EditorFrameWithSelection)->Unit(benchmark::kMicrosecond);

}  // namespace
