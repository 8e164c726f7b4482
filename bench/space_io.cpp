// Loading and saving a home: UtilIO::Load and UtilIO::Save of a generated plain space of 10,000
// textured-less quads (100 walls of 100 tiles) and 5,000 states (texts, lines, markers, paths and
// empty parents, 1,000 of each), one thread; and the JSON parts alone (reading the text into
// records, writing records into text), which give the share of the load and save spent in JSON.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/space/SceneFile.h"
#include "plimora/space/SpaceBlueprints.h"
#include "plimora/space/UtilIO.h"
#include "plimora/space/XRSpace.h"

namespace {

using namespace ZARARezaz;

constexpr int kWalls = 100;
constexpr int kTiles = 100;
constexpr int kStates = 5000;
// Quads and states only: 100 * 100 + 5,000 = 15,000. The wall groups and the containers above them
// are not counted in the per-object figures.
constexpr int kObjects = kWalls * kTiles + kStates;

std::shared_ptr<Transform> At(float x, float y) {
  return std::make_shared<Transform>(Engine::Vector3(x, y, 0), Engine::Quaternion::identity(), Engine::Vector3::one());
}

// One wall is a column of quads one unit high set 0.5 apart, so neighbouring tiles overlap by
// half: tile 3 is centred at y 1.5 and spans 1 to 2.
std::shared_ptr<Group> Wall(int w) {
  auto group = std::make_shared<Group>();
  group->name = "Wall" + std::to_string(w);
  group->transform = At(static_cast<float>(w), 0);
  group->active = true;
  for (int t = 0; t < kTiles; ++t) {
    auto quad = std::make_shared<Quad>("Tile" + std::to_string(t));
    quad->transform = At(0, static_cast<float>(t) * 0.5f);
    quad->v = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
    quad->vn.assign(4, Engine::Vector3(0, 0, -1));
    // Same corner order as the vertices above: lower left, lower right, upper left, upper right.
    // Reordering one list without the other would turn or mirror the texture.
    quad->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    quad->useMeshCollider = true;
    quad->useMeshRenderer = true;
    // Each tile gets a material record of its own, though the path is the same for all of them, so
    // no quad shares one by pointer.
    quad->material = std::make_shared<Material>();
    quad->material->mainTexturePath = "wall.png";
    group->geometries.push_back(quad);
  }
  return group;
}

// The remainder by 5 picks the kind, which spreads the 5,000 states evenly, and the index also
// gives the place in a grid 50 wide. State 123 has remainder 3, so it is a Transition, at x 123 %
// 50 = 23 and y 123 / 50 = 2.
std::shared_ptr<State> StateOf(int i) {
  const std::string name = "State" + std::to_string(i);
  std::shared_ptr<State> state;
  switch (i % 5) {
    case 0: {
      auto text = std::make_shared<Text>(name);
      text->text = "label " + std::to_string(i);
      state = text;
      break;
    }
    case 1: {
      auto lines = std::make_shared<Lines>(name);
      lines->LineVertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
      state = lines;
      break;
    }
    case 2: state = std::make_shared<CellSpacePoint>(name); break;
    case 3: state = std::make_shared<Transition>(name); break;
    default: state = std::make_shared<ParentTransform>(name); break;
  }
  // Integer division is meant here: the row rises by one after each 50 states. The default case
  // above leaves no index without a state, so the pointer is set by now.
  state->transform = At(static_cast<float>(i % 50), static_cast<float>(i / 50));
  return state;
}

XRSpace Generated() {
  XRSpace space("Bench");
  space.transform = At(0, 0);
  auto cell = std::make_shared<CellSpace>();
  cell->name = "Floor";
  for (int w = 0; w < kWalls; ++w) cell->groups.push_back(Wall(w));
  space.primal = std::make_shared<PrimalSpace>();
  space.primal->name = "PrimalSpace";
  space.primal->cellSpaces = {cell};
  auto layer = std::make_shared<SpaceLayer>();
  layer->name = "Layer";
  for (int i = 0; i < kStates; ++i) layer->states.push_back(StateOf(i));
  space.multi = std::make_shared<MultiLayeredSpace>();
  space.multi->name = "MultiLayeredSpace";
  space.multi->active = true;
  space.multi->spaceLayers = {layer};
  return space;
}

// The engine, the data folder and the scene file, made once.
struct Fixture {
  // Declared first, so the engine is up before the constructor body uses it and is torn down after
  // the other members.
  Engine::TestEngine engine;
  std::filesystem::path dir;
  std::string text;

  Fixture() {
    Engine::Debug::SetConsoleEnabled(false);
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "space_io_bench";
    std::filesystem::create_directories(root / "home");
    Engine::Application::SetPersistentDataPath(root);
    dir = root / "home";
    SpaceBlueprints::Register();
    // The same text is kept in memory and written to disk, so the JSON benchmarks and the full
    // load work on the same scene.
    text = SceneFile::ToJson(Generated());
    Engine::TestTempFolder::Write(dir / "XRSpace.json", text);
  }
  // Makes a fresh parent and loads the scene file under it. The caller must destroy the returned
  // parent. A failed load ends the process, so no figure is ever taken from an empty scene.
  Engine::GameObject* Load() const {
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    auto context = std::make_shared<LoadContext>(dir.string(), "", "XRSpace.json", parent, LoadType::VR, std::nullopt,
                                                 nullptr, nullptr, nullptr);
    if (!UtilIO::Load(context)) std::abort();
    return parent;
  }
};

Fixture& Shared() {
  // Built on the first call, by whichever benchmark runs first. The benchmarks call this ahead of
  // their loops, which keeps the set-up out of the timings.
  static Fixture fixture;
  return fixture;
}

void SetObjectCounters(benchmark::State& state) {
  state.counters["objects"] = kObjects;
  // The two flags together give seconds per object: an iteration of 30 ms over 15,000 objects
  // shows as 2 microseconds.
  state.counters["per_object"] =
      benchmark::Counter(kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_UtilIOLoad(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    Engine::GameObject* parent = f.Load();
    // Tearing the scene down is left out of the load time, yet done before the next load so that
    // scenes do not pile up.
    state.PauseTiming();
    Engine::DestroyImmediate(parent);
    state.ResumeTiming();
  }
  SetObjectCounters(state);
}

void BM_UtilIOSave(benchmark::State& state) {
  Fixture& f = Shared();
  Engine::GameObject* parent = f.Load();
  // The parent was created empty, so its first child is what the load put there. The context
  // points into that scene, which therefore has to outlive the loop.
  SaveContext context(f.dir.string(), parent->transform()->GetChild(0)->gameObject(), std::nullopt, nullptr);
  for (auto _ : state) benchmark::DoNotOptimize(UtilIO::Save(context, "Saved"));
  Engine::DestroyImmediate(parent);
  SetObjectCounters(state);
}

void BM_SceneFileFromJson(benchmark::State& state) {
  Fixture& f = Shared();
  // The result is a temporary, so freeing the records is part of the measured time.
  for (auto _ : state) benchmark::DoNotOptimize(SceneFile::FromJson(f.text));
  SetObjectCounters(state);
}

void BM_SceneFileToJson(benchmark::State& state) {
  Fixture& f = Shared();
  // Parsed once ahead of the loop, which then times writing alone.
  const XRSpace space = *SceneFile::FromJson(f.text);
  for (auto _ : state) benchmark::DoNotOptimize(SceneFile::ToJson(space));
  SetObjectCounters(state);
}

// Runs for at least two seconds of measured time; the paused teardown does not count towards it.
BENCHMARK(BM_UtilIOLoad)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_UtilIOSave)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SceneFileFromJson)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SceneFileToJson)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
