// The physics queries the app runs every frame: ray casts into a town-sized scene (5,000 static boxes
// on a 50,000-triangle terrain mesh), and 1,000 character-controller moves per frame over a floor with
// 200 obstacles. Each iteration is one batch; the per-cast and per-move counters give the unit cost.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

namespace {

using Engine::Vector3;

constexpr int kCasts = 10000;
constexpr int kMoves = 1000;
// Side of the square scene, centred on the origin: x and z run from -100 to 100.
constexpr float kArea = 200;

Engine::BoxCollider* Box(Vector3 position, Vector3 size, float yaw) {
  auto* go = Engine::GameObject::Create("box");
  go->transform()->SetPositionAndRotation(position, Engine::Quaternion::Euler(0, yaw, 0));
  auto* box = go->AddComponent<Engine::BoxCollider>();
  box->SetSize(size);
  return box;
}

// A rolling terrain of 2 x 158 x 158 = 49,928 triangles over the area.
std::shared_ptr<Engine::Mesh> Terrain() {
  constexpr int n = 158;
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x) {
      // Grid index to world position: x = 0 gives -100, x = 79 gives 0 and x = 158 gives 100,
      // about 1.27 units a cell.
      const float fx = x * kArea / n - kArea / 2, fz = z * kArea / n - kArea / 2;
      vertices.push_back({fx, std::sin(fx * 0.1f) * std::cos(fz * 0.13f), fz});
    }
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      // A row is n + 1 = 159 vertices long. The first cell gives triangles (0, 159, 1) and (1,
      // 159, 160), which share the edge 1-159 and have the same winding.
      const int i = z * (n + 1) + x;
      triangles.insert(triangles.end(), {i, i + n + 1, i + 1, i + 1, i + n + 1, i + n + 2});
    }
  auto mesh = std::make_shared<Engine::Mesh>("terrain");
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));
  return mesh;
}

struct Town {
  Town() {
    // The fixed seed repeats the scene from run to run. Boxes and rays draw from one generator, so
    // changing the number of boxes changes the rays too.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spot(-kArea / 2, kArea / 2), size(0.5f, 4), yaw(0, 360);
    for (int i = 0; i < 5000; ++i) Box({spot(random), 1, spot(random)}, {size(random), size(random), size(random)}, yaw(random));
    Engine::GameObject::Create("terrain")->AddComponent<Engine::MeshCollider>()->SetSharedMesh(Terrain());
    Engine::Physics::SyncTransforms();
    std::uniform_real_distribution<float> tilt(-0.6f, 0.6f);
    for (int i = 0; i < kCasts; ++i) {
      const Vector3 from(spot(random), 20, spot(random));
      // Rays start at height 20, over terrain that stays within -1 to 1, and lean at most 0.6
      // sideways per unit down along each axis. One that starts near the edge can leave the area
      // and hit nothing.
      rays.emplace_back(from, Vector3(tilt(random), -1, tilt(random)));
    }
  }
  // A member, so it exists before the constructor body creates the scene's objects.
  Engine::TestEngine engine;
  std::vector<Engine::Ray> rays;
};

void BM_RaycastNearestHit(benchmark::State& state) {
  Town town;
  int hits = 0;
  for (auto _ : state) {
    for (const Engine::Ray& ray : town.rays) {
      Engine::RaycastHit hit;
      hits += Engine::Physics::Raycast(ray, hit) ? 1 : 0;
    }
  }
  benchmark::DoNotOptimize(hits);
  // The rate is casts over time and kInvert turns it round: a batch of 20 ms shows as 2 us per
  // cast.
  state.counters["per_cast"] =
      benchmark::Counter(kCasts, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RaycastNearestHit)->Unit(benchmark::kMillisecond);

void BM_RaycastAllHits(benchmark::State& state) {
  Town town;
  std::size_t hits = 0;
  for (auto _ : state)
    for (const Engine::Ray& ray : town.rays) hits += Engine::Physics::RaycastAll(ray).size();
  benchmark::DoNotOptimize(hits);
  state.counters["per_cast"] =
      benchmark::Counter(kCasts, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RaycastAllHits)->Unit(benchmark::kMillisecond);

void BM_CharacterMovesPerFrame(benchmark::State& state) {
  Engine::TestEngine engine(1.0 / 60);
  Box({0, -0.5f, 0}, {kArea, 1, kArea}, 0);
  std::mt19937 random(11);
  // The margin of 5 keeps obstacles clear of the floor's edge: the widest, 3 x 3, reaches about
  // 2.1 from its middle when turned 45 degrees.
  std::uniform_real_distribution<float> spot(-kArea / 2 + 5, kArea / 2 - 5), size(0.5f, 3), yaw(0, 360);
  for (int i = 0; i < 200; ++i) Box({spot(random), 0.5f, spot(random)}, {size(random), 1, size(random)}, yaw(random));
  std::vector<Engine::CharacterController*> walkers;
  for (int i = 0; i < kMoves; ++i) {
    auto* go = Engine::GameObject::Create("walker");
    // Walkers start on a grid 40 wide, 4.5 apart in x and 7 in z: number 41 starts at x = -85.5, z
    // = -83.
    go->transform()->SetPosition({(i % 40) * 4.5f - 90, 0.2f, (i / 40) * 7.0f - 90});
    auto* capsule = go->AddComponent<Engine::CharacterController>();
    capsule->SetCenter({0, 1, 0});
    walkers.push_back(capsule);
  }
  Engine::Physics::SyncTransforms();
  const float dt = 1.0f / 60;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < kMoves; ++i) {
      // Headings differ by walker and turn 0.01 radians a frame, so an unhindered walker circles
      // with a radius of about 6.7 (0.067 a frame / 0.01). The steady -0.2 in y presses it down on
      // each move.
      const float heading = frame * 0.01f + i;
      const Vector3 walk(std::cos(heading) * 4 * dt, -0.2f, std::sin(heading) * 4 * dt);
      walkers[i]->Move(walk);
    }
  }
  state.counters["per_move"] =
      benchmark::Counter(kMoves, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CharacterMovesPerFrame)->Unit(benchmark::kMillisecond);

}  // namespace
