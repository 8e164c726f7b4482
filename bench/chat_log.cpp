// The session chat log shown while 1,000 lines arrive, each followed by its frame (the cell from the
// pool or the template, its layout, the scroll to the newest line one frame later), with 100 and with
// 5,000 cells already in the log: a line must cost the same however long the log is. The anchor is a
// plain label given a new text and laid out, the least a line's cell does.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UITestScene.h"
#include "plimora/session/ChatManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/social/ChattingUIManager.h"
#include "plimora/social/SocialBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace {

using Plimora::ChatData;
using Plimora::ChattingUIManager;

constexpr int kArriving = 1000;
constexpr std::int32_t kSender = 1002;

struct ShownLog {
  ShownLog() {
    Plimora::SocialBlueprints::Register();
    Plimora::UserInfo sender("1002");
    sender.Nickname = "하늘";
    Plimora::ChatManager::Instance()->AddToCache(kSender, sender);
    // The log stays open only while a session runs.
    Plimora::SessionManager::Instance()->SetIsShutDown(false);
    Engine::Instantiate(Engine::Blueprints::Get(ChattingUIManager::kTemplate));
    Engine::Tick();
    overlay = ChattingUIManager::GetInstance();
    overlay->ShowLogUI();
  }
  // The log emptied and refilled to `cells` lines, laid out.
  void Fill(int cells) {
    overlay->_chattingLogUI->ResetUI();
    for (int i = 0; i < cells; ++i) overlay->AddChattingData({kSender, "이전 대화 " + std::to_string(i)});
    Engine::Tick();
  }
  ChattingUIManager* overlay = nullptr;
};

void BM_ChatLogLinesArriving(benchmark::State& state) {
  Engine::TestEngine engine;
  ShownLog log;
  const int already = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    log.Fill(already);
    state.ResumeTiming();
    for (int i = 0; i < kArriving; ++i) {
      log.overlay->AddChattingData({kSender, "새 메시지 " + std::to_string(i)});
      Engine::Tick();
    }
  }
  state.SetItemsProcessed(state.iterations() * kArriving);
  state.counters["cells"] = static_cast<double>(log.overlay->_chattingLogUI->ShownCells().size());
  // Seconds per line.
  state.counters["per_line"] = benchmark::Counter(static_cast<double>(state.iterations() * kArriving),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ChatLogLinesArriving)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AnchorLabelTextAndLayout(benchmark::State& state) {
  Engine::TestEngine engine;
  Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080);
  Engine::Text* label = Plimora::UI::UIBuild::MakeLabel("Line", canvas->transform(), "", {640, 50}, 32);
  int i = 0;
  for (auto _ : state) {
    label->SetText("새 메시지 " + std::to_string(++i));
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(label->rectTransform());
    Engine::Tick();
  }
}
BENCHMARK(BM_AnchorLabelTextAndLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
