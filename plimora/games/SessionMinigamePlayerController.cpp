/*
 * Carries one race player from its spawn to the finish. The owner publishes its identity when
 * spawned, readiness calls make the game check its players, and the waiting routine ends with the
 * owner sending the start call. That call marks the game as started on each client, which lets
 * Render score the owner's run until ScoreAt sees the finish line passed.
 */
#include "plimora/games/SessionMinigamePlayerController.h"

#include "engine/core/Wait.h"
#include "engine/realtime/NetworkRunner.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/games/BumpyraceGame.h"
#include "plimora/games/BumpyraceIngameUI.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

namespace {

PlayerController* RaceLocalController() {
  Client* client = Client::GetInstance();
  Player* player = client ? client->Player() : nullptr;
  return player ? player->playerController.get() : nullptr;
}

}  // namespace

BumpyraceGame* SessionMinigamePlayerController::Game() const { return BumpyraceGame::Find(Runner()); }

void SessionMinigamePlayerController::Spawned() {
  _isSpawned = true;
  if (HasStateAuthority()) {
    Nickname.Set(Text16(SessionManager::Instance()->NickName()));
    PlayerID.Set(Runner()->LocalPlayer().PlayerId());
    // The number the session proved for this client, so no one races under another user's number.
    const Engine::PlayerRef me = Runner()->LocalPlayer();
    UserSeqNo.Set(Runner()->GetPlayerUserId(me).value_or(Network::NetworkManager::Instance()->UserSeqNoToInt()));
    if (PlayerController* controller = RaceLocalController()) controller->OnSetCheckPoint({0, 0, 2});
  }
  // Runs for remote players' copies too, so each client's game takes the newcomer into its list.
  if (BumpyraceGame* game = Game()) game->RefreshPlayerControllers();
}

void SessionMinigamePlayerController::Despawned(Engine::NetworkRunner*, bool) { _isSpawned = false; }

void SessionMinigamePlayerController::OnSetIsReady(bool isReady) {
  // Set before the game checks readiness, because IsReadyHere must already answer true where the
  // property has not arrived yet.
  _readySeen = isReady;
  if (HasStateAuthority()) IsReady.Set(isReady);
  if (BumpyraceGame* game = Game()) game->OnCheckPlayersReadyState();
}

void SessionMinigamePlayerController::OnStartCountDown(std::int32_t startIndex) {
  BumpyraceGame* game = Game();
  // More than one player's object can send the start, so only the first call to arrive begins the
  // countdown and the rank updates.
  if (!game || game->IsGameStarted()) return;
  game->SetGameStarted();
  if (game->IngameUI) game->IngameUI->StartCountdown(startIndex);
  game->OnShowRankUI();
  game->StartUpdatingRanks();
}

void SessionMinigamePlayerController::OnAddFinishedPlayer() {
  if (BumpyraceGame* game = Game()) game->AddFinishedPlayer(this);
}

void SessionMinigamePlayerController::OnWaitingRoutine() {
  // Stops a wait already running, so that two routines never count on the same text.
  OnStopGameRoutine();
  _waitingRoutine = StartCoroutine(WaitingRoutine());
}

void SessionMinigamePlayerController::OnStopGameRoutine() {
  if (!_waitingRoutine) return;
  StopCoroutine(_waitingRoutine);
  _waitingRoutine = {};
  // Only the owner writes its player; elsewhere the flag follows the owner's.
  if (HasStateAuthority()) IsActivatedStartGameRoutine.Set(false);
}

Engine::Routine SessionMinigamePlayerController::WaitingRoutine() {
  if (HasStateAuthority()) IsActivatedStartGameRoutine.Set(true);
  BumpyraceGame* game = Game();
  BumpyraceIngameUI* screen = game ? game->IngameUI.get() : nullptr;
  // Shows 60 down to 11, one second each, so the wait lasts about 50 seconds and ends without
  // showing 10.
  for (int s = kWaitingSeconds; s > kWaitingEnd; --s) {
    if (screen) screen->SetText(s);
    co_await Engine::WaitForSeconds(1);
  }
  // The routine drops its own handle, so IsWaitingHere turns false and a later OnStopGameRoutine
  // finds nothing to stop.
  _waitingRoutine = {};
  if (screen) screen->DeactivateText();
  // Elsewhere than on the owner's client the call is not allowed and goes nowhere: the owner starts.
  if (!HasStateAuthority()) co_return;
  if (game) game->CloseSession();
  StartCountDownRpc(0);
}

// The start goes out through the controller the screen holds, not through this one: the call is
// accepted only from the state authority, and this object may belong to another client.
void SessionMinigamePlayerController::StartCountdown(std::int32_t startIndex) {
  if (BumpyraceGame* game = Game()) game->CloseSession();
  if (BumpyraceGame* game = Game())
    if (game->IngameUI)
      if (SessionMinigamePlayerController* mine = game->IngameUI->MinigamePlayerController())
        mine->StartCountDownRpc(startIndex);
}

void SessionMinigamePlayerController::Render() {
  if (!_isSpawned || !HasStateAuthority()) return;
  BumpyraceGame* game = Game();
  if (!game || !game->IsGameStarted() || _finishedHere || IsFinished.Get()) return;
  if (Engine::Transform* local = game->LocalPlayerTransform()) ScoreAt(local->position().z);
}

// Does not check authority itself; Render does so before calling. At z = 3 the score is 0, at z =
// -120 it is 120. At z = -536 the first finisher gets 540 + 100 - 0 = 640 and rank 0, the third
// 640 - 20 = 620 and rank 2. A finisher stays above the best running score of 535 while at most
// ten finished before it.
void SessionMinigamePlayerController::ScoreAt(float z) {
  if (z > 0) {
    Score.Set(0);
    return;
  }
  if (z >= -kFinishLine) {
    Score.Set(-z);
    return;
  }
  BumpyraceGame* game = Game();
  const auto n = static_cast<std::int32_t>(game ? game->FinishedControllers().size() : 0);
  Score.Set(kFinishScore + 100.0f - 10.0f * static_cast<float>(n));
  FinalRank.Set(n);
  IsFinished.Set(true);
  _finishedHere = true;  // the property reads as set only from the next network tick
  if (game && game->IngameUI) game->IngameUI->ShowFinishPopup();
  // Sent last, because the sender handles it at once and would otherwise be counted in its own n.
  AddFinishedPlayerRpc();
}

}  // namespace Plimora
