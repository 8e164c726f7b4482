// SceneManager: the registry of scenes by name (a scene is a C++ builder that creates its objects) and
// the loaded scenes. LoadScene applies at the start of the next frame; LoadSceneAsync completes over
// frames with progress and allowSceneActivation. Objects marked DontDestroyOnLoad live in their own
// scene that no Single load unloads. Main thread only.
//
//   Engine::SceneManager::Register("MiboTown", [](Engine::Scene) { BuildTown(); });
//   Engine::SceneManager::sceneLoaded.Add([](Engine::Scene s, Engine::LoadSceneMode) { ... });
//   Engine::SceneManager::LoadScene("MiboTown");
//   Engine::Tick();   // the town is built now
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace Engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene)>;

class AsyncOperation {
 public:
  bool isDone() const { return isDone_; }
  float progress() const { return progress_; }
  bool allowSceneActivation() const { return allowSceneActivation_; }
  void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
  Event<AsyncOperation&> completed;

  // Set by the scene manager as the operation proceeds.
  void SetProgress(float progress) { progress_ = progress; }
  void Finish() {
    isDone_ = true;
    progress_ = 1;
    completed.Invoke(*this);
  }

 private:
  bool isDone_ = false;
  float progress_ = 0;
  bool allowSceneActivation_ = true;
};

class SceneManager {
 public:
  // Registers a scene; its build index is its place in the registration order. loadFrames is how many
  // frames an async load of it takes before it can activate.
  static void Register(std::string name, SceneBuilder builder, int loadFrames = 1);
  static bool IsRegistered(std::string_view name);
  // The build's scene list: every registered scene, loaded or not, by build index.
  static int sceneCountInBuildSettings();
  // The registered name at a build index; empty when there is none.
  static std::string GetSceneNameByBuildIndex(int buildIndex);
  // The build index of a registered name; -1 when there is none.
  static int GetBuildIndexByName(std::string_view name);

  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  static Scene GetActiveScene();
  static bool SetActiveScene(Scene scene);
  static Scene GetSceneByName(std::string_view name);
  static Scene GetSceneAt(int index);
  static int sceneCount();
  static Scene CreateScene(std::string name);
  static void MoveGameObjectToScene(GameObject* object, Scene scene);
  static void DontDestroyOnLoad(GameObject* object);
  static Scene DontDestroyOnLoadScene();

  static inline Event<Scene, LoadSceneMode> sceneLoaded;
  static inline Event<Scene> sceneUnloaded;
  static inline Event<Scene, Scene> activeSceneChanged;

  // Frame loop and engine internals.
  static void ProcessFrame();
  static void AddRoot(GameObject* object, int handle);
  static void RemoveRoot(GameObject* object);
  static std::vector<Scene> LoadedScenes();  // load order, the DontDestroyOnLoad scene last
  static void Reset();  // unloads everything and forgets the registry (tests)

  struct Impl;
  static Impl& Get();
};

}  // namespace Engine
