// The callback client's per-frame hand-over: 64 actions queued from a worker thread and drained in
// one frame; and loading an asset by path from a held bundle of 256 entries (key built from the
// path, bundle chosen by its folder, decoded asset already cached).
#include <benchmark/benchmark.h>

#include <thread>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/TestEngine.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/ResourceManager.h"

namespace {

void BM_DrainSixtyFourHandedOverActions(benchmark::State& state) {
  Engine::TestEngine engine;
  Plimora::Network::NetworkManager* client = Plimora::Network::NetworkManager::Instance();
  int ran = 0;
  for (auto _ : state) {
    std::thread worker([&] {
      for (int i = 0; i < 64; ++i) client->RunOnUiThread([&ran] { ++ran; });
    });
    worker.join();
    engine.Frames(1);
  }
  benchmark::DoNotOptimize(ran);
  state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_DrainSixtyFourHandedOverActions)->Unit(benchmark::kMicrosecond);

void BM_LoadAssetByPathFromAHeldBundle(benchmark::State& state) {
  Engine::TestEngine engine;
  Engine::BundleFile::Contents contents{"resources_default", {}, {}, {}};
  for (int i = 0; i < 256; ++i)
    contents.assets.push_back({"assets/plimoraresources/default/bundle/tables/table" + std::to_string(i) + ".txt",
                               Engine::AssetKind::Text, Engine::Bytes(64, 'x')});
  auto bundle = Engine::AssetBundle::LoadFromMemory(Engine::BundleFile::Write(contents));
  Plimora::ResourceManager::TEST_SetAssetBundle(Plimora::BundleTypes::Default, *bundle);
  const std::string path = "Tables/Table128";
  for (auto _ : state)
    benchmark::DoNotOptimize(Plimora::ResourceManager::Load<Engine::TextAsset>(path, ".txt"));
}
BENCHMARK(BM_LoadAssetByPathFromAHeldBundle);

}  // namespace
