// The cost of stepping tweens: one frame over 1,000 float tweens, 1,000 transform moves and 100
// sequences of ten tweens each, against an empty frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace {

// Times Engine::Tick on an idle engine, then under three tween loads, so the idle figure can be
// subtracted to leave the cost of the tweens. Every benchmark has its own engine, so no load
// carries over into the next. The loads loop without end and therefore stay alive however many
// frames the library asks for.
void BM_EmptyFrame(benchmark::State& state) {
  Engine::TestEngine engine;
  for (auto _ : state) Engine::Tick();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_ThousandFloatTweens(benchmark::State& state) {
  Engine::TestEngine engine;
  std::vector<float> values(1000);
  // The lambdas keep references to the vector's elements, so it is sized up front and must not
  // grow while the tweens run.
  for (float& v : values)
    Engine::Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 2.0f)
        .SetEase(Engine::Ease::OutBack)
        .SetLoops(-1, Engine::LoopType::Yoyo);
  // One frame outside the timing takes the tweens' first step.
  engine.Frames(1);
  for (auto _ : state) Engine::Tick();
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandFloatTweens)->Unit(benchmark::kMicrosecond);

void BM_ThousandTransformMoves(benchmark::State& state) {
  Engine::TestEngine engine;
  for (int i = 0; i < 1000; ++i) {
    auto* t = Engine::GameObject::Create("Moved")->transform();
    Engine::Tweens::LocalMove(t, {10, 0, 0}, 2).SetLoops(-1, Engine::LoopType::Yoyo);
  }
  engine.Frames(1);
  for (auto _ : state) Engine::Tick();
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandTransformMoves)->Unit(benchmark::kMicrosecond);

void BM_HundredSequencesOfTen(benchmark::State& state) {
  Engine::TestEngine engine;
  std::vector<float> values(1000);
  for (int s = 0; s < 100; ++s) {
    Engine::Sequence seq = Engine::Sequence::Create();
    for (int i = 0; i < 10; ++i) {
      // Gives each tween a float of its own, up to index 99 * 10 + 9 = 999.
      float& v = values[s * 10 + i];
      // Appended tweens run one after another, so ten of 0.2 last 2, as long as one tween in the
      // other loads.
      seq.Append(Engine::Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.2f));
    }
    seq.SetLoops(-1, Engine::LoopType::Restart);
  }
  engine.Frames(1);
  for (auto _ : state) Engine::Tick();
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_HundredSequencesOfTen)->Unit(benchmark::kMicrosecond);

}  // namespace
