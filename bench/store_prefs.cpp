// The preference store's hot paths: in-memory text writes and reads, and one Save of many changed
// keys (a transaction with a synced WAL commit).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/PrefsStore.h"

namespace {

// A temp folder with a unique name, deleted with its contents when the object goes. Declare it
// before the store that lives in it: locals are destroyed in reverse order, so the store closes
// first.
class BenchFolder {
 public:
  BenchFolder() {
    // mkdtemp overwrites the X characters in place, hence a writable string and not a literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "store-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~BenchFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::vector<std::string> Keys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("GuideShownDate_" + std::to_string(i));
  return keys;
}

void BM_SetStringGetString(benchmark::State& state) {
  BenchFolder folder;
  auto prefs = std::move(*Engine::PrefsStore::Open(folder.path()));
  const std::vector<std::string> keys = Keys(10000);
  for (auto _ : state) {
    for (const std::string& key : keys) {
      // The value never changes, so from the second iteration on each key already holds it. One
      // write with its read counts as one item.
      prefs->SetString(key, "20260101");
      benchmark::DoNotOptimize(prefs->GetString(key));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_SetStringGetString)->Unit(benchmark::kMicrosecond);

void BM_SaveChangedKeys(benchmark::State& state) {
  BenchFolder folder;
  auto prefs = std::move(*Engine::PrefsStore::Open(folder.path()));
  const std::vector<std::string> keys = Keys(static_cast<int>(state.range(0)));
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A new value each round, 1, 2, 3 and so on, makes each key differ from what the previous Save
    // stored. Setting them is not timed.
    const std::string value = std::to_string(++round);
    for (const std::string& key : keys) prefs->SetString(key, value);
    state.ResumeTiming();
    if (!prefs->Save().ok()) state.SkipWithError("save failed");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// One key shows the fixed cost of a commit; 1,000 keys show it spread over many rows.
BENCHMARK(BM_SaveChangedKeys)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
