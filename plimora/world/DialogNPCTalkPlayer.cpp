#include "plimora/world/DialogNPCTalkPlayer.h"

#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/world/EventTalkData.h"

namespace Plimora {

namespace {

struct TalkRun {
  std::string npcName;
  std::vector<std::string> lines;
  DialogNPCTalkPlayer::Action confirmAction;
  DialogNPCTalkPlayer::Action cancelAction;
  Engine::TaskCompletionSource<> done;
};

void ShowLine(const std::shared_ptr<TalkRun>& run, std::size_t index) {
  const bool last = index + 1 >= run->lines.size();
  auto next = [run, index] {
    if (index + 1 < run->lines.size()) ShowLine(run, index + 1);
    else run->done.TrySetResult();
  };
  const bool asks = last && (run->confirmAction || run->cancelAction);
  NPCDialogUI* dialog = nullptr;
  if (!asks) {
    dialog = NPCDialogUI::Show(run->npcName, run->lines[index], false, !last, {}, next);
  } else {
    // The answer's action runs first; the talk ends once the box has closed.
    dialog = NPCDialogUI::Show(run->npcName, run->lines[index], "", "", false, true, run->confirmAction,
                               run->cancelAction, {}, next);
  }
  if (!dialog) {
    Engine::Debug::LogError("[DialogNPCTalkPlayer] no dialog box to show " + run->npcName + "'s talk");
    run->done.TrySetResult();
  }
}

}  // namespace

std::string DialogNPCTalkPlayer::EventTalkPath(std::string_view npcName, std::string_view talkId) {
  return std::string(kEventTalkFolder) + std::string(npcName) + "_" + std::string(talkId);
}

Engine::Task<> DialogNPCTalkPlayer::PlayEventTalk(std::string npcName, std::string talkId, Action onTalkStart,
                                                  Action onTalkEnd, Action confirmAction, Action cancelAction) {
  auto data = Engine::Resources::Load<EventTalkData>(EventTalkPath(npcName, talkId));
  std::vector<std::string> lines;
  if (data && !data->talks.empty())
    lines = data->talks[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(data->talks.size())))];
  if (onTalkStart) onTalkStart();
  if (lines.empty()) {
    Engine::Debug::LogWarning("[DialogNPCTalkPlayer] no event talk " + EventTalkPath(npcName, talkId));
  } else {
    auto run = std::make_shared<TalkRun>();
    run->npcName = npcName;
    run->lines = std::move(lines);
    run->confirmAction = std::move(confirmAction);
    run->cancelAction = std::move(cancelAction);
    ShowLine(run, 0);
    Engine::Task<> ended = run->done.GetTask();
    // Only the open box keeps the talk: a box that goes with its scene cancels the wait instead of
    // leaving this frame waiting for ever.
    run.reset();
    co_await ended;
  }
  if (onTalkEnd) onTalkEnd();
}

}  // namespace Plimora
