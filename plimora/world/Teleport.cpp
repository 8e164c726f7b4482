/*
 * Runs a timed move as a coroutine: the joystick stops and the fade-out trigger is set at once,
 * the player is moved after the wait, and the fade-in follows in the same step as the move.
 */
#include "plimora/world/Teleport.h"

#include "engine/core/Wait.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"

namespace Plimora {

void Teleport::StartTeleport() { StartCoroutine(TeleportRoutine()); }

Engine::Routine Teleport::TeleportRoutine() {
  FadeOut();
  co_await Engine::WaitForSeconds(WAIT_FOR_TRANSITION);
  TeleportToTargetTransform();
  FadeIn();
}

void Teleport::TeleportToTargetTransform() {
  Client* client = Client::GetInstance();
  Player* player = client ? client->Player() : nullptr;
  if (player && player->playerController && _moveToTransform)
    player->playerController->MovePosition(*_moveToTransform, true);
  // Raised also when there was no player, controller or target to move.
  OnMoveEvent.Invoke();
}

void Teleport::FadeOut() {
  Client::StopJoystick();
  if (_transitionAnimator) _transitionAnimator->SetTrigger(FADE_OUT);
}

void Teleport::FadeIn() {
  if (_transitionAnimator) _transitionAnimator->SetTrigger(FADE_IN);
  Client::ActivateJoystick();
}

}  // namespace Plimora
