/*
 * Starts scene changes and keeps the poses, flags and home kind that go with them. StartLoadScene,
 * StartLoadSceneAsync and MoveToHomeScene lead to StartChange, unless a request for the town turns
 * into a visit. StartChange runs twice for a complete change: the first pass remembers the target
 * in movingSceneInfo and loads "Through", the second, called by the scene-loaded step, clears it
 * and loads the target. _loadSceneRoutine marks a change under way and is what refuses an
 * overlapping one. The pose setters fill slots that the scene-loaded step reads on arrival.
 */
#include "plimora/core/SceneChangeManager.h"

#include <array>
#include <utility>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/SpaceCode.h"
#include "plimora/campus/ZurIduzCanvas.h"
#include "plimora/campus/ZurIduz_tp.h"
#include "plimora/core/Client.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/core/SoundManager.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/session/ChatManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {

// ---- starting a change --------------------------------------------------------------------------

bool SceneChangeManager::StartLoadScene(const std::string& sceneName, bool showLoadingUI, bool isAsyncLoad,
                                        FinishAction onFinishAction) {
  // The awaited form goes straight to StartChange and skips this check. The empty last argument
  // means that a change breaking off later is logged but not reported to this caller.
  if (sceneName == "MiboTown" && JoinTownSessionInstead()) return true;
  return StartChange(sceneName, showLoadingUI, isAsyncLoad, std::move(onFinishAction), {});
}

// A guest already waits in the host's lobby channel: the town is entered as the host's session so
// that they meet, and the session's own load replaces this change.
bool SceneChangeManager::JoinTownSessionInstead() {
  SessionManager* sessions = SessionManager::GetInstance();
  // No session manager counts as single play, so the check goes on; the signed-in user is then
  // taken as the host.
  if (sessions && sessions->Mode() != SessionManager::SessionMode::Single) return false;
  const TutorialManager* tutorial = TutorialManager::GetInstance();
  const ChatManager* chat = ChatManager::GetInstance();
  if (!tutorial || !tutorial->IsSkipTutorial() || !chat) return false;
  const std::int32_t host =
      sessions ? sessions->HostUserSeqNo() : Network::MiboNetworkManager::Instance().GetUserData().userSeqNo();
  // The host is one of the counted users: 1 means nobody else is there, 2 is the lowest count that
  // starts the visit.
  if (chat->GetChannelUserCount(SessionManager::GetUserLobbyName(host)) <= 1) return false;
  // StartChange is not run on this path, so the joystick and the music are stopped here.
  Client::StopJoystick();
  if (SoundManager* sound = SoundManager::GetInstance()) sound->StopAllBGMs();
  SessionManager::Instance()->GoToUserTown(host, nullptr);
  return true;
}

// Only the change's own actions hold the completion, so a change forgotten on its way (the manager
// removed, its actions cleared) ends the task cancelled rather than leaving it waiting.
Engine::Task<bool> SceneChangeManager::StartLoadSceneAsync(std::string sceneName, bool showLoadingUI,
                                                           bool isAsyncLoad) {
  Engine::TaskCompletionSource<bool> done;
  Engine::Task<bool> outcome = done.GetTask();
  auto loaded = [done]() mutable { done.TrySetResult(true); };
  auto failed = [done]() mutable { done.TrySetResult(false); };
  // A refusal runs neither action, so the result is set here and the caller receives a task that
  // is already complete.
  if (!StartChange(sceneName, showLoadingUI, isAsyncLoad, std::move(loaded), std::move(failed)))
    done.TrySetResult(false);
  return outcome;
}

// A refused change leaves everything as it was: no music stops, no flag is set.
bool SceneChangeManager::StartChange(const std::string& sceneName, bool showLoadingUI, bool isAsyncLoad,
                                     FinishAction onFinish, FinishAction onFail) {
  // OnSceneLoaded empties the routine before it calls here for the second half; otherwise the
  // change would refuse itself.
  if (_loadSceneRoutine) {
    Engine::Debug::LogError("SceneChangeManager: the change to \"" + sceneName +
                            "\" is dropped: another change is under way");
    return false;
  }
  // Checks the target in the first half; the second half has already passed it. "Through" is not
  // looked up here, so its absence shows as a failed load in the routine.
  if (!movingSceneInfo && !Engine::SceneManager::IsRegistered(sceneName)) {
    Engine::Debug::LogError("SceneChangeManager: the build has no scene \"" + sceneName + "\"");
    return false;
  }
  Client::StopJoystick();
  if (SoundManager* sound = SoundManager::GetInstance()) sound->StopAllBGMs();
  if (sceneName == "MiboTown") PrepareTownChange();

  std::string load = sceneName;
  // For "MiboHome" the first pass stores that name and loads "Through". On arrival there the
  // second pass finds movingSceneInfo set, clears it and loads "MiboHome" itself.
  if (movingSceneInfo) {
    movingSceneInfo.reset();
  } else {
    // The actions are copied, not moved: the hop needs them for the second half, while the members
    // below serve a failure in the first.
    movingSceneInfo = MovingSceneInfo{sceneName, showLoadingUI, isAsyncLoad, onFinish, onFail};
    if (Client* client = Client::GetInstance(); client && client->Player())
      client->Player()->transform()->SetParent(nullptr, true);
    load = kThroughScene;
  }
  _onFinishAction = std::move(onFinish);
  _onFailAction = std::move(onFail);
  // Started last, because the routine reads movingSceneInfo to pick the target's picture.
  _loadSceneRoutine = StartCoroutine(LoadSceneRoutine(load, showLoadingUI, isAsyncLoad));
  return true;
}

void SceneChangeManager::PrepareTownChange() {
  // The home kind is given up when the change starts. FinishSceneLoaded clears it again on arrival
  // in town, which covers a kind set in between.
  _homeKind = HomeKind::Cnt;
  if (ZurIduz_tp::Instance()) ZurIduzCanvas::DestroyZurIduzCanvas();
  _isReturningToTownScene = true;
}

bool SceneChangeManager::MoveToHomeScene(Plimora::HomeKind homeKind, bool showLoadingUI, bool isAsyncLoad,
                                         FinishAction onFinishAction) {
  const bool started = StartLoadScene("MiboHome", showLoadingUI, isAsyncLoad, std::move(onFinishAction));
  // A refused change leaves here, so it neither alters the stored kind nor sends a usage report.
  if (!started) return false;
  SetHomeKind(homeKind);
  if (Client* client = Client::GetInstance()) {
    client->ReturnToDefaultSetting();
    Client::StopJoystick();
  }
  return true;
}

void SceneChangeManager::SetHomeKind(Plimora::HomeKind homeKind) {
  _homeKind = homeKind;
  std::string_view code;
  switch (homeKind) {
    case HomeKind::SingleHome: code = Network::SpaceCode::MiboHome; break;
    case HomeKind::DreamHome: code = Network::SpaceCode::Ground; break;
    case HomeKind::FamilyHome: code = Network::SpaceCode::FamilyGround; break;
    case HomeKind::Cnt: return;
  }
  // Without the callback client nobody is signed in, so there is no one to report for.
  if (auto* network = Network::NetworkManager::GetInstance()) network->CreateUserSpaceUsage(std::string(code));
}

// Does nothing unless a load is waiting at 0.9 with activation off; a call at 0.5 has no effect
// and is not remembered. A change with isAsyncLoad holds back two loads, the hop and the target,
// and needs a call for each.
void SceneChangeManager::MaybeCompleteMoveToScene() {
  if (_asyncOperation && !_asyncOperation->allowSceneActivation() && _asyncOperation->progress() >= 0.9f)
    _asyncOperation->SetAllowSceneActivation(true);
}

// ---- poses --------------------------------------------------------------------------------------

void SceneChangeManager::SetSpawnSetting(const SpawnSetting& spawnSetting) {
  if (const Engine::Transform* player = spawnSetting.PlayerSettingTransform())
    SetSpawnSetting(player->position(), player->rotation());
}

// ApplySpawnPos reads a position at the origin as no pose, so a rotation set with a zero position
// is not applied.
void SceneChangeManager::SetSpawnSetting(Engine::Vector3 position, Engine::Quaternion rotation) {
  _spawnPos = position;
  _spawnRotation = rotation;
}

void SceneChangeManager::ReserveSpawn(const SpawnSetting& spawnSetting) {
  if (const Engine::Transform* player = spawnSetting.PlayerSettingTransform()) {
    _revSpawnPos = player->position();
    _revSpawnRotation = player->rotation();
  }
}

void SceneChangeManager::SetNamedSpawnSetting(const std::string& name, Engine::Vector3 position,
                                              Engine::Quaternion rotation) {
  _namedSpawnPoses[name] = SpawnPose{position, rotation};
}

void SceneChangeManager::ApplyNamedSpawnSetting(const std::string& name, bool remove) {
  auto it = _namedSpawnPoses.find(name);
  if (it == _namedSpawnPoses.end()) return;
  // The pose is copied out before the erase, which invalidates the iterator.
  SetSpawnSetting(it->second.position, it->second.rotation);
  if (remove) _namedSpawnPoses.erase(it);
}

// ---- fades and state ----------------------------------------------------------------------------

void SceneChangeManager::FadeIn(int sceneIdx) {
  _nowFading = true;
  LoadingUI::Instance()->FadeIn(sceneIdx, {});
}

void SceneChangeManager::FadeOut(FinishAction onFinish) {
  LoadingUI::Instance()->FadeOut(std::move(onFinish));
  // Falls when the fade-out begins, not when the canvas is down.
  _nowFading = false;
}

void SceneChangeManager::ClearSceneChangeManager() {
  _spawnPos = Engine::Vector3::zero();
  _spawnRotation = Engine::Quaternion::identity();
  _isReturningToTownScene = false;
  _nowFading = false;
  _homeKind = HomeKind::Cnt;
  _isStartPlimora = false;
  // Drops the listeners of this event; OnMoveToTownEvent and OnFinishLoadScene keep theirs.
  OnStartLoadScene.Clear();
  // Emptying the actions ends a waiting StartLoadSceneAsync task as cancelled. During the hop,
  // movingSceneInfo still holds copies, so that change completes normally.
  _onFinishAction = {};
  _onFailAction = {};
}

bool SceneChangeManager::IsInMultisessionScene() const {
  const std::string name = CurrentSceneName();
  return name == "BumpyraceIngame" || name == "TugOfWarIngame";
}

// ---- life as a service --------------------------------------------------------------------------

void SceneChangeManager::Awake() {
  // Removing the stored handle first keeps a repeated Awake from leaving two listeners, which
  // would handle each loaded scene twice.
  Engine::SceneManager::sceneLoaded.Remove(_sceneLoadedHandle);
  Engine::Ref<SceneChangeManager> self(this);
  _sceneLoadedHandle = Engine::SceneManager::sceneLoaded.Add([self](Engine::Scene scene, Engine::LoadSceneMode mode) {
    if (self) self->OnSceneLoaded(scene, mode);
  });
}

void SceneChangeManager::OnDestroy() { Engine::SceneManager::sceneLoaded.Remove(_sceneLoadedHandle); }

// Without force the && stops at false and the base clean-up is not called.
bool SceneChangeManager::CleanUp(bool force) { return force && ISingleton::CleanUp(true); }

}  // namespace Plimora
