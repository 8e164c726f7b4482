// The null device's frame: 1,000 sources playing looping clips, advanced by one frame.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"

namespace {

void BM_ThousandPlayingSources(benchmark::State& state) {
  Engine::TestEngine engine;
  auto clip = Engine::AudioClip::Create("loop", 48000, 2, 48000);
  // Looping keeps the sources playing however many iterations run: the clip is 48,000 samples at
  // 48 kHz, so without it they would reach its end after one second of engine time.
  for (int i = 0; i < 1000; ++i) {
    auto* source = Engine::GameObject::Create("Speaker")->AddComponent<Engine::AudioSource>();
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
  }
  // The first frame after Play runs here, outside the timing.
  engine.Frames(1);
  for (auto _ : state) Engine::Tick();
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandPlayingSources)->Unit(benchmark::kMicrosecond);

}  // namespace
