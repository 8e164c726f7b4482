/*
 * Runs the jump game from the building's side: it finds the platforms, screen and goal, then turns
 * their signals into the start and end of a run. The store's inside and outside events drive
 * preparation and clean-up, while the starting platform calls OnStartGame. A run ends in
 * OnFinishGame, reached from the goal trigger or from the clock's OnFinished, and a coroutine then
 * plays out the result.
 */
#include "plimora/games/MiboPang.h"

#include "engine/core/Objects.h"
#include "engine/core/Wait.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/UtilityExtensions.h"

namespace Plimora {
namespace {

// Switched on once the player is inside and off as the way out starts; without a client or camera
// controller it does nothing.
void FollowJumpHeight(bool on) {
  if (Client* client = Client::GetInstance(); client && client->CameraController())
    client->CameraController()->shouldUpdateYPositionWhileJumping = on;
}

PlayerController* JumperController() {
  Client* client = Client::GetInstance();
  return client && client->Player() ? client->Player()->playerController.get() : nullptr;
}

}  // namespace

void MiboPang::Init() {
  MiboTownStore::Init();
  if (!missionInteraction) missionInteraction = GetComponent<MissionInteraction>();
  // Active screens only: the templates' own inactive copies are no screen of this building.
  if (!_miboPangUI) _miboPangUI = Engine::FindObjectOfType<MiboPangUI>();
  if (_miboPangUI) _miboPangUI->Init(this);
  _destroyOnOutStore = false;
  InitObstacles();
}

// Runs from Init and again on entry, so it must stand repetition: the list is rebuilt from empty,
// and the root and screen are searched for only while unset.
void MiboPang::InitObstacles() {
  _obstacles.clear();
  // A building made in the town finds its platforms, screen and goal in the interior it made.
  if (MiboTownIndoor* inside = indoorScript()) {
    if (!_obstaclesRoot) _obstaclesRoot = inside->transform()->Find(kObstaclesName);
    if (!_miboPangUI) {
      _miboPangUI = inside->GetComponentInChildren<MiboPangUI>(true);
      if (_miboPangUI) _miboPangUI->Init(this);
    }
    // Done before the root check below, so the goal gets its listener even when no platform root
    // is found.
    BindGoal(inside->transform()->Find(kGoalName));
  }
  if (!_obstaclesRoot) return;
  for (MiboPangObstacle* obstacle :
       EngineExtensions::GetComponentsOnlyInChildren<MiboPangObstacle>(_obstaclesRoot->gameObject(), false)) {
    // Clears the stepped mark, so the platform can score again. The screen has to be looked up
    // before this loop, since each platform keeps the one it is handed here.
    obstacle->Init(this, _miboPangUI.get());
    _obstacles.emplace_back(obstacle);
  }
}

void MiboPang::BindGoal(Engine::Transform* goal) {
  auto* area = goal ? goal->gameObject()->GetComponent<TriggerArea>() : nullptr;
  // An area that is already bound is left alone, so entering again adds no second listener to it.
  if (!area || _goalArea.get() == area) return;
  _goalArea = area;
  Engine::Ref<MiboPang> self(this);
  area->OnTriggerEnterEvent.Add([self] {
    // A win needs a started run and a running clock, so touching the goal before the starting
    // platform has no effect.
    if (self && self->_miboPangUI && self->_miboPangUI->IsStartGame() && self->_miboPangUI->timer() &&
        self->_miboPangUI->timer()->IsTimerRunning())
      self->OnFinishGame(true);
  });
}

void MiboPang::Initialize() {
  InitObstacles();
  ChangeBGM(kMusic, kMusicVolume, true);
}

void MiboPang::OnEnable() {
  MiboTownStore::OnEnable();
  Engine::Ref<MiboPang> self(this);
  // The stored handles guard against subscribing twice, and OnDisable needs them to remove exactly
  // these listeners.
  if (!_insideDone) _insideDone = OnGoInsideDoneEvent.Add([self] { if (self) self->OnGoInsideDone(); });
  if (!_outsideStart) _outsideStart = OnGoOutsideStartEvent.Add([self] { if (self) self->OnGoOutsideStart(); });
  if (!_outsideDone) _outsideDone = OnGoOutsideDoneEvent.Add([self] { if (self) self->OnGooutsideDone(); });
}

void MiboPang::OnDisable() {
  if (_insideDone) OnGoInsideDoneEvent.Remove(*_insideDone);
  if (_outsideStart) OnGoOutsideStartEvent.Remove(*_outsideStart);
  if (_outsideDone) OnGoOutsideDoneEvent.Remove(*_outsideDone);
  // Emptying the handles lets the next OnEnable subscribe again.
  _insideDone.reset();
  _outsideStart.reset();
  _outsideDone.reset();
  MiboTownStore::OnDisable();
}

void MiboPang::OnGoInsideStore() {
  MiboTownStore::OnGoInsideStore();
  // SetPrevSkateState in OnGooutsideDone is the counterpart of this call.
  if (PlayerController* controller = JumperController()) controller->OnSkateBoard(false, true);
}

void MiboPang::OnGoInsideDone() {
  Initialize();
  if (Network::NetworkManager* network = Network::NetworkManager::GetInstance())
    network->CreateUserSpaceUsage(kUsageCode);
  if (_miboPangUI) {
    _miboPangUI->OnShowStartPanel();
    _miboPangUI->ShowExitButton(true);
  }
  FollowJumpHeight(true);
}

void MiboPang::OnGoOutsideStart() {
  if (_miboPangUI) _miboPangUI->ShowExitButton(false);
  FollowJumpHeight(false);
}

void MiboPang::OnGooutsideDone() {
  if (PlayerController* controller = JumperController()) controller->SetPrevSkateState();
}

void MiboPang::OnGoOutsideStore() {
  MiboTownStore::OnGoOutsideStore();
  // Once the player has left, the clock running out must not finish the run.
  RemoveTimerListener();
}

void MiboPang::RemoveTimerListener() {
  Timer* timer = _miboPangUI ? _miboPangUI->timer() : nullptr;
  if (timer && _timerEnd) timer->OnFinished.Remove(*_timerEnd);
  _timerEnd.reset();
}

void MiboPang::OnStartGame() {
  if (!_miboPangUI) return;
  _miboPangUI->StartGame();
  // The previous run's listener goes before its handle is overwritten; otherwise it could no
  // longer be removed and a timeout would finish the run twice.
  RemoveTimerListener();
  Engine::Ref<MiboPang> self(this);
  if (Timer* timer = _miboPangUI->timer())
    _timerEnd = timer->OnFinished.Add([self] {
      if (self) self->OnFinishGame(false);
    });
}

void MiboPang::OnFinishGame(bool isSuccess) {
  // After a win the clock can no longer report the same run as lost.
  RemoveTimerListener();
  StartCoroutine(FinishGameRoutine(isSuccess));
}

Engine::Routine MiboPang::FinishGameRoutine(bool isSuccess) {
  Engine::Ref<MiboPang> self(this);
  Engine::Ref<MiboPangUI> screen = _miboPangUI;
  if (!screen) co_return;
  screen->StopTimer();
  screen->OnShowFinishPanel();
  if (isSuccess) {
    if (missionInteraction) missionInteraction->RequestMissionState();
    // The save is started but not awaited, so the pause below runs alongside it.
    screen->SaveHighScore().Forget();
  }
  co_await Engine::WaitForSeconds(kRankingDelaySeconds);
  // The building or its screen may be gone after the pause, so both are tested again.
  if (self && screen) screen->ShowLeaderboard().Forget();
}

}  // namespace Plimora
