// The town save text of a town of 1,000 placed props and 20 default objects: building it from the
// editor's objects, and reading it back into records (the document read of every town visit,
// without making any prop). One thread.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/editing/MiboTownData.h"
#include "plimora/editing/MiboTownEditor.h"

namespace {

using Engine::Vector3;

// Makes one editor holding synthetic props and default objects, then times three jobs on it:
// writing the save text, reading that text into records, and parsing it as bare JSON. The three
// benchmarks share a single fixture, built before any timing starts. Both reading benchmarks take
// the text the fixture saved, so their times compare over identical bytes.
constexpr int kPlaced = 1000;
constexpr int kDefaults = 20;

// Lays objects on a grid of 40 columns with a spacing of 10, turning each by a multiple of 45
// degrees. For i = 1019 the column is 19 and the row 25, so it stands at (190.25, 0, 250), and
// 1019 % 8 = 3 turns it 135 degrees.
Plimora::EditableObject* Prop(const std::string& name, int i) {
  Engine::GameObject* root = Engine::GameObject::Create(name);
  root->transform()->SetPosition({10.0f * static_cast<float>(i % 40) + 0.25f, 0, 10.0f * static_cast<float>(i / 40)});
  root->transform()->SetRotation(Engine::Quaternion::Euler(0, 45.0f * static_cast<float>(i % 8), 0));
  root->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
  Engine::GameObject::Create(Plimora::EditableObject::kEditColliderName, root->transform())
      ->AddComponent<Engine::BoxCollider>();
  auto* prop = root->AddComponent<Plimora::EditableObject>();
  prop->_data = std::make_shared<Plimora::FurnitureItem>();
  return prop;
}

struct Fixture {
  // Declared first, so it is constructed before the constructor body creates any object.
  Engine::TestEngine engine;
  Plimora::MiboTownEditor* editor = nullptr;
  std::string text;

  Fixture() {
    Engine::Debug::SetConsoleEnabled(false);
    editor = Engine::GameObject::Create("MiboTownEditor")->AddComponent<Plimora::MiboTownEditor>();
    auto asset = std::make_shared<Plimora::CreatorAssetInfo>();
    asset->assetGroupCode = "2503";
    asset->assetTypeCode = "2803";
    asset->assetSeqNo = "1200";
    asset->assetVersionNo = "3";
    asset->textureDownloadURL = "https://cdn.example/textures/1200_3.png";
    for (int i = 0; i < kPlaced; ++i) {
      Plimora::EditableObject* prop = Prop("Props/Bench", i);
      prop->PropData().Type = 2803;
      prop->PropData().IsSolid = true;
      prop->PropData().BlueprintPath = "Basic/2803_Props/Bench" + std::to_string(i % 12);
      // A quarter of the props, 250, carry the asset record. As 4 divides 12, they are the ones
      // whose path ends in Bench0, Bench4 or Bench8.
      if (i % 4 == 0) prop->PropData().CreatorAssetInfo = asset;
      prop->SetPlacedId(i);
      editor->EditableObjects().emplace_back(prop);
    }
    // Indices go on from kPlaced, so the first building takes column 0 of row 25, just past the
    // last prop at column 39 of row 24. Each building goes into both of the editor's lists.
    for (int i = 0; i < kDefaults; ++i) {
      Plimora::EditableObject* building = Prop("Building" + std::to_string(i), kPlaced + i);
      editor->_defaultObjects.emplace_back(building);
      editor->EditableObjects().emplace_back(building);
    }
    text = *editor->GetSaveData().SaveData;
    // Stops the process if the text cannot be read back, so the read benchmark never times a
    // failing parse.
    if (!Plimora::MiboTownData::Parse(text)) std::abort();
  }
};

// The first benchmark to run pays for the build. Callers must fetch the fixture ahead of their
// timing loop to keep that cost out.
Fixture& Town() {
  static Fixture fixture;
  return fixture;
}

void BM_GetSaveData(benchmark::State& state) {
  Fixture& town = Town();
  std::size_t bytes = 0;
  for (auto _ : state) {
    Plimora::Network::MiboTownServerData data = town.editor->GetSaveData();
    // Summed over the passes because the benchmark library expects the total for the run, not the
    // size of one text.
    bytes += data.SaveData->size();
    benchmark::DoNotOptimize(data);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_GetSaveData)->Unit(benchmark::kMillisecond);

void BM_ReadTownDocument(benchmark::State& state) {
  Fixture& town = Town();
  for (auto _ : state) {
    auto read = Plimora::MiboTownData::Parse(town.text);
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * town.text.size()));
}
BENCHMARK(BM_ReadTownDocument)->Unit(benchmark::kMillisecond);

// The anchor: a plain parse of the same text into a generic tree, with no records made.
void BM_ParseTextAnchor(benchmark::State& state) {
  Fixture& town = Town();
  for (auto _ : state) {
    nlohmann::json tree = nlohmann::json::parse(town.text);
    benchmark::DoNotOptimize(tree);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * town.text.size()));
}
BENCHMARK(BM_ParseTextAnchor)->Unit(benchmark::kMillisecond);

}  // namespace
