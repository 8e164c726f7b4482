/*
 * Runs a talk as a coroutine that shows a line and then waits on the completion source held in
 * tcs. The timer in CompleteAfter completes it and brings on the next line; leaving or a newer
 * talk cancels it and ends the talk. The bubble is hidden on leaving, not at the end of the talk,
 * so the last line stays up until then.
 */
#include "plimora/world/NPCTalkInteraction.h"

#include <utility>

#include "engine/async/TaskErrors.h"
#include "plimora/world/DialogNPCTalkPlayer.h"

namespace Plimora {

namespace {

Engine::Task<> CompleteAfter(Engine::TaskCompletionSource<> line, double seconds) {
  co_await Engine::Delay(seconds);
  // A canceled line still has its timer running; TrySetResult then leaves the canceled source as
  // it is.
  line.TrySetResult();
}

}  // namespace

void NPCTalkInteraction::Awake() {
  if (!_npcTalkSceneObject) _npcTalkSceneObject = InstantiateTalkObject(kTalkBlueprint);
  if (!_npcTalkSceneObject) return;
  _npcTalkSceneObject->SetActive(true);
  _talkUI = _npcTalkSceneObject->GetComponentInChildren<NPCTalkSimpleUI>(true);
}

void NPCTalkInteraction::Interaction(bool value) {
  if (value) {
    if (const auto drawn = DialogNPCTalkPlayer::DrawAtRandom(_talkContents.size()))
      Talk(_talkContents[*drawn]).Forget();
    return;
  }
  if (tcs) tcs->TrySetCanceled();
  tcs.reset();
  if (_talkUI) _talkUI->Hide();
}

// The talk is taken by value, so its lines live as long as the coroutine that waits between them.
Engine::Task<> NPCTalkInteraction::Talk(NPCTalkContents talk) {
  Engine::Ref<NPCTalkInteraction> self(this);
  // A talk started again replaces the one still running.
  if (tcs) tcs->TrySetCanceled();
  for (std::size_t i = 0; i < talk.Count(); ++i) {
    // Checked before each line, since the NPC or its bubble may have been destroyed during the
    // wait.
    if (!self || !self->_talkUI) co_return;
    Engine::TaskCompletionSource<> line;
    self->tcs = line;
    self->_talkUI->Show(talk.Item(i));
    Engine::Task<> shown = line.GetTask();
    // The line goes on after its time; leaving cancels it, which ends the talk.
    CompleteAfter(std::move(line), kLineSeconds).Forget();
    try {
      co_await shown;
    } catch (const Engine::OperationCanceledException&) {
      co_return;
    }
  }
}

}  // namespace Plimora
