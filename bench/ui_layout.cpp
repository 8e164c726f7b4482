// The UI's hot paths: rebuilding a 1,000-cell vertical list and a 1,000-cell grid (each rebuild
// changes the sizes, so every cell really moves), and routing the pointer over 2,000 UI elements
// (the raycast alone, and a whole tap through the frame loop against the same frames without one).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/UITestScene.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using Engine::UITestScene::MakeRect;

// A list cell: an image with a label inside, as list panels make them.
Engine::RectTransform* Cell(Engine::Transform* parent) {
  Engine::RectTransform* cell = MakeRect("Cell", parent, {100, 40});
  cell->gameObject()->AddComponent<Engine::Image>();
  cell->gameObject()->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(40);
  auto* label = MakeRect("Label", cell, {0, 0}, {}, {0, 0}, {1, 1})->gameObject()->AddComponent<Engine::Text>();
  label->SetText("cell");
  return cell;
}

void BM_VerticalLayoutRebuild1000(benchmark::State& state) {
  Engine::TestEngine engine;
  Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1080, 1920);
  Engine::RectTransform* list = MakeRect("List", canvas->transform(), {300, 1000});
  auto* group = list->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  group->SetSpacing(4);
  group->SetChildForceExpandHeight(false);
  for (int i = 0; i < 1000; ++i) Cell(list);
  float width = 300;
  for (auto _ : state) {
    width = width == 300 ? 301 : 300;
    list->SetSizeDelta({width, 1000});
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_VerticalLayoutRebuild1000)->Unit(benchmark::kMicrosecond);

void BM_GridLayoutRebuild1000(benchmark::State& state) {
  Engine::TestEngine engine;
  Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1080, 1920);
  Engine::RectTransform* box = MakeRect("Grid", canvas->transform(), {1000, 1000});
  auto* grid = box->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(4);
  grid->SetSpacing({10, 10});
  for (int i = 0; i < 1000; ++i) Cell(box);
  float size = 200;
  for (auto _ : state) {
    size = size == 200 ? 201 : 200;
    grid->SetCellSize({size, size});
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_GridLayoutRebuild1000)->Unit(benchmark::kMicrosecond);

// 40 panels of 50 buttons (image + label, the label not a raycast target): 2,000 raycast targets.
void BuildScreen(Engine::Canvas* canvas) {
  for (int p = 0; p < 40; ++p) {
    Engine::RectTransform* panel = MakeRect("Panel", canvas->transform(), {1000, 1800});
    for (int i = 0; i < 50; ++i) {
      Engine::RectTransform* cell = Cell(panel);
      cell->SetAnchoredPosition({static_cast<float>((i % 5) * 200 - 400), static_cast<float>((i / 5) * 150 - 700)});
      cell->gameObject()->AddComponent<Engine::Button>();
      cell->GetComponentInChildren<Engine::Text>()->SetRaycastTarget(false);
    }
  }
}

void BM_UIRaycast2000(benchmark::State& state) {
  Engine::TestEngine engine;
  Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1080, 1920);
  BuildScreen(canvas);
  std::vector<Engine::RaycastResult> hits;
  for (auto _ : state) {
    Engine::UIRaycaster::RaycastAll({540, 960}, hits);
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(BM_UIRaycast2000)->Unit(benchmark::kMicrosecond);

// Two frames carrying a tap (press, then release and click) over the 2,000 elements.
void BM_PointerTapFrames2000(benchmark::State& state) {
  Engine::TestEngine engine;
  Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1080, 1920);
  BuildScreen(canvas);
  engine.Frames(2);
  for (auto _ : state) {
    Engine::InputDriver::Tap({540, 960});
    engine.Frames(2);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_PointerTapFrames2000)->Unit(benchmark::kMicrosecond);

// The same two frames with no pointer: what the tap adds is the difference.
void BM_IdleFrames2000(benchmark::State& state) {
  Engine::TestEngine engine;
  Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1080, 1920);
  BuildScreen(canvas);
  engine.Frames(2);
  for (auto _ : state) engine.Frames(2);
}
BENCHMARK(BM_IdleFrames2000)->Unit(benchmark::kMicrosecond);

}  // namespace
