// The lip look-up the shorts booth makes every rendered frame while the performer's video plays: the
// first frame after the video's time in a 10,000-frame lip file (about five and a half minutes at
// 30 frames a second), and its weight put on the mouth's five vowel shapes. The anchor is the same
// look-up read front to back in file order, as a file whose frames do not ascend is read.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "plimora/media/TivraShortLip.h"
#include "plimora/media/TivraShortLipController.h"

namespace {

using Plimora::AudioLipData;
using Plimora::TivraShortLipController;

constexpr int kFrames = 10000;
constexpr float kStep = 1.0f / 30;

AudioLipData Track(bool indexed) {
  AudioLipData lip;
  for (int i = 0; i < kFrames; ++i) lip.frames.push_back({(i + 1) * kStep, {static_cast<float>(i % 100), 0.5f}});
  if (indexed) lip.Index();
  return lip;
}

// The video's time walks through the whole track, a frame at a time, as playback does.
float NextTime(float& t) {
  t += kStep;
  if (t > kFrames * kStep) t = 0;
  return t;
}

void BM_LipFrameAfter(benchmark::State& state) {
  const AudioLipData lip = Track(true);
  float t = 0;
  for (auto _ : state) benchmark::DoNotOptimize(lip.FrameAfter(NextTime(t)));
}
BENCHMARK(BM_LipFrameAfter);

void BM_LipFrameAfterInFileOrder(benchmark::State& state) {
  const AudioLipData lip = Track(false);
  float t = 0;
  for (auto _ : state) benchmark::DoNotOptimize(lip.FrameAfter(NextTime(t)));
}
BENCHMARK(BM_LipFrameAfterInFileOrder);

// The whole per-frame step on a mouth with the five vowel shapes.
void BM_LipApplyOnTheMouth(benchmark::State& state) {
  Engine::TestEngine engine;
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  mesh->SetTriangles({0, 1, 2});
  for (const char* shape : TivraShortLipController::kVowelShapes)
    mesh->AddBlendShapeFrame(shape, 100, std::vector<Engine::Vector3>(3, {0, -0.1f, 0}));
  auto* mouth = Engine::GameObject::Create("Mouth")->AddComponent<Engine::SkinnedMeshRenderer>();
  mouth->SetSharedMesh(mesh);
  TivraShortLipController::InitLipBlendshapeIndex(mouth);
  const AudioLipData lip = Track(true);
  float t = 0;
  for (auto _ : state) TivraShortLipController::ApplyLipFrame(lip, NextTime(t), *mouth);
  benchmark::DoNotOptimize(mouth->GetBlendShapeWeight(0));
}
BENCHMARK(BM_LipApplyOnTheMouth);

}  // namespace
