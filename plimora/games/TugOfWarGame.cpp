/*
 * Runs one client's round, from seating through the start to the result. Runner callbacks and the
 * players' networked state drive it: RefreshPlayerControllers rebuilds the roster from the
 * runner's objects, and the start check and the published counts work from that roster. Listen has
 * to bind a runner first, since without one the roster stays empty and the session calls do
 * nothing. Taps then raise two local tallies, which move the rope and the sign and which
 * OnFinishGame compares at the end. Several games can live in one process, each on its own runner,
 * so Find looks them up by runner.
 */
#include "plimora/games/TugOfWarGame.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"
#include "plimora/core/SoundGroupKeys.h"
#include "plimora/core/SoundManager.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/SessionTugOfWarPlayerController.h"
#include "plimora/games/TugOfWarIngameUI.h"
#include "plimora/session/SessionManager.h"
#include "plimora/session/SessionRunner.h"

namespace Plimora {

namespace {

// Awake adds to this list and OnDestroy erases from it; the raw pointers are valid only because
// each game takes itself out.
std::vector<TugOfWarGame*>& LiveTugGames() {
  static std::vector<TugOfWarGame*> live;
  return live;
}

// Null without a client or before its player exists, so Win and Lose test it before they play an
// animation.
PlayerController* TugLocalController() {
  Client* client = Client::GetInstance();
  Player* player = client ? client->Player() : nullptr;
  return player ? player->playerController.get() : nullptr;
}

}  // namespace

// Copies only the references set in the scene. Runner, roster, tallies and slot keep their
// defaults: with a copied _runner, Listen would remove this game from a runner it was never added
// to.
TugOfWarGame::TugOfWarGame(const TugOfWarGame& other)
    : Engine::Behaviour(other),
      IngameUI(other.IngameUI),
      PlayerParentsTransform(other.PlayerParentsTransform),
      _spawnPoints(other._spawnPoints),
      _ropeAnimator(other._ropeAnimator),
      _signObject(other._signObject),
      _mission(other._mission) {}

// The game that woke first. With several runners in the process it may belong to another client,
// so code that knows its runner uses Find.
TugOfWarGame* TugOfWarGame::Instance() { return LiveTugGames().empty() ? nullptr : LiveTugGames().front(); }

TugOfWarGame* TugOfWarGame::Find(const Engine::NetworkRunner* runner) {
  // An unbound game has a null Runner() too, so without this return a null argument would match
  // it.
  if (!runner) return nullptr;
  for (TugOfWarGame* game : LiveTugGames())
    if (game->Runner() == runner) return game;
  return nullptr;
}

void TugOfWarGame::Awake() {
  LiveTugGames().push_back(this);
  _isGameStarted = false;
  // Without a session runner the game stays unbound until Listen is called.
  if (SessionManager* sessions = SessionManager::GetInstance())
    if (SessionRunner* runner = sessions->SRunner()) Listen(runner->Runner());
  ResetRope();
}

void TugOfWarGame::ResetRope() {
  if (!_ropeAnimator) return;
  _ropeAnimator->SetTrigger("Start");
  // 0.5 is also what UpdateRopeAnimation gives for the starting tallies, 10 / (10 + 10), so the
  // first tap moves the rope on from here without a jump.
  _ropeAnimator->SetFloat("Blend", 0.5f);
}

void TugOfWarGame::Start() {
  // A mission set in the scene is kept; the lookup only fills a gap.
  if (!_mission) _mission = GetComponent<MissionInteraction>();
}

void TugOfWarGame::OnDestroy() {
  std::erase(LiveTugGames(), this);
  // Takes the game off the runner's callbacks, which would otherwise still point at it after its
  // end.
  Listen(nullptr);
}

// Moves the callbacks from the old runner to the new one; null only unbinds. Clearing _wasMaster
// lets Update publish once more if this client is master on the new runner.
void TugOfWarGame::Listen(Engine::NetworkRunner* runner) {
  if (_runner) _runner->RemoveCallbacks(this);
  _runner = runner;
  _wasMaster = false;
  if (runner) runner->AddCallbacks(this);
}

// A new master publishes the team counts in its first frame as master.
void TugOfWarGame::Update() {
  Engine::NetworkRunner* runner = Runner();
  if (_wasMaster || !runner || !runner->IsRunning() || !runner->IsSharedModeMasterClient()) return;
  _wasMaster = true;
  RefreshPlayerControllers();
}

// The roster is rebuilt first, because the ready check reads it and the team counts. If the leaver
// was the last one not ready, the others can start now.
void TugOfWarGame::OnPlayerLeft(Engine::NetworkRunner*, Engine::PlayerRef) {
  RefreshPlayerControllers();
  OnCheckPlayersReadyState();
}

void TugOfWarGame::OnSceneLoadDone(Engine::NetworkRunner* runner) {
  if (Client* client = Client::GetInstance()) client->OnEnterTugOfWar();
  if (!runner) return;
  const Engine::GameObject* prefab = Engine::NetworkPrefabTable::Find(SessionTugOfWarPlayerController::kBlueprintPath);
  if (!prefab) {
    Engine::Debug::LogError("No tug-of-war player template");
    return;
  }
  Engine::NetworkObject* object = runner->Spawn(prefab, std::nullopt, std::nullopt, runner->LocalPlayer());
  _localPlayer = object ? object->GetComponent<SessionTugOfWarPlayerController>() : nullptr;
  if (!_localPlayer) return;
  // RefreshPlayerControllers sorts players into teams by this networked value, so it is written
  // right after the spawn.
  if (const Client* client = Client::GetInstance()) _localPlayer->TeamIndex.Set(client->MultiSessionTeamIndex());
  if (IngameUI) IngameUI->SetMinigamePlayerController(_localPlayer.get());
}

void TugOfWarGame::OnShutdown(Engine::NetworkRunner*, Engine::ShutdownReason) {
  if (Client* client = Client::GetInstance()) client->OnExitTugOfWar();
}

// Rebuilds roster, seats, counts and session state from scratch, so it can be repeated after any
// change. Sorting by player id gives clients that see the same players and teams the same seats
// without exchanging them: blue ids 4, 2 and 9 take places 1, 0 and 2, which are slots 6, 5 and 7.
void TugOfWarGame::RefreshPlayerControllers() {
  _players.clear();
  if (Engine::NetworkRunner* runner = Runner())
    for (Engine::NetworkObject* object : runner->Objects()) {
      auto* player = object ? object->GetComponent<SessionTugOfWarPlayerController>() : nullptr;
      // Players not yet spawned here are left out, so their networked values are not read below.
      if (player && player->isActiveAndEnabled() && player->IsSpawnedHere()) _players.emplace_back(player);
    }
  if (IngameUI) IngameUI->SetPlayersCount(static_cast<std::int32_t>(_players.size()));
  std::vector<SessionTugOfWarPlayerController*> red, blue;
  // Any index other than 0 counts as blue, as it does in UpdateTouchCount.
  for (const auto& player : _players) (player->TeamIndex.Get() == 0 ? red : blue).push_back(player.get());
  const auto byId = [](const auto* a, const auto* b) { return a->PlayerId.Get() < b->PlayerId.Get(); };
  std::sort(red.begin(), red.end(), byId);
  std::sort(blue.begin(), blue.end(), byId);
  _playerId = -1;  // until the own player is seated again below
  for (const auto* team : {&red, &blue})
    for (std::size_t i = 0; i < team->size(); ++i) {
      // A team the lobby let grow past its five slots: the rest stand where they are.
      if (static_cast<std::int32_t>(i) >= kTeamSlots) {
        Engine::Debug::LogWarning("Tug of war: player " + std::to_string((*team)[i]->PlayerId.Get()) +
                                  " has no free slot in a team of " + std::to_string(team->size()));
        continue;
      }
      (*team)[i]->SetPosition(static_cast<std::int32_t>(i));
    }
  // The counts include players without a slot: a blue team of six reports 6.
  _redCount = static_cast<std::int32_t>(red.size());
  _blueCount = static_cast<std::int32_t>(blue.size());
  UpdateSessionProperties();
  // Ten players close the room and fewer reopen it, but only before the start, so somebody leaving
  // a running game does not let a newcomer in.
  if (static_cast<std::int32_t>(_players.size()) == MAX_PLAYERS_COUNT)
    CloseSession();
  else if (!_isGameStarted)
    OpenSession();
}

void TugOfWarGame::UpdateSessionProperties() {
  Engine::NetworkRunner* runner = Runner();
  if (!runner || !runner->IsSharedModeMasterClient()) return;
  std::int32_t red = 0;
  // Only red is counted and blue is the rest: a roster of 7 with one red gives TeamRed 1 and
  // TeamBlue 6.
  for (const auto& player : _players) red += player->TeamIndex.Get() == 0 ? 1 : 0;
  std::map<std::string, std::int32_t> properties{{"TeamRed", red},
                                                 {"TeamBlue", static_cast<std::int32_t>(_players.size()) - red}};
  // The room number is read back and sent along with the counts, so that it stays with the room.
  if (std::optional<std::int32_t> room = runner->SessionInfo().Property("roomIndex")) properties["roomIndex"] = *room;
  runner->UpdateSessionProperties(properties);
}

void TugOfWarGame::OnSetAvatarPosition(std::int32_t teamIndex, std::int32_t index) {
  // index is the place within the team: team 1 with index 2 gives slot 7. The slot is stored even
  // when there is no body yet, because the countdown parents the body by it later.
  _playerId = teamIndex == 0 ? index : index + kTeamSlots;
  Engine::Transform* body = LocalPlayerTransform();
  if (!body || _playerId < 0) return;
  const auto slot = static_cast<std::size_t>(_playerId);
  if (slot < PlayerParentsTransform.size() && PlayerParentsTransform[slot])
    body->SetParent(PlayerParentsTransform[slot].get(), true);
  // Set after the parent, so the spawn point has the last word on where the body stands.
  if (slot < _spawnPoints.size() && _spawnPoints[slot])
    body->SetPositionAndRotation(_spawnPoints[slot]->position(), _spawnPoints[slot]->rotation());
}

void TugOfWarGame::OnCheckPlayersReadyState() {
  // With both counts above zero the roster is not empty; on an empty one all_of would be true and
  // start a game without players.
  if (_isGameStarted || _redCount == 0 || _blueCount == 0) return;
  if (std::all_of(_players.begin(), _players.end(), [](const auto& player) { return player && player->IsReadyHere(); }))
    OnStartGame();
}

void TugOfWarGame::OnStartGame() {
  if (_isGameStarted) return;
  Engine::Debug::Trace("시작");
  // Set before the calls below, so a repeated call returns at once and RefreshPlayerControllers no
  // longer reopens the session that is closed next.
  _isGameStarted = true;
  CloseSession();
  if (_localPlayer) _localPlayer->StartCountdownRpc();
  if (_mission) _mission->RequestMissionState();
}

void TugOfWarGame::UpdateTouchCount(std::int32_t teamIndex) {
  (teamIndex == 0 ? _redTally : _blueTally) += 1;
  // The sign is mirrored only while blue leads; a tie shows it unmirrored, as a red lead does.
  if (_signObject) _signObject->transform()->SetLocalScale(_redTally < _blueTally ? Engine::Vector3{-1, 1, 1} : Engine::Vector3::one());
  UpdateRopeAnimation();
}

// Blend is blue's share of both tallies: 22 red and 25 blue give 25 / 47, about 0.53. Starting at
// kStartTally keeps the sum above zero and softens early taps: the first blue one gives 11 / 21,
// about 0.52, instead of 1.
void TugOfWarGame::UpdateRopeAnimation() {
  if (_ropeAnimator)
    _ropeAnimator->SetFloat("Blend", static_cast<float>(_blueTally) / static_cast<float>(_redTally + _blueTally));
}

// Decided from this client's own tallies: every client may see its own result.
void TugOfWarGame::OnFinishGame() {
  // A client without an own player is treated as red.
  const bool red = !_localPlayer || _localPlayer->TeamIndex.Get() == 0;
  // On a tie both sides win, and the early return leaves the rope without a Win_R or Win_L
  // trigger.
  if (_redTally == _blueTally) {
    Win();
    return;
  }
  const bool redWins = _redTally > _blueTally;
  if (_ropeAnimator) _ropeAnimator->SetTrigger(redWins ? "Win_R" : "Win_L");
  if (redWins == red)
    Win();
  else
    Lose();
}

void TugOfWarGame::Win() {
  SoundManager::Instance()->PlayBGM("Sound/BGM/Effect_TugOfWar_GameWin", SoundGroupKeys::BGM, 0.5f, false, 0, 0, false);
  if (IngameUI) IngameUI->ShowWinPopup();
  SetParentNull();
  if (PlayerController* controller = TugLocalController()) controller->OnPlayTugOfWarAnimation("Tug_Win");
}

void TugOfWarGame::Lose() {
  SoundManager::Instance()->PlayBGM("Sound/BGM/Effect_TugOfWar_GameLoss", SoundGroupKeys::BGM, 0.5f, false, 0, 0, false);
  if (IngameUI) IngameUI->ShowLosePopup();
  // The routine waits before it releases, so the losing animation below starts while the body is
  // still on its slot's parent. Win releases the body at once.
  StartCoroutine(ReleaseAfterLoss());
  if (PlayerController* controller = TugLocalController()) controller->OnPlayTugOfWarAnimation("Tug_Lose");
}

Engine::Routine TugOfWarGame::ReleaseAfterLoss() {
  co_await Engine::WaitForSeconds(kLoseReleaseSeconds);
  SetParentNull();
}

void TugOfWarGame::SetParentNull() {
  if (Engine::Transform* body = LocalPlayerTransform()) body->SetParent(nullptr, true);
}

void TugOfWarGame::CloseSession() {
  if (Engine::NetworkRunner* runner = Runner()) runner->SetSessionIsOpen(false);
}

void TugOfWarGame::OpenSession() {
  if (Engine::NetworkRunner* runner = Runner()) runner->SetSessionIsOpen(true);
}

Engine::Transform* TugOfWarGame::LocalPlayerTransform() const {
  if (_localBody) return _localBody.get();
  Client* client = Client::GetInstance();
  Player* player = client ? client->Player() : nullptr;
  return player ? player->transform() : nullptr;
}

}  // namespace Plimora
