/*
 * Each move is one coroutine: the subclass hook runs as the fade starts, the floor's event and the
 * move come after the first wait, and the finished event comes last. The town and the fade panel
 * are optional at each step.
 */
#include "plimora/world/IndoorChangeFloorBase.h"

#include "engine/core/Wait.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"
#include "plimora/ui/FadeInFadeOutPanel.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/MiboTown.h"

namespace Plimora {

void IndoorChangeFloorBase::Awake() {
  if (Client* client = Client::GetInstance()) _player = client->Player();
}

void IndoorChangeFloorBase::MoveToFirstFloor() { StartCoroutine(MoveToFloor(true)); }
void IndoorChangeFloorBase::MoveToSecondFloor() { StartCoroutine(MoveToFloor(false)); }

void IndoorChangeFloorBase::FadeOut() {
  if (auto* fade = UI::PlimoraUIManager::Instance().RequestGetUI<UI::FadeInFadeOutPanel>(true)) fade->FadeOut({});
}

void IndoorChangeFloorBase::FadeIn() {
  if (auto* fade = UI::PlimoraUIManager::Instance().RequestGetUI<UI::FadeInFadeOutPanel>(true)) fade->FadeIn({});
}

Engine::Routine IndoorChangeFloorBase::MoveToFloor(bool toFirst) {
  FadeOut();
  if (MiboTown* town = MiboTown::Instance()) town->DeactivateAllCanvases();
  if (toFirst) {
    OnMoveToFirstFloor();
  } else {
    OnMoveToSecondFloor();
  }
  // The player jumps only after this wait, so that the fade-out has time to cover it.
  co_await Engine::WaitForSeconds(WAIT_FOR_TRANSITION);
  (toFirst ? OnMoveToFirstFloorEvent : OnMoveToSecondFloorEvent).Invoke();
  const Engine::Transform* spawn = toFirst ? _firstFloorSpawn.get() : _secondFloorSpawn.get();
  // A missing player or spawn skips the move alone; the canvases still return and the finished
  // event still fires.
  if (_player && _player->playerController && spawn) _player->playerController->MovePosition(*spawn, true);
  FadeIn();
  co_await Engine::WaitForSeconds(WAIT_FOR_TRANSITION);
  // Looked up again, not kept across the waits, because the town may have gone meanwhile.
  if (MiboTown* town = MiboTown::Instance()) town->ActivateAllCanvases();
  OnMoveFinishedFloorEvent.Invoke();
}

}  // namespace Plimora
