// 200 labels, half Korean and half Latin, measured and laid out as a layout rebuild asks them
// (preferred width, then height and lines at their width) with the installed font: cold (every run
// shaped by HarfBuzz), from the run cache (texts changed back and forth), steady (nothing changed),
// and their glyph quads; the fixed-advance model beside them for scale.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/text/Font.h"
#include "engine/text/TextSettings.h"
#include "engine/text/TextShaper.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestScene.h"

namespace {

constexpr int kLabels = 200;

std::string LabelText(int i, int variant) {
  const std::string n = std::to_string(i * 2 + variant);
  return i % 2 ? "안녕하세요 친구들, " + n + "번 방에 오신 것을 환영합니다" : "Welcome to room " + n + ", friends";
}

class Labels {
 public:
  explicit Labels(bool useFont) {
    Engine::TextSettings::SetUseFont(useFont);
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1080, 1920);
    for (int i = 0; i < kLabels; ++i) {
      auto* rt = Engine::UITestScene::MakeRect("Label", canvas->transform(), {240, 60});
      labels_.push_back(rt->gameObject()->AddComponent<Engine::Text>());
      labels_.back()->SetFontSize(20 + i % 3 * 4);
    }
  }
  bool ok() const { return !Engine::TextSettings::useFont() || Engine::TextSettings::ActiveFont(); }
  void SetTexts(int variant) {
    for (int i = 0; i < kLabels; ++i) labels_[i]->SetText(LabelText(i, variant));
  }
  void Measure() {
    for (Engine::Text* label : labels_) {
      benchmark::DoNotOptimize(label->preferredWidth());
      benchmark::DoNotOptimize(label->preferredHeight());
      benchmark::DoNotOptimize(label->Lines());
    }
  }
  void Quads() {
    for (Engine::Text* label : labels_) benchmark::DoNotOptimize(label->GlyphQuads());
  }

 private:
  std::vector<Engine::Text*> labels_;
};

bool Ready(benchmark::State& state, const Labels& labels) {
  if (labels.ok()) return true;
  state.SkipWithError(("no font: " + Engine::Font::DefaultProblem()).c_str());
  return false;
}

// Texts changed back and forth every iteration; cold drops the shaped runs first.
void Relayout(benchmark::State& state, bool useFont, bool cold) {
  Engine::TestEngine engine;
  Labels labels(useFont);
  if (!Ready(state, labels)) return;
  int variant = 0;
  for (auto _ : state) {
    if (cold) Engine::TextShaper::ClearCache();
    labels.SetTexts(variant ^= 1);
    labels.Measure();
  }
  state.SetItemsProcessed(state.iterations() * kLabels);
}

// Nothing changed: what a steady frame asks of its labels.
void Unchanged(benchmark::State& state, bool quads) {
  Engine::TestEngine engine;
  Labels labels(true);
  if (!Ready(state, labels)) return;
  labels.SetTexts(0);
  labels.Measure();
  labels.Quads();
  for (auto _ : state) {
    if (quads) labels.Quads();
    else labels.Measure();
  }
  state.SetItemsProcessed(state.iterations() * kLabels);
}

void BM_Labels200Cold(benchmark::State& state) { Relayout(state, true, true); }
void BM_Labels200Cached(benchmark::State& state) { Relayout(state, true, false); }
void BM_Labels200Steady(benchmark::State& state) { Unchanged(state, false); }
void BM_Labels200GlyphQuads(benchmark::State& state) { Unchanged(state, true); }
void BM_Labels200FontModel(benchmark::State& state) { Relayout(state, false, false); }
BENCHMARK(BM_Labels200Cold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Labels200Cached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Labels200Steady)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Labels200GlyphQuads)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Labels200FontModel)->Unit(benchmark::kMicrosecond);

}  // namespace
