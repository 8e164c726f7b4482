// The photo studio's recording step: one capture of a 720 x 1280 frame rectangle plus its commit to
// the MP4 recorder (goal: within 33 ms, so a 30 fps clip records in real time), beside its anchor,
// the read-back of the whole screen alone.
#include "bench/CaptureCommitBench.h"
#include "plimora/photo/MiboPhotoUtility.h"

namespace {

void BM_PhotoScreenReadBack(benchmark::State& state) { CaptureCommitBench::ReadBackScreen(state); }
BENCHMARK(BM_PhotoScreenReadBack)->Unit(benchmark::kMillisecond);

void BM_PhotoCaptureAndCommit(benchmark::State& state) {
  CaptureCommitBench::CaptureAndCommit(state, Engine::VideoCodec::H264, [](Engine::RectTransform& frame) {
    return Plimora::MiboPhotoUtility::GetTexture(frame);
  });
}
BENCHMARK(BM_PhotoCaptureAndCommit)->Unit(benchmark::kMillisecond);

}  // namespace
