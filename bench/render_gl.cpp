// A 1080 x 1920 frame of a 3D scene on the graphics device (llvmpipe where there is no GPU):
// 500 objects of 200 triangles each (100,000 in all) with 50 lit materials and a sun, drawn by
// a camera, beside a bare GL program making the same draw calls with the same shaders into a
// framebuffer of its own, in the same run. Each frame ends with glFinish, so both count the
// device's work. The goal: the camera's frame at most 1.5x the bare one.
#include <benchmark/benchmark.h>

#include "bench/render_scene.h"
#include "engine/render/GraphicsDevice.h"

namespace {

using namespace Engine;
using RenderScene::BareFrame;
using RenderScene::Scene;
using RenderScene::kObjects;
using RenderScene::kRings;
using RenderScene::kSegments;

void Counters(benchmark::State& state) {
  state.counters["triangles"] = kObjects * 2 * kRings * kSegments;
  state.counters["draws"] = kObjects;
}

void BM_CameraFrame(benchmark::State& state) {
  Scene scene;
  if (!GraphicsDevice::Start()) return state.SkipWithError(GraphicsDevice::failureReason().c_str());
  scene.camera->Render();  // the first frame uploads the meshes and compiles the program
  for (auto _ : state) {
    scene.camera->Render();
    glFinish();
  }
  Counters(state);
}
BENCHMARK(BM_CameraFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BareGLFrame(benchmark::State& state) {
  Scene scene;
  if (!GraphicsDevice::Start()) return state.SkipWithError(GraphicsDevice::failureReason().c_str());
  BareFrame bare(scene);
  bare.Draw();
  for (auto _ : state) bare.Draw();
  Counters(state);
}
BENCHMARK(BM_BareGLFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
