// SceneChangeManager: the one way to change scene. Every change fades the loading canvas in over the
// target's picture, hops through the empty scene "Through" and then loads the target; while a
// realtime session runs the last step is the session's own scene change. Around the change it keeps
// where the player is placed next (the next spawn pose, a reserved return pose, named poses), the
// home kind, the ground a home was entered from and the started flag. It refuses a clean-up without
// force. One per process (ISingleton); main thread only.
//
//   auto* scenes = Plimora::SceneChangeManager::Instance();
//   scenes->StartLoadScene("MiboTown", true, false, [] { Plimora::Client::Instance()->ActivateClient(); });
//   bool loaded = co_await scenes->StartLoadSceneAsync("MiboHome", true, false);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "plimora/core/ISingleton.h"
#include "plimora/editing/HomeKind.h"

namespace Plimora {

class SpawnSetting;

class SceneChangeManager : public ISingleton<SceneChangeManager> {
 public:
  using FinishAction = std::function<void()>;

  static constexpr const char* kThroughScene = "Through";

  // A change whose first half, the hop into "Through", is under way.
  struct MovingSceneInfo {
    std::string SceneName;
    bool ShowLoadingUI = false;
    bool IsAsyncLoad = false;
    FinishAction OnFinishAction;
    FinishAction OnFailAction;
  };

  struct SpawnPose {
    Engine::Vector3 position;
    Engine::Quaternion rotation;
  };

  // Starts a change; onFinishAction runs once the target has loaded. False, with an error log, when
  // the change is refused (another change is under way, or the build has no such scene) and then
  // onFinishAction never runs. The town scene asked for outside a visit while a guest waits in the
  // host's lobby channel (tutorial skipped) becomes the visit to the host's town: true, and
  // onFinishAction is dropped.
  bool StartLoadScene(const std::string& sceneName, bool showLoadingUI, bool isAsyncLoad,
                      FinishAction onFinishAction);
  // The same, awaited: true once the target has loaded, false when the change was refused or
  // failed on its way.
  Engine::Task<bool> StartLoadSceneAsync(std::string sceneName, bool showLoadingUI, bool isAsyncLoad);
  bool MoveToHomeScene(HomeKind homeKind, bool showLoadingUI, bool isAsyncLoad, FinishAction onFinishAction);
  // Stores the kind and reports the home's space usage (Cnt is stored without a report).
  void SetHomeKind(HomeKind homeKind);
  // Lets a load held back at 90 % activate.
  void MaybeCompleteMoveToScene();

  void SetSpawnSetting(const SpawnSetting& spawnSetting);
  void SetSpawnSetting(Engine::Vector3 position, Engine::Quaternion rotation);
  void ReserveSpawn(const SpawnSetting& spawnSetting);
  void SetReserveReturnPos(Engine::Vector3 position) { _revSpawnPos = position; }
  void SetReserveReturnRotation(Engine::Quaternion rotation) { _revSpawnRotation = rotation; }
  void SetNamedSpawnSetting(const std::string& name, Engine::Vector3 position, Engine::Quaternion rotation);
  // Makes the named pose the next spawn pose; nothing for an unknown name.
  void ApplyNamedSpawnSetting(const std::string& name, bool remove);
  void RemoveNamedSpawnSetting(const std::string& name) { _namedSpawnPoses.erase(name); }
  std::optional<SpawnPose> TEST_NamedSpawnPose(const std::string& name) const {
    auto it = _namedSpawnPoses.find(name);
    return it == _namedSpawnPoses.end() ? std::nullopt : std::optional(it->second);
  }
  void SetEnterGround(std::int32_t idx) { _enterGroundIdx = idx; }

  void FadeIn(int sceneIdx);
  void FadeOut(FinishAction onFinish);
  void StartPlimora() { _isStartPlimora = true; }
  void ResetStartPlimora() { _isStartPlimora = false; }
  // Resets the change state; the reserved pose, the named poses, a pending hop and the entered
  // ground stay.
  void ClearSceneChangeManager();

  bool IsStartPlimora() const { return _isStartPlimora; }
  std::string CurrentSceneName() const { return Engine::SceneManager::GetActiveScene().name(); }
  std::int32_t EnterGroundIdx() const { return _enterGroundIdx; }
  Plimora::HomeKind HomeKind() const { return _homeKind; }
  bool IsInMultisessionScene() const;
  // From StartLoadScene until the target's scene-loaded step (or the change's failure).
  bool IsChangingScene() const { return static_cast<bool>(_loadSceneRoutine); }

  Engine::Event<> OnStartLoadScene;
  Engine::Event<> OnMoveToTownEvent;
  Engine::Event<const std::string&> OnFinishLoadScene;

  void Awake() override;
  void OnDestroy() override;
  bool CleanUp(bool force) override;

 private:
  bool StartChange(const std::string& sceneName, bool showLoadingUI, bool isAsyncLoad, FinishAction onFinish,
                   FinishAction onFail);
  void PrepareTownChange();
  bool JoinTownSessionInstead();
  Engine::Routine LoadSceneRoutine(std::string sceneName, bool showLoadingUI, bool isAsyncLoad);
  void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);
  void FinishSceneLoaded(const std::string& sceneName);
  void ApplySpawnPos();
  void FailChange(const std::string& why);

  std::shared_ptr<Engine::AsyncOperation> _asyncOperation;
  Engine::Coroutine _loadSceneRoutine;
  Plimora::HomeKind _homeKind = HomeKind::Cnt;
  std::int32_t _enterGroundIdx = -1;
  bool _isReturningToTownScene = false;
  bool _nowFading = false;
  bool _isStartPlimora = false;
  FinishAction _onFinishAction;
  FinishAction _onFailAction;
  Engine::Vector3 _spawnPos;
  Engine::Quaternion _spawnRotation = Engine::Quaternion::identity();
  Engine::Vector3 _revSpawnPos;
  Engine::Quaternion _revSpawnRotation = Engine::Quaternion::identity();
  std::map<std::string, SpawnPose> _namedSpawnPoses;
  std::optional<MovingSceneInfo> movingSceneInfo;
  Engine::EventHandle _sceneLoadedHandle = 0;
};

}  // namespace Plimora
