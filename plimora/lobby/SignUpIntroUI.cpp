/*
 * Starts a timed wait each time the page becomes active and shows the speech bubble when it ends;
 * deactivation cancels the wait.
 */
#include "plimora/lobby/SignUpIntroUI.h"

#include "engine/core/Wait.h"

namespace Plimora {

void SignUpIntroUI::OnEnable() {
  UI::ConfirmButtonEventListener::OnEnable();
  talkRoutine_ = StartCoroutine(ShowTalkLater());
}

void SignUpIntroUI::OnDisable() {
  UI::ConfirmButtonEventListener::OnDisable();
  // With the wait stopped and the bubble hidden, the next activation starts over with the full
  // wait.
  if (talkRoutine_) StopCoroutine(talkRoutine_);
  talkRoutine_ = {};
  if (nimbiTalk) nimbiTalk->SetActive(false);
}

Engine::Routine SignUpIntroUI::ShowTalkLater() {
  co_await Engine::WaitForSeconds(waitTime);
  if (nimbiTalk) nimbiTalk->SetActive(true);
}

}  // namespace Plimora
