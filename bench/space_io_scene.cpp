// Reading a town's scene file into records: a generated multi-layered space of 200 layers of 250
// states of six kinds (about 21.7 MB) and one of 20 layers (about 2.2 MB), beside the anchors read
// from the same bytes in the same run: a plain (unordered) tree of the JSON library, the fast parser's
// own DOM, and the ordered tree with the records read from it, the way scene files were read before
// they were read in place. Freeing what a read made is timed apart ("free_ms"), so a read's figure is
// the read alone and the two together are both on record.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/AllocationCounter.h"
#include "engine/json/Json.h"
#include "plimora/space/SceneFile.h"
#include "plimora/space/XRSpace.h"

namespace {

using namespace ZARARezaz;

std::shared_ptr<Transform> At(float x, float y) {
  return std::make_shared<Transform>(Engine::Vector3(x, y, 0.25f), Engine::Quaternion(0.1f, 0.2f, 0.3f, 0.9f),
                                     Engine::Vector3::one());
}

std::shared_ptr<State> StateOf(int i) {
  const std::string name =
      "Layer" + std::to_string(i / 250) + "/광장 장식 오브젝트 - 벤치와 가로등과 화분, 꽃밭 옆 입구 #" + std::to_string(i);
  std::shared_ptr<State> state;
  switch (i % 6) {
    case 0: {
      auto text = std::make_shared<Text>(name);
      text->text = "안내 문구: 오늘의 광장 행사는 저녁 일곱 시에 시작합니다 #" + std::to_string(i);
      state = text;
      break;
    }
    case 1: {
      auto image = std::make_shared<Image>(name);
      image->data = std::make_shared<ResourceData>(false, "https://cdn.example/img/" + std::to_string(i) + ".png");
      state = image;
      break;
    }
    case 2: {
      auto lines = std::make_shared<Lines>(name);
      lines->LineVertices = {{0, 0, 0},     {1.5f, 0, 0},      {1.5f, 2.25f, 0},    {0, 2.25f, 0.125f},
                             {0.75f, 3, 0}, {2.5f, 3.5f, 0.5f}, {3.25f, 1.75f, 1}, {4, 0.5f, 1.25f}};
      state = lines;
      break;
    }
    case 3: state = std::make_shared<CellSpacePoint>(name); break;
    case 4: state = std::make_shared<Transition>(name); break;
    default: state = std::make_shared<ParentTransform>(name); break;
  }
  state->transform = At(static_cast<float>(i % 50) * 0.37f, static_cast<float>(i / 50) * 1.13f);
  return state;
}

std::string Generated(int layers) {
  XRSpace space("Town");
  space.transform = At(0, 0);
  space.multi = std::make_shared<MultiLayeredSpace>();
  space.multi->name = "MultiLayeredSpace";
  space.multi->active = true;
  for (int l = 0; l < layers; ++l) {
    auto layer = std::make_shared<SpaceLayer>();
    layer->name = "Layer" + std::to_string(l);
    for (int i = 0; i < 250; ++i) layer->states.push_back(StateOf(l * 250 + i));
    space.multi->spaceLayers.push_back(layer);
  }
  return SceneFile::ToJson(space);
}

const std::string& Text(int layers) {
  static const std::string large = Generated(200);
  static const std::string small = Generated(20);
  return layers == 200 ? large : small;
}

void Bytes(benchmark::State& state, const std::string& text) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["file_bytes"] = static_cast<double>(text.size());
}

// Times read() per iteration; what it returns is freed with the timer paused, and that time and the
// heap allocations of a read and its freeing are reported per iteration.
template <class Read>
void TimeRead(benchmark::State& state, const std::string& text, Read read) {
  const long long allocations = Bench::allocations.load();
  std::chrono::steady_clock::duration freeing{};
  for (auto _ : state) {
    auto made = read();
    benchmark::DoNotOptimize(made);
    state.PauseTiming();
    const auto start = std::chrono::steady_clock::now();
    { auto gone = std::move(made); }
    freeing += std::chrono::steady_clock::now() - start;
    state.ResumeTiming();
  }
  Bytes(state, text);
  const auto perIteration = benchmark::Counter::kAvgIterations;
  state.counters["free_ms"] =
      benchmark::Counter(std::chrono::duration<double, std::milli>(freeing).count(), perIteration);
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(Bench::allocations.load() - allocations), perIteration);
}

void BM_SceneFileReadInPlace(benchmark::State& state) {
  const std::string& text = Text(static_cast<int>(state.range(0)));
  TimeRead(state, text, [&] {
    Engine::Result<XRSpace> space = SceneFile::FromJson(text);
    if (!space) state.SkipWithError(space.status().ToString().c_str());
    return space;
  });
}

void BM_SceneFileReadThroughTree(benchmark::State& state) {
  const std::string& text = Text(static_cast<int>(state.range(0)));
  TimeRead(state, text, [&] {
    Engine::Result<Engine::JsonValue> tree = Engine::Json::Parse(text);
    return Engine::Json::FromValue<XRSpace>(*tree);
  });
}

void BM_AnchorPlainTree(benchmark::State& state) {
  const std::string& text = Text(static_cast<int>(state.range(0)));
  TimeRead(state, text, [&] { return nlohmann::json::parse(text); });
}

void BM_AnchorSimdjsonDom(benchmark::State& state) {
  const std::string& text = Text(static_cast<int>(state.range(0)));
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (parser.parse(text).get(root) != simdjson::SUCCESS) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(root);
  }
  Bytes(state, text);
}

BENCHMARK(BM_SceneFileReadInPlace)->Arg(200)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneFileReadThroughTree)->Arg(200)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnchorPlainTree)->Arg(200)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnchorSimdjsonDom)->Arg(200)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
