// The edit gizmo in a steady frame of mode All (move, rotate and, in Local space, scale handles):
// its late step rebuilds the five handle buffers around the pivot, its update picks the handle
// under the pointer, and after the edit camera has rendered it draws its batches into the
// recording sink. The goal is no heap allocation once the buffers have grown, and under 20 µs.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRecorder.h"
#include "plimora/editing/EditGizmo.h"

namespace {

using namespace Engine;
using Plimora::EditGizmo;
using Plimora::TransformSpace;
using Plimora::TransformType;

struct GizmoScene {
  TestEngine engine{1.0 / 60};
  Camera* camera = nullptr;
  EditGizmo* gizmo = nullptr;

  explicit GizmoScene(TransformSpace space) {
    GameObject* rig = GameObject::Create("EditCamera");
    rig->SetTag("MainCamera");
    rig->transform()->SetPositionAndRotation({0, 10, -10}, Quaternion::Euler(45, 0, 0));
    camera = rig->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetClearFlags(CameraClearFlags::Depth);  // times the gizmo, not the clear of the screen
    gizmo = rig->AddComponent<EditGizmo>();
    gizmo->transformType = TransformType::All;
    gizmo->space = space;
    GameObject* chair = GameObject::Create("Chair");
    chair->transform()->SetPosition({1, 0, 1});
    gizmo->SetTarget(chair);
    // The pointer near, not on, the handles: every test of the search runs.
    const Vector3 screen = camera->WorldToScreenPoint({4, 0, 4});
    InputDriver::MoveMouse({screen.x, screen.y});
    engine.Frames(3);  // buffers and the recorder's storage grow to the frame's size
  }

  void Report(benchmark::State& state, long long allocated) const {
    if (GLRecorder::Instance().batches().empty()) state.SkipWithError("the gizmo drew nothing");
    state.counters["batches"] = static_cast<double>(GLRecorder::Instance().batches().size());
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    state.counters["allocs_total"] = static_cast<double>(allocated);
  }
};

// The gizmo's own work of a frame: pick, rebuild, draw.
void BM_EditGizmoAllFrame(benchmark::State& state) {
  GizmoScene scene(static_cast<TransformSpace>(state.range(0)));
  const long long before = Bench::allocations.load();
  for (auto _ : state) {
    GLRecorder::Instance().Clear();
    scene.gizmo->SetNearAxis();
    scene.gizmo->SetAxisInfo();
    scene.gizmo->SetLines();
    scene.gizmo->DrawHandles();
  }
  scene.Report(state, Bench::allocations.load() - before);
}
BENCHMARK(BM_EditGizmoAllFrame)->Arg(0)->Arg(1)->ArgName("local")->Unit(benchmark::kMicrosecond);

// Each part alone, in Local space: 0 picking, 1 rebuilding, 2 drawing.
void BM_EditGizmoAllPart(benchmark::State& state) {
  GizmoScene scene(TransformSpace::Local);
  EditGizmo& gizmo = *scene.gizmo;
  const long long before = Bench::allocations.load();
  for (auto _ : state) {
    if (state.range(0) == 0) gizmo.SetNearAxis();
    if (state.range(0) == 1) gizmo.SetLines();
    if (state.range(0) == 2) {
      GLRecorder::Instance().Clear();
      gizmo.DrawHandles();
    }
  }
  scene.Report(state, Bench::allocations.load() - before);
}
BENCHMARK(BM_EditGizmoAllPart)->Arg(0)->Arg(1)->Arg(2)->ArgName("part")->Unit(benchmark::kMicrosecond);

// The whole frame loop around it: time, input, the camera's render and the end-of-frame pivot check.
void BM_EditGizmoAllEngineFrame(benchmark::State& state) {
  GizmoScene scene(static_cast<TransformSpace>(state.range(0)));
  const long long before = Bench::allocations.load();
  for (auto _ : state) Tick();
  scene.Report(state, Bench::allocations.load() - before);
}
BENCHMARK(BM_EditGizmoAllEngineFrame)->Arg(0)->Arg(1)->ArgName("local")->Unit(benchmark::kMicrosecond);

}  // namespace
