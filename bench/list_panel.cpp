// A list panel bound to 10,000 models that shows one page of 20 cells: binding the whole list, a
// page change (the 20 cells rebound in place), and a page change followed by the frame that lays the
// page out. None of them may cost more with a longer list.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/TestEngine.h"
#include "engine/ui/UITestScene.h"
#include "plimora/ui/ListPanelTesting.h"
#include "plimora/ui/PageController.h"

namespace {

using Plimora::UI::PageController;
using Plimora::UI::Testing::PagedCategoryPanel;

constexpr int kModels = 10000;
constexpr int kPerPage = 20;

struct PagedList {
  PagedList() {
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080);
    panel = Plimora::UI::Testing::MakeListPanel<PagedCategoryPanel>(canvas->transform(), "ListPanel");
    Engine::RectTransform* bar = Engine::UITestScene::MakeRect("Pages", panel->transform(), {600, 100});
    pages = bar->gameObject()->AddComponent<PageController>();
    panel->_pageControllerData._controller = pages;
    panel->_pageControllerData.SetItemCountPerPage(kPerPage);
    panel->gameObject()->SetActive(true);
    panel->Bind(Plimora::UI::Testing::Models(kModels));
  }
  PagedCategoryPanel* panel = nullptr;
  PageController* pages = nullptr;
};

void BM_ListPanelBind10000(benchmark::State& state) {
  Engine::TestEngine engine;
  PagedList list;
  const auto models = Plimora::UI::Testing::Models(kModels, 1, "Other");
  for (auto _ : state) {
    list.panel->Bind(models);
    benchmark::ClobberMemory();
  }
  state.counters["cells"] = static_cast<double>(list.panel->Items().size());
}
BENCHMARK(BM_ListPanelBind10000)->Unit(benchmark::kMicrosecond);

void BM_ListPanelPageChange(benchmark::State& state) {
  Engine::TestEngine engine;
  PagedList list;
  int page = 0;
  for (auto _ : state) {
    page = (page + 7) % (kModels / kPerPage);
    list.pages->SetCurrentPage(page);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kPerPage);
  state.counters["cells"] = static_cast<double>(list.panel->Items().size());
}
BENCHMARK(BM_ListPanelPageChange)->Unit(benchmark::kMicrosecond);

void BM_ListPanelPageChangeAndFrame(benchmark::State& state) {
  Engine::TestEngine engine;
  PagedList list;
  int page = 0;
  for (auto _ : state) {
    page = (page + 7) % (kModels / kPerPage);
    list.pages->SetCurrentPage(page);
    Engine::Tick();
  }
}
BENCHMARK(BM_ListPanelPageChangeAndFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
