/*
 * Runs a talk as a coroutine that shows a line, waits on a completion source and goes on to the
 * next. The timer finishing that wait leads to the next line, while EndTalk cancels it and ends
 * the talk. tcs holds the current line's source, which is how a new press or the player's leaving
 * reaches the running talk.
 */
#include "plimora/world/LifeGuardNPCTalkInteraction.h"

#include <utility>

#include "engine/async/TaskErrors.h"
#include "engine/core/Objects.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/world/DialogNPCTalkPlayer.h"

namespace Plimora {

namespace {

// The timer is not stopped when a talk ends; its late TrySetResult on a cancelled line changes
// nothing.
Engine::Task<> CompleteAfter(Engine::TaskCompletionSource<> line, double seconds) {
  co_await Engine::Delay(seconds);
  line.TrySetResult();
}

}  // namespace

bool LifeGuardNPCTalkInteraction::MayAccessData() {
  // No session manager counts as access allowed.
  SessionManager* sessions = SessionManager::GetInstance();
  return !sessions || sessions->CanAccessData();
}

void LifeGuardNPCTalkInteraction::Awake() {
  // Hidden before the access check, so a visitor does not see it either.
  if (helpButton) helpButton->gameObject()->SetActive(false);
  if (!MayAccessData()) return;
  if (!_npcTalkSceneObject) {
    if (auto* model = ResourceManager::Load<Engine::GameObject>(kTalkBlueprint, ".blueprint")) {
      Engine::Transform* under = targetNPCObject ? targetNPCObject->transform() : transform();
      _npcTalkSceneObject = Engine::Instantiate(model, under);
      _npcTalkSceneObject->transform()->SetLocalPosition({0, 2.5f, 0});
    }
  }
  if (_npcTalkSceneObject) {
    _npcTalkSceneObject->SetActive(true);
    talkUI = _npcTalkSceneObject->GetComponentInChildren<NPCTalkSimpleUI>(true);
  }
  if (helpButton) {
    helpButton->onClick.AddListener([self = Engine::Ref<LifeGuardNPCTalkInteraction>(this)] {
      if (self) self->Talk();
    });
  }
}

void LifeGuardNPCTalkInteraction::OnStartInteraction() {
  if (MayAccessData() && helpButton) helpButton->gameObject()->SetActive(true);
}

void LifeGuardNPCTalkInteraction::OnFinshInteraction() {
  if (helpButton) helpButton->gameObject()->SetActive(false);
  // A talk left running would bring its bubble back after the player has gone.
  EndTalk();
}

void LifeGuardNPCTalkInteraction::Talk() {
  if (!MayAccessData()) return;
  // The old talk must end first, or two would write to the same bubble.
  EndTalk();
  if (const auto drawn = DialogNPCTalkPlayer::DrawAtRandom(_talks.size())) Speak(_talks[*drawn]).Forget();
}

void LifeGuardNPCTalkInteraction::EndTalk() {
  if (tcs) tcs->TrySetCanceled();
  tcs.reset();
  if (talkUI) talkUI->Hide();
}

Engine::Task<> LifeGuardNPCTalkInteraction::Speak(NPCTalkContents talk) {
  Engine::Ref<LifeGuardNPCTalkInteraction> self(this);
  for (std::size_t i = 0; i < talk.Count(); ++i) {
    if (!self || !self->talkUI) co_return;
    Engine::TaskCompletionSource<> line;
    // This copy shares its state with line, so cancelling tcs ends the wait on shown.
    self->tcs = line;
    self->talkUI->Show(talk.Item(i));
    if (!self->missionInteraction) self->missionInteraction = self->GetComponent<MissionInteraction>();
    if (self->missionInteraction) self->missionInteraction->RequestMissionState();
    // Taken before line is moved into the timer.
    Engine::Task<> shown = line.GetTask();
    CompleteAfter(std::move(line), kLineSeconds).Forget();
    try {
      co_await shown;
    } catch (const Engine::OperationCanceledException&) {
      // Leaves tcs and the bubble alone, since a newer talk may own them by now.
      co_return;
    }
  }
}

}  // namespace Plimora
