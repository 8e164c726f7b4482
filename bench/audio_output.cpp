// The sound device's side of a window run, at 48 kHz stereo in 10 ms blocks (480 frames):
// - the callback's work alone, a block copied out of the ring the frames fill, with the heap
//   allocations made while it runs counted (the goal: none) and the worst block's time;
// - the real device (SDL's disk driver writing to /dev/null at a real device's pace) playing a
//   frame loop's mix of 8 looping sources for two seconds: the callback's worst block time as the
//   device measured it, and the blocks it had to fill with silence.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/window/AudioOutput.h"
#include "engine/window/AudioRing.h"

namespace {

constexpr std::size_t kBlock = Engine::AudioOutput::kBlockFrames * 2;

void BM_CallbackBlockFromRing(benchmark::State& state) {
  Engine::AudioRing ring(48000 / 4 * 2);
  std::vector<float> frame(800 * 2, 0.25f), out(kBlock);  // a 60 Hz frame's mix
  long long allocations = 0;
  double worst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (ring.waiting() < kBlock) ring.Write(frame.data(), frame.size());
    state.ResumeTiming();
    const long long before = Bench::allocations.load();
    const auto start = std::chrono::steady_clock::now();
    ring.Read(out.data(), out.size());
    worst = std::max(worst, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    allocations += Bench::allocations.load() - before;
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["worst_us"] = worst;
}
BENCHMARK(BM_CallbackBlockFromRing)->Unit(benchmark::kNanosecond);

void BM_DiskDeviceTwoSeconds(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  for (auto _ : state) {
    Engine::TestEngine engine(1.0 / 60);
    auto clip = Engine::AudioClip::Create("loop", 48000, 2, 48000);
    std::vector<float> tone(96000);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.1f * std::sin(static_cast<float>(i) * 0.02f);
    clip->SetData(tone, 0);
    for (int i = 0; i < 8; ++i) {
      auto* source = Engine::GameObject::Create("Speaker")->AddComponent<Engine::AudioSource>();
      source->SetClip(clip);
      source->SetLoop(true);
      source->Play();
    }
    std::string why;
    if (!Engine::AudioOutput::Open(why)) return state.SkipWithError(why.c_str());
    // Frames as a 60 Hz loop makes them, a little ahead of what the device has played.
    std::int64_t made = 0;
    while (Engine::AudioOutput::blocks() < 200) {
      if (made < Engine::AudioOutput::blocks() * 480 + 4800) {
        engine.Frames(1);
        made += 800;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    state.counters["worst_block_us"] = static_cast<double>(Engine::AudioOutput::worstBlockNanoseconds()) / 1000.0;
    state.counters["starved_blocks"] = static_cast<double>(Engine::AudioOutput::starvedBlocks());
    Engine::AudioOutput::Close();
  }
}
BENCHMARK(BM_DiskDeviceTwoSeconds)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
