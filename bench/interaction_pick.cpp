// The interaction picker's pick among 500 interactive colliders in a town: 20 lie inside the player's
// query sphere, all around the player, the nearest ones in view hidden behind a wall, so the pick
// sorts them and walks several before the winner. The anchor is the bare sphere query over the same
// colliders, the floor the pick stands on. The goal is under 50 µs a pick and no heap allocation per
// frame once the lists have grown.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "plimora/world/IInteraction.h"
#include "plimora/world/InteractionModule.h"

namespace {

using namespace Engine;
using Plimora::InteractionModule;

class Spot : public Behaviour, public Plimora::IInteraction {
 public:
  void OnStartInteraction() override { ++starts; }
  void OnFinshInteraction() override {}
  int starts = 0;
};

constexpr int kWallLayer = 9;

GameObject* Box(Vector3 at, Vector3 size, int layer = 0) {
  GameObject* box = GameObject::Create("Box");
  box->transform()->SetPosition(at);
  box->AddComponent<BoxCollider>()->SetSize(size);
  box->SetLayer(layer);
  return box;
}

struct TownScene {
  TestEngine engine{1.0 / 60};
  InteractionModule* picker = nullptr;
  int spots = 0;

  TownScene() {
    LayerMask::SetLayerName(kWallLayer, InteractionModule::kWallLayerName);
    GameObject* player = GameObject::Create("Player");
    player->transform()->SetPosition({0, 1, 0});
    picker = player->AddComponent<InteractionModule>();
    // 17 around the player, 1.2 to 4.1 away, and three more ahead: 20 in the sphere.
    for (int i = 0; i < 17; ++i) {
      const float angle = static_cast<float>(i) * (360.0f / 17) * 0.017453292f;
      const float distance = 1.2f + 0.18f * static_cast<float>(i);
      Add({std::sin(angle) * distance, 1, std::cos(angle) * distance});
    }
    Add({0.3f, 1, 2.5f});  // in view, but behind the wall
    Add({-0.3f, 1, 3.0f});
    Box({0, 1, 1}, {1.5f, 3, 0.2f}, kWallLayer);
    Add({0, 1, 4.2f}, 10);  // behind the wall too, on the layer walls never hide
    // The rest of the town, away from the player.
    for (int i = 0; spots < 500; ++i) Add({static_cast<float>(i % 24 - 12) * 4, 1, static_cast<float>(i / 24 + 3) * 4});
    engine.Frames(2);
  }
  void Add(Vector3 at, int layer = 0) {
    Box(at, {0.5f, 0.5f, 0.5f}, layer)->AddComponent<Spot>();
    ++spots;
  }
};

void Report(benchmark::State& state, long long allocated) {
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
  state.counters["allocs_total"] = static_cast<double>(allocated);
}

void BM_InteractionPick(benchmark::State& state) {
  TownScene scene;
  scene.picker->UpdateInteraction();  // the first pick grows the lists
  auto* winner = dynamic_cast<Spot*>(scene.picker->CurrentInteraction());
  if (!winner || winner->gameObject()->layer() != InteractionModule::kWallExemptLayer)
    state.SkipWithError("the pick did not pass the hidden spots over");
  const long long before = Bench::allocations.load();
  for (auto _ : state) scene.picker->UpdateInteraction();
  Report(state, Bench::allocations.load() - before);
  int interactive = 0;
  for (Collider* c : Physics::OverlapSphere(scene.picker->transform()->position(), scene.picker->_viewDistance))
    interactive += c->GetComponent<Spot>() ? 1 : 0;
  state.counters["interactive_in_sphere"] = interactive;
}
BENCHMARK(BM_InteractionPick)->Unit(benchmark::kMicrosecond);

void BM_AnchorOverlapSphere(benchmark::State& state) {
  TownScene scene;
  std::vector<Collider*> found;
  const Vector3 at = scene.picker->transform()->position();
  Physics::OverlapSphereNonAlloc(at, 5, found);
  const long long before = Bench::allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(Physics::OverlapSphereNonAlloc(at, 5, found));
  Report(state, Bench::allocations.load() - before);
}
BENCHMARK(BM_AnchorOverlapSphere)->Unit(benchmark::kMicrosecond);

}  // namespace
