// A recycling list of 10,000 entries in a 1,600-high view, scrolled one screen per frame, top to
// bottom and round again: the list's own work (cells leaving and entering), and that work with the
// whole frame that follows. "cells_made" counts cells made while timed (a steady scroll makes none),
// "cells_total" all the list ever made.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestScene.h"

namespace {

using Engine::UITestScene::MakeRect;

constexpr int kEntries = 10000;
constexpr float kView = 1600;

// A cell as chat lists make them: a background image with a label.
struct LabelCell : Engine::RecyclingListCell {
  Engine::Ref<Engine::Text> label;
};

struct Feed : Engine::Behaviour, Engine::IRecyclingListDataSource {
  std::vector<std::string> texts;
  Engine::RecyclingListView* list = nullptr;
  const LabelCell* cellTemplate = nullptr;

  int GetNumberOfCells() override { return static_cast<int>(texts.size()); }
  float GetCellViewSize(int dataIndex) override { return 60.0f + static_cast<float>(dataIndex % 3) * 20; }
  Engine::RecyclingListCell* GetCellView(int dataIndex) override {
    auto* cell = static_cast<LabelCell*>(list->GetCellView(cellTemplate));
    cell->label->SetText(texts[dataIndex]);
    return cell;
  }
};

struct ChatList {
  ChatList() {
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1080, 1920);
    Engine::RectTransform* view = MakeRect("List", canvas->transform(), {1000, kView});
    view->gameObject()->AddComponent<Engine::Image>();
    Engine::RectTransform* content = MakeRect("Content", view, {0, 10}, {}, {0, 1}, {1, 1});
    auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    list = view->gameObject()->AddComponent<Engine::RecyclingListView>();
    list->SetSpacing(8);
    list->SetPadding({10, 10, 20, 20});

    Engine::RectTransform* shelf = MakeRect("Templates", canvas->transform(), {1000, 80}, {0, -2000});
    auto* cellTemplate = shelf->gameObject()->AddComponent<LabelCell>();
    shelf->gameObject()->AddComponent<Engine::Image>();
    auto* label = MakeRect("Label", shelf, {0, 0}, {}, {0, 0}, {1, 1})->gameObject()->AddComponent<Engine::Text>();
    cellTemplate->label = label;

    feed = Engine::GameObject::Create("Panel")->AddComponent<Feed>();
    for (int i = 0; i < kEntries; ++i) feed->texts.push_back("message " + std::to_string(i));
    feed->list = list;
    feed->cellTemplate = cellTemplate;
    list->SetDataSource(feed);
    list->ReloadData();
  }
  // One screen further down; back to the top after the bottom.
  void NextScreen() {
    position = position >= list->scrollSize() ? 0 : position + kView;
    list->SetScrollPosition(position);
  }

  Engine::RecyclingListView* list = nullptr;
  Feed* feed = nullptr;
  float position = 0;
};

void Run(benchmark::State& state, bool withFrame) {
  Engine::TestEngine engine;
  ChatList chat;
  for (int i = 0; i < 200; ++i) chat.NextScreen(), engine.Frames(1);  // every template in use once
  const int madeBefore = chat.list->createdCellCount();
  for (auto _ : state) {
    chat.NextScreen();
    if (withFrame) engine.Frames(1);
  }
  state.counters["cells_made"] = chat.list->createdCellCount() - madeBefore;
  state.counters["cells_total"] = chat.list->createdCellCount();
  const auto shown = chat.list->scrollRect()->content()->GetComponentsInChildren<LabelCell>();
  state.counters["cells_shown"] = static_cast<double>(shown.size());
}

void BM_RecyclingListScrollScreen(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_RecyclingListScrollScreen)->Unit(benchmark::kMicrosecond);

void BM_RecyclingListScrollScreenFrame(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_RecyclingListScrollScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
