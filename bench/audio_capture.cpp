// The null device mixing for a capture: 32 playing sources (looping clips at two rates, some
// pitched), one 10 ms frame each iteration, the listener's mix captured and taken.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"

namespace {

void BM_Capture32PlayingSources(benchmark::State& state) {
  Engine::TestEngine engine(0.01);
  std::vector<std::shared_ptr<Engine::AudioClip>> clips;
  for (int rate : {48000, 44100}) {
    auto clip = Engine::AudioClip::Create("loop", rate, 2, rate);
    std::vector<float> tone(std::size_t(rate) * 2);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.1f * float(std::sin(double(i) * 0.01));
    clip->SetData(tone, 0);
    clips.push_back(clip);
  }
  for (int i = 0; i < 32; ++i) {
    auto* source = Engine::GameObject::Create("Speaker")->AddComponent<Engine::AudioSource>();
    source->SetClip(clips[i % 2]);
    source->SetLoop(true);
    source->SetVolume(0.5f);
    if (i % 4 == 0) source->SetPitch(1.25f);
    source->Play();
  }
  Engine::AudioCapture mix;
  engine.Frames(1);
  for (auto _ : state) {
    Engine::Tick();
    benchmark::DoNotOptimize(mix.Take());
  }
}
BENCHMARK(BM_Capture32PlayingSources)->Unit(benchmark::kMicrosecond);

}  // namespace
