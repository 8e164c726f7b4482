// The shorts booth's recording step: one capture of the 720 x 1280 preview rectangle plus its commit to
// the HEVC recorder (goal: within 33 ms, so a 30 fps pass records in real time), beside its anchor,
// the read-back of the whole screen alone.
#include "bench/CaptureCommitBench.h"
#include "plimora/media/TivraShortsMainUI.h"

namespace {

void BM_TivraScreenReadBack(benchmark::State& state) { CaptureCommitBench::ReadBackScreen(state); }
BENCHMARK(BM_TivraScreenReadBack)->Unit(benchmark::kMillisecond);

void BM_TivraCaptureAndCommitHevc(benchmark::State& state) {
  Plimora::TivraShortsMainUI* main = nullptr;
  CaptureCommitBench::CaptureAndCommit(
      state, Engine::VideoCodec::HEVC, [&main](Engine::RectTransform&) { return main->GetTexture(); },
      [&main](Engine::GameObject& preview) { main = preview.AddComponent<Plimora::TivraShortsMainUI>(); });
}
BENCHMARK(BM_TivraCaptureAndCommitHevc)->Unit(benchmark::kMillisecond);

}  // namespace
