/*
 * Runs the cover over the town and decides whether the tutorial begins beneath it. StartIntro
 * settles the tutorial first, switches the camera on if there is one, and then starts the fade,
 * which makes the cover opaque before its coroutine begins to wait. The coroutine ends by invoking
 * the event, so listeners have to be added before then.
 */
#include "plimora/core/IntroUI.h"

#include "engine/core/Time.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/world/MiboTown.h"

namespace Plimora {

void IntroUI::StartIntro(bool /*uploadData*/) {
  if (ShouldStartTutorial()) StartTutorial();
  if (Client* client = Client::GetInstance(); client && client->CameraController()) {
    if (Engine::Camera* camera = client->CameraController()->camera()) camera->SetEnabled(true);
  }
  StartFadeOut();
}

void IntroUI::StartFadeOut() {
  PrepareIntro();
  StartCoroutine(FadeOutRoutine());
}

void IntroUI::StartTutorial() {
  if (Client* client = Client::GetInstance(); client && client->MainCanvas()) client->MainCanvas()->SetActive(false);
  if (MiboTown* town = MiboTown::Instance(); town && town->townMyHouse) town->townMyHouse->SetActive(false);
  TutorialManager::Instance()->StartTutorial();
}

void IntroUI::PrepareIntro() {
  if (_canvasGroup) _canvasGroup->SetAlpha(1);
}

// Only a first visit alone, by a user who has not finished the tutorial, gets it.
bool IntroUI::ShouldStartTutorial() {
  if (SessionManager::Instance()->Mode() != SessionManager::SessionMode::Single) return false;
  if (Network::NetworkManager::Instance()->UserTutorialComplete()) return false;
  return !TutorialManager::Instance()->IsSkipTutorial();
}

Engine::Routine IntroUI::FadeOutRoutine() {
  co_await Engine::WaitForSeconds(kCoverSeconds);
  // Alpha falls by the frame's duration, so the fade takes about one second at any frame rate:
  // frames of 0.25 s give 0.75, 0.5, 0.25 and 0.
  for (float alpha = 1; alpha > 0;) {
    alpha -= Engine::Time::deltaTime();
    // The last step can go below zero, so it is clamped.
    if (_canvasGroup) _canvasGroup->SetAlpha(alpha > 0 ? alpha : 0);
    co_await Engine::NextFrame();
  }
  if (_canvasGroup) _canvasGroup->SetAlpha(0);
  co_await Engine::WaitForSeconds(kAfterFadeSeconds);
  OnfadeOutEvent.Invoke();
}

}  // namespace Plimora
