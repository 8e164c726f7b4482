/*
 * Publishes one tug-of-war player's team, taps and readiness and passes each change on to the
 * session's game. The owner writes its seat in Spawned, and other clients follow it through
 * OnSeatChanged. Tap and ready handlers run on every client but write the property only under
 * state authority, then let the local game update itself.
 */
#include "plimora/games/SessionTugOfWarPlayerController.h"

#include "engine/realtime/NetworkRunner.h"
#include "plimora/core/Client.h"
#include "plimora/games/TugOfWarGame.h"
#include "plimora/games/TugOfWarIngameUI.h"

namespace Plimora {

TugOfWarGame* SessionTugOfWarPlayerController::Game() const { return TugOfWarGame::Find(Runner()); }

void SessionTugOfWarPlayerController::Spawned() {
  _isSpawned = true;
  if (HasStateAuthority()) {
    TouchCount.Set(0);
    const Client* client = Client::GetInstance();
    // Without a client the player falls back to team 0.
    TeamIndex.Set(client ? client->MultiSessionTeamIndex() : 0);
    PlayerId.Set(Runner()->LocalPlayer().PlayerId());
  }
  if (TugOfWarGame* game = Game()) game->RefreshPlayerControllers();
}

void SessionTugOfWarPlayerController::OnSeatChanged() {
  // A change that comes before the spawn can be ignored, since Spawned ends with the same refresh.
  if (!_isSpawned) return;
  TugOfWarGame* game = Game();
  if (!game) return;
  game->RefreshPlayerControllers();
  // A ready call can come before the team it counts for: the teams are judged again once it is here.
  game->OnCheckPlayersReadyState();
}

void SessionTugOfWarPlayerController::Despawned(Engine::NetworkRunner*, bool) { _isSpawned = false; }

void SessionTugOfWarPlayerController::SetPosition(std::int32_t index) {
  if (!HasStateAuthority()) return;
  if (TugOfWarGame* game = Game()) game->OnSetAvatarPosition(TeamIndex.Get(), index);
}

void SessionTugOfWarPlayerController::OnAddTouchCount() {
  // Every client counts the tap; only the owner's count is the player's.
  if (HasStateAuthority()) TouchCount.Set(TouchCount.Get() + 1);
  // The game is given only the team, not the count, so one call stands for one tap.
  if (TugOfWarGame* game = Game()) game->UpdateTouchCount(TeamIndex.Get());
}

void SessionTugOfWarPlayerController::OnSetIsReady(bool isReady) {
  _readySeen = isReady;
  if (HasStateAuthority()) IsReady.Set(isReady);
  if (TugOfWarGame* game = Game()) game->OnCheckPlayersReadyState();
}

void SessionTugOfWarPlayerController::OnStartCountdown() {
  TugOfWarGame* game = Game();
  if (!game) return;
  // Set before the screen is looked at, so the game counts as started during the countdown and
  // even without a screen.
  game->SetGameStarted();
  if (game->IngameUI) game->IngameUI->StartCountdown();
}

}  // namespace Plimora
