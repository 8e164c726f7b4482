// The pet chat's list at 1,000 entries: appending the 1,000th (its bubble measured off the list in
// the frame after, the list resized and reloaded, the jump to the end), and a scroll through all
// 1,000, one view height per frame. "cells_made" counts the cell views the list made while timed,
// "cells_total" all it ever made: only the bubbles in sight get a view. The anchor is a frame in
// which nothing changes.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/core/WallClock.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/avatar/Player.h"
#include "plimora/companions/PetManager.h"
#include "plimora/companions/aichat/AIChatBlueprints.h"
#include "plimora/companions/aichat/AINPCCanvas.h"
#include "plimora/companions/aichat/AINPCPetChatPanel.h"
#include "plimora/companions/aichat/PetTalkDataManager.h"
#include "plimora/ui/UIBlueprints.h"

namespace {

using Plimora::AINPCPetChatPanel;
using Plimora::Network::AIChatData;
using Plimora::Network::NPCTalkCellType;

constexpr int kEntries = 1000;

AIChatData Line(int i, NPCTalkCellType type) {
  AIChatData line;
  line.cellType = type;
  line.Message("오늘 있었던 일 " + std::to_string(i) + (i % 3 ? "" : " 그리고 조금 더 긴 이야기를 해볼게"));
  line.time = Engine::WallClock::Now();
  return line;
}

// The shipped chat step, shown on its own and filled to 999 measured entries.
struct LongChat {
  LongChat() {
    (void)Engine::PlayerPrefs::Open(prefs.path());
    Plimora::UI::UIBlueprints::Register();
    Plimora::AIChatBlueprints::Register();
    Plimora::PetTalkDataManager::Instance().category = "대나무";
    Engine::GameObject* made = Engine::Instantiate(Engine::Blueprints::Get(Plimora::AINPCCanvas::kBlueprint));
    made->SetActive(true);
    for (auto* panel : made->GetComponentsInChildren<AINPCPetChatPanel>(true)) chat = panel;
    chat->gameObject()->SetActive(true);
    Settle();
    // The user's line, then the pet's answer taking over its loading bubble.
    for (int i = static_cast<int>(chat->chatDataList.size()); i < kEntries - 1; ++i) {
      if (i % 2) {
        Append(Line(i, NPCTalkCellType::MyChat));
      } else {
        Append(Line(i, NPCTalkCellType::NPCChat_Loading));
        Append(Line(i, NPCTalkCellType::NPCChat));
      }
    }
  }
  ~LongChat() { Engine::PlayerPrefs::Close(); }
  void Append(AIChatData line) {
    chat->CreateTalkCell(std::move(line)).Forget();
    Settle();
  }
  void Settle() {
    do Engine::Tick();
    while (chat->checkCreateCell);
  }

  Engine::TestTempFolder prefs;
  AINPCPetChatPanel* chat = nullptr;
};

void BM_PetChatAppendThousandth(benchmark::State& state) {
  Engine::TestEngine engine;
  LongChat talk;
  const int madeBefore = talk.chat->Scroller()->createdCellCount();
  for (auto _ : state) {
    talk.Append(Line(kEntries, NPCTalkCellType::MyChat));
    state.PauseTiming();
    talk.chat->chatDataList.pop_back();
    state.ResumeTiming();
  }
  state.counters["cells_made"] = talk.chat->Scroller()->createdCellCount() - madeBefore;
  state.counters["cells_total"] = talk.chat->Scroller()->createdCellCount();
  state.counters["entries"] = static_cast<double>(talk.chat->chatDataList.size() + 1);
  state.counters["cells_shown"] = static_cast<double>(
      talk.chat->Scroller()->scrollRect()->content()->GetComponentsInChildren<Plimora::AINPCTalkCellBase>().size());
}
BENCHMARK(BM_PetChatAppendThousandth)->Unit(benchmark::kMicrosecond);

void BM_PetChatScrollThousand(benchmark::State& state) {
  Engine::TestEngine engine;
  LongChat talk;
  talk.Append(Line(kEntries, NPCTalkCellType::MyChat));
  Engine::RecyclingListView* list = talk.chat->Scroller();
  const float step = list->scrollRect()->GetComponent<Engine::RectTransform>()->rect().height;
  const int madeBefore = list->createdCellCount();
  int screens = 0;
  for (auto _ : state) {
    for (float at = 0; at <= list->scrollSize(); at += step, ++screens) {
      list->SetScrollPosition(at);
      Engine::Tick();
    }
  }
  state.counters["cells_made"] = list->createdCellCount() - madeBefore;
  state.counters["cells_total"] = list->createdCellCount();
  state.counters["entries"] = static_cast<double>(talk.chat->chatDataList.size());
  state.counters["screens"] = static_cast<double>(screens) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PetChatScrollThousand)->Unit(benchmark::kMillisecond);

void BM_AnchorIdleFrame(benchmark::State& state) {
  Engine::TestEngine engine;
  LongChat talk;
  for (auto _ : state) Engine::Tick();
}
BENCHMARK(BM_AnchorIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
