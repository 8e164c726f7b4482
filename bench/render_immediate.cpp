// Immediate drawing in a steady frame: one camera renders and its post-render listener draws
// 1,000 quads in ten one-colour batches with a material pass (an edit gizmo's handles, many times
// over), through the whole frame loop. The goal is no heap allocation once the recorder's storage
// has grown: this binary replaces the global operator new to count every allocation, engine
// objects' slabs included.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/GLRecorder.h"
#include "engine/render/Material.h"

namespace {

using namespace Engine;

constexpr int kQuads = 1000;
constexpr int kBatches = 10;

// One edit camera whose post-render listener draws the frame's quads.
struct GizmoScene {
  TestEngine engine{1.0 / 60};
  std::shared_ptr<Material> lines = std::make_shared<Material>(Shader::Find("Unlit/Color"));
  Camera* camera = GameObject::Create("EditCamera")->AddComponent<Camera>();

  GizmoScene() {
    camera->SetClearFlags(CameraClearFlags::Depth);  // times the drawing, not the clear of the screen's pixels
    Camera::onPostRender().Add([this](Camera* cam) {
      if (cam == camera) Draw();
    });
    engine.Frames(3);  // the recorder's storage grows to the frame's size
  }

  void Draw() {
    lines->SetPass(0);
    for (int b = 0; b < kBatches; ++b) {
      GL::Begin(GL::QUADS);
      GL::Color(Color(b / 10.0f, 1, 0, 1));
      for (int q = b * (kQuads / kBatches); q < (b + 1) * (kQuads / kBatches); ++q) {
        const float x = static_cast<float>(q);
        GL::Vertex3(x, 0, 0);
        GL::Vertex3(x, 1, 0);
        GL::Vertex3(x + 1, 1, 0);
        GL::Vertex3(x + 1, 0, 0);
      }
      GL::End();
    }
  }

  void Report(benchmark::State& state, long long allocated) const {
    const GLRecorder& recorder = GLRecorder::Instance();
    if (recorder.batches().size() != kBatches || recorder.batches().back().vertexCount != 4 * kQuads / kBatches)
      state.SkipWithError("the frame did not draw what it should");
    state.counters["quads"] = kQuads;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    state.counters["allocs_total"] = static_cast<double>(allocated);
  }
};

// The whole frame loop: time, hooks, the camera's render and the drawing.
void BM_ImmediateSteadyFrame(benchmark::State& state) {
  GizmoScene scene;
  const long long before = Bench::allocations.load();
  for (auto _ : state) Tick();
  scene.Report(state, Bench::allocations.load() - before);
}
BENCHMARK(BM_ImmediateSteadyFrame)->Unit(benchmark::kMicrosecond);

// Only what immediate drawing adds to a frame: the recorder's clear, the camera's render and the
// listener's drawing.
void BM_ImmediateRenderAndDraw(benchmark::State& state) {
  GizmoScene scene;
  const long long before = Bench::allocations.load();
  for (auto _ : state) {
    GLRecorder::Instance().Clear();
    scene.camera->Render();
  }
  scene.Report(state, Bench::allocations.load() - before);
}
BENCHMARK(BM_ImmediateRenderAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
