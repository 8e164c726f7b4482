// The load routine of SceneChangeManager, its scene-loaded step and the end of a failed change.
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "plimora/core/Client.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/Utility.h"
#include "plimora/session/SessionManager.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {
namespace {

bool IsNone(Engine::Vector3 position) { return position.sqrMagnitude() < 1e-10f; }

bool NoSession() {
  SessionManager* session = SessionManager::GetInstance();
  return !session || session->IsShutdown();
}

}  // namespace

Engine::Routine SceneChangeManager::LoadSceneRoutine(std::string sceneName, bool showLoadingUI, bool isAsyncLoad) {
  OnStartLoadScene.Invoke();
  if (!NoSession() && sceneName != kThroughScene) {
    // The session loads the target for every client once the canvas is up.
    const int sceneIdx = Utility::GetSceneBuildIdByName(sceneName);
    if (sceneIdx == -1) {
      FailChange("the scene table has no scene \"" + sceneName + "\"");
      co_return;
    }
    _nowFading = true;
    LoadingUI::Instance()->FadeIn(sceneIdx, [sceneIdx] {
      if (SessionManager* session = SessionManager::GetInstance()) session->MoveScene(sceneIdx);
    });
    co_return;
  }
  if (showLoadingUI) {
    const std::string& target = sceneName == kThroughScene && movingSceneInfo ? movingSceneInfo->SceneName : sceneName;
    FadeIn(Utility::GetSceneBuildIdByName(target));
    Engine::Ref<LoadingUI> loading = LoadingUI::Instance();
    // A named awaiter: g++ 12 destroys the temporaries of a co_await operand twice.
    auto fadedIn = Engine::WaitUntil([loading] { return !loading || loading->IsFaded(); });
    co_await fadedIn;
  }
  _asyncOperation = Engine::SceneManager::LoadSceneAsync(sceneName);
  if (!_asyncOperation) {
    FailChange("the scene \"" + sceneName + "\" could not be loaded");
    co_return;
  }
  _asyncOperation->SetAllowSceneActivation(false);
  while (_asyncOperation->progress() < 0.9f) co_await Engine::NextFrame();
  if (!isAsyncLoad) MaybeCompleteMoveToScene();
}

// The change ends here, not in a scene-loaded step that will never come: the canvas comes down and
// whoever waits for the change hears of it.
void SceneChangeManager::FailChange(const std::string& why) {
  Engine::Debug::LogError("SceneChangeManager: the change ends unfinished: " + why);
  _loadSceneRoutine = {};
  _asyncOperation.reset();
  movingSceneInfo.reset();
  _isReturningToTownScene = false;
  FinishAction failed = std::exchange(_onFailAction, {});
  _onFinishAction = {};
  if (_nowFading || LoadingUI::Instance()->IsFadeStarted()) FadeOut({});
  if (failed) failed();
}

void SceneChangeManager::OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode /*mode*/) {
  const std::string sceneName = scene.name();
  if (_loadSceneRoutine) StopCoroutine(std::exchange(_loadSceneRoutine, {}));
  if (sceneName == kThroughScene) {
    if (movingSceneInfo) {
      MovingSceneInfo hop = *movingSceneInfo;
      StartChange(hop.SceneName, hop.ShowLoadingUI, hop.IsAsyncLoad, hop.OnFinishAction, hop.OnFailAction);
    }
    return;
  }
  if (sceneName != "MiboHome" && sceneName != "MediaRoom_Base") _enterGroundIdx = -1;
  Client::ActivateJoystick();
  _asyncOperation.reset();
  // With a session the session's own load-done step fades out.
  SessionManager* session = SessionManager::GetInstance();
  const bool networkRunning = session && session->IsNetworkRunning();
  if ((_nowFading || LoadingUI::Instance()->IsFaded()) && !networkRunning) FadeOut({});
  if (sceneName == "MediaRoom_Base") {
    if (Client* client = Client::GetInstance()) client->ApplySpawnSetting();
  } else {
    ApplySpawnPos();
  }
  _isReturningToTownScene = false;
  FinishSceneLoaded(sceneName);
}

void SceneChangeManager::FinishSceneLoaded(const std::string& sceneName) {
  FinishAction finish = std::exchange(_onFinishAction, {});
  _onFailAction = {};
  if (finish) finish();
  OnFinishLoadScene.Invoke(sceneName);
  if (NoSession() && sceneName == "MiboTown") OnMoveToTownEvent.Invoke();
  if (sceneName == "MiboTown") _homeKind = HomeKind::Cnt;
  Engine::Resources::UnloadUnusedAssets();
}

// A pose at the origin counts as none. The reserved pose becomes the next one for the change after
// this, so a player back from a home stands where they left the town.
void SceneChangeManager::ApplySpawnPos() {
  Client* client = Client::GetInstance();
  if (IsNone(_spawnPos)) {
    if (client) client->ApplySpawnSetting();
  } else {
    if (client) {
      SpawnSetting* spawn = SpawnSetting::CreateSpawnSetting(_spawnPos, _spawnRotation);
      client->ApplySpawnSetting(spawn);
      Engine::Destroy(spawn->gameObject());
    }
    _spawnPos = Engine::Vector3::zero();
    _spawnRotation = Engine::Quaternion::identity();
  }
  if (!IsNone(_revSpawnPos)) {
    _spawnPos = _revSpawnPos;
    _spawnRotation = _revSpawnRotation;
    _revSpawnPos = Engine::Vector3::zero();
    _revSpawnRotation = Engine::Quaternion::identity();
  }
}

}  // namespace Plimora
