// The letter store's merge of a list answer of 5,000 letters into a shown list of 5,000, half of the
// answer new (and so half of the shown letters gone). The anchor is the newest-first sort of the
// 5,000 answered letters alone: what any merge ends with.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plimora/social/FriendMemoManager.h"
#include "plimora/social/LetterKey.h"

namespace {

constexpr int kLetters = 5000;

std::vector<Plimora::Network::Messageinfo> Letters(int firstSeqNo) {
  std::vector<Plimora::Network::Messageinfo> letters;
  letters.reserve(kLetters);
  for (int i = 0; i < kLetters; ++i) {
    Plimora::Network::Messageinfo letter;
    // Out of order, so that the sort has work to do.
    letter.messageSeqNo = std::to_string(firstSeqNo + (i * 7919) % kLetters);
    letter.messageSendUserSeqNo = std::to_string(2000 + i % 50);
    letter.messageSendUserNickName = "친구";
    letter.messageTextContent = "잘 지내? 주말에 만나자";
    letter.messageReadYN = "Y";
    letters.push_back(std::move(letter));
  }
  return letters;
}

void BM_LetterMerge(benchmark::State& state) {
  const std::vector<Plimora::Network::Messageinfo> shownBefore = Letters(1);
  const std::vector<Plimora::Network::Messageinfo> answer = Letters(1 + kLetters / 2);
  std::vector<Plimora::Network::Messageinfo> shown;
  for (auto _ : state) {
    state.PauseTiming();
    shown = shownBefore;
    state.ResumeTiming();
    Plimora::FriendMemoManager::MergeLetters(shown, answer, "1001");
    benchmark::DoNotOptimize(shown.data());
  }
  state.counters["shown"] = static_cast<double>(shown.size());
}
BENCHMARK(BM_LetterMerge)->Unit(benchmark::kMicrosecond);

void BM_LetterMergeAnchorSort(benchmark::State& state) {
  const std::vector<Plimora::Network::Messageinfo> answer = Letters(1 + kLetters / 2);
  std::vector<Plimora::Network::Messageinfo> sorted;
  for (auto _ : state) {
    state.PauseTiming();
    sorted = answer;
    state.ResumeTiming();
    std::stable_sort(sorted.begin(), sorted.end(), Plimora::IsNewerLetter);
    benchmark::DoNotOptimize(sorted.data());
  }
}
BENCHMARK(BM_LetterMergeAnchorSort)->Unit(benchmark::kMicrosecond);

}  // namespace
