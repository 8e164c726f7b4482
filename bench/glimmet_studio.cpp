// The custom emoji studio: rendering a record with three objects into a cleared studio (each memo
// list cell renders one; thirty cells should fit a 16 ms frame), beside its anchor, placing and
// removing the bare avatar template alone.
#include <benchmark/benchmark.h>

#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/photo/emoji/GlimmetStudio.h"
#include "plimora/photo/emoji/GlimmetStudioTesting.h"

namespace {

void BM_GlimmetAvatarPlace(benchmark::State& state) {
  Engine::TestEngine engine;
  if (!Plimora::EmojiTesting::AddStudioContent()) state.SkipWithError("the bundle does not load");
  // Loaded once, outside the timing. The loop destroys only the copies, so the template stays
  // usable.
  auto* body = Engine::Resources::Load<Engine::GameObject>(Plimora::Avatar::kBlueprint);
  for (auto _ : state) {
    Engine::GameObject* placed = Engine::Instantiate(body);
    // Removed at once, because no frame runs in this loop and copies would otherwise pile up. The
    // removal is part of the measured time.
    Engine::DestroyImmediate(placed);
  }
}
BENCHMARK(BM_GlimmetAvatarPlace)->Unit(benchmark::kMicrosecond);

void BM_SetGlimmet(benchmark::State& state) {
  Engine::TestEngine engine;
  if (!Plimora::EmojiTesting::AddStudioContent()) state.SkipWithError("the bundle does not load");
  auto* studio = Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>(Plimora::GlimmetStudio::kTemplate))
                     ->GetComponent<Plimora::GlimmetStudio>();
  // One shared record serves all iterations, so building it is not timed.
  auto record = std::make_shared<Plimora::GlimmetData>();
  record->avatarInfo = Plimora::AvatarSave{.avatarId = 0, .hair = 1, .top = 2, .bottom = 1, .shoes = 1,
                                           .accessories = {{"2601", 1}}};
  // `emplace` creates the memo first, then the text is written into it.
  record->memoData.emplace().info.memoTextContent = "오늘 점심은 공기밥!";
  record->emotionPath = "Happy";
  // The same path appears in three entries, one for each object to be placed.
  record->animationData = Plimora::GlimmetAnimationData{
      "Happy_03", std::vector<Plimora::GlimmetAnimationitemData>{
                      {"Food/rice", "RightHand", true}, {"Food/rice", "LeftHand", true}, {"Food/rice", "", false}}};
  for (auto _ : state) {
    state.PauseTiming();
    // Clearing is untimed and comes before the render, so each timed call starts from an empty
    // studio. Nothing clears after the last render, which is why its objects can still be counted
    // below.
    studio->ClearStudio();
    state.ResumeTiming();
    studio->SetGlimmet(record);
  }
  state.counters["objects"] = static_cast<double>(studio->GlimmetObjects().size());
}
BENCHMARK(BM_SetGlimmet)->Unit(benchmark::kMicrosecond);

}  // namespace
