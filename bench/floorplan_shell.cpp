// Building a twin-home shell: TileAssembly::AssembleTiles of a generated plain 30 m x 20 m plan with
// 80 walls of 2.5 m in ten rooms and 20 doorways (doors, sliding doors, windows, glass), one thread:
// the vector file read, then one object per metre of wall and per square metre of floor with its
// margin, all in one call. per_tile is the build's time over its wall tiles, floor tiles and doorway
// pieces.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Transform.h"
#include "plimora/floorplan/ShellTestSetup.h"
#include "plimora/floorplan/TestPlan.h"
#include "plimora/floorplan/TileAssembly.h"
#include "plimora/space/GroupStructure.h"
#include "plimora/space/SpaceLayerStructure.h"
#include "plimora/space/WholeFile.h"

namespace {

using Plimora::TestPlan;

// Walls of 2.5 m from (x0, z0) along (dx, dz), `count` of them.
void Run(TestPlan& plan, int& wall, float x0, float z0, float dx, float dz, int count) {
  for (int i = 0; i < count; ++i) {
    const float x = x0 + dx * 250 * static_cast<float>(i);
    const float z = z0 + dz * 250 * static_cast<float>(i);
    plan.Wall("w" + std::to_string(wall), "room" + std::to_string(wall / 8), {x, z}, {x + dx * 250, z + dz * 250},
              wall < 40 ? "#646464" : "#a0a0a0");
    ++wall;
  }
}

std::string Generated() {
  TestPlan plan(100);
  int wall = 0;
  Run(plan, wall, -100, 100, -1, 0, 12);  // the outer walls: 40
  Run(plan, wall, -3100, 100, 0, 1, 8);
  Run(plan, wall, -3100, 2100, 1, 0, 12);
  Run(plan, wall, -100, 2100, 0, -1, 8);
  for (float x : {-700.0f, -1300.0f, -1900.0f, -2500.0f}) Run(plan, wall, x, 100, 0, 1, 8);  // 32 inside
  Run(plan, wall, -100, 1100, -1, 0, 8);
  const char* codes[] = {"#ff3c80", "#643c80", "#0a3c80", "#333333", "#969696"};
  for (int d = 0; d < 20; ++d)
    plan.Door("d" + std::to_string(d), codes[d % 5], {-300.0f - 140 * static_cast<float>(d), 100}, {-1, 0}, 1.2f, 3,
              d == 0);
  return plan.Text();
}

struct Fixture {
  Engine::TestEngine engine;
  std::filesystem::path file;
  Plimora::TileAssembly* shell = nullptr;
  Engine::GameObject* home = nullptr;

  Fixture() {
    Engine::Debug::SetConsoleEnabled(false);
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "floorplan_shell_bench";
    std::filesystem::create_directories(root);
    Engine::Application::SetPersistentDataPath(root);
    file = root / "plan.svg";
    if (!ZARARezaz::WholeFile::Write(file, Generated()).ok()) std::abort();
    Plimora::ShellTestSetup::RegisterTemplates();
    if (!Plimora::ShellTestSetup::ServeShippedBundles(PLIMORA_DEFAULT_BUNDLES).ok()) std::abort();
    home = Engine::GameObject::Create("Home");
    shell = Engine::GameObject::Create("HomeManager")->AddComponent<Plimora::TileAssembly>();
    shell->LoadParent = home;
  }
  void Build() const {
    if (!shell->AssembleTiles(file, "StyleSet/01/", std::nullopt).ok()) std::abort();
  }
  void Clear() const {
    while (home->transform()->childCount() > 0) Engine::DestroyImmediate(home->transform()->GetChild(0)->gameObject());
  }
  // Wall tiles, floor tiles and doorway pieces of the built shell.
  int Tiles() const {
    int tiles = 0;
    for (auto* group : home->GetComponentsInChildren<ZARARezaz::GroupStructure>())
      tiles += static_cast<int>(group->Geometries.size());
    for (auto* layer : home->GetComponentsInChildren<ZARARezaz::SpaceLayerStructure>())
      tiles += static_cast<int>(layer->States.size());
    return tiles;
  }
};

void BM_AssembleTiles(benchmark::State& state) {
  static Fixture f;
  f.Build();
  const int tiles = f.Tiles();
  f.Clear();
  for (auto _ : state) {
    f.Build();
    state.PauseTiming();
    f.Clear();
    state.ResumeTiming();
  }
  state.counters["tiles"] = tiles;
  state.counters["per_tile"] =
      benchmark::Counter(tiles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AssembleTiles)->Unit(benchmark::kMillisecond);

}  // namespace
