/*
 * Keeps the scenes with their root objects and turns load requests into scenes by running
 * registered builders. LoadScene and LoadSceneAsync only queue a request; ProcessFrame works the
 * queue from the front and Activate does the switch, while unloading happens within the call.
 * Scene handles are plain numbers looked up in the one Impl, so a handle reads as invalid once its
 * scene is erased. Builders, listeners and destroyed objects can call back in and move the scene
 * vector, so pointers into it are looked up again after such calls.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

struct SceneData {
  int handle;
  std::string name;
  int buildIndex;
  bool loaded = false;
  std::vector<Ref<GameObject>> roots;
  bool unloading = false;  // its roots are being destroyed together: no one-by-one removal
};

struct Registration {
  std::string name;
  SceneBuilder builder;
  int loadFrames;
};

struct PendingLoad {
  int buildIndex;
  LoadSceneMode mode;
  std::shared_ptr<AsyncOperation> op;  // null for a plain LoadScene
  int framesLeft;
};

struct SceneManager::Impl {
  std::vector<Registration> registry;
  std::vector<SceneData> scenes;  // loaded scenes in load order
  std::deque<PendingLoad> pending;
  int nextHandle = 1;
  int active = 0;
  int dontDestroy = 0;

  // The pointer leads into the vector and holds until a scene is added or erased. Handles start at
  // 1, so 0 finds nothing.
  SceneData* Find(int handle) {
    for (auto& s : scenes)
      if (s.handle == handle) return &s;
    return nullptr;
  }
  int IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < registry.size(); ++i)
      if (registry[i].name == name) return static_cast<int>(i);
    return -1;
  }
};

SceneManager::Impl& SceneManager::Get() {
  static Impl impl;
  return impl;
}

// ---- Scene handle ----------------------------------------------------------------------------

namespace {
SceneData* DataOf(int handle);
const std::string& EmptyName() {
  static const std::string empty;
  return empty;
}
}  // namespace

bool Scene::IsValid() const { return DataOf(handle_) != nullptr; }
bool Scene::isLoaded() const {
  SceneData* d = DataOf(handle_);
  return d && d->loaded;
}
const std::string& Scene::name() const {
  SceneData* d = DataOf(handle_);
  return d ? d->name : EmptyName();
}
int Scene::buildIndex() const {
  SceneData* d = DataOf(handle_);
  return d ? d->buildIndex : -1;
}
int Scene::rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }
// Leaves out roots already destroyed and those waiting for the end of the frame. The result is a
// copy, so callers may add roots while they go through it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  if (SceneData* d = DataOf(handle_))
    for (auto& r : d->roots)
      if (r && !r->pendingDestroy_) out.push_back(r.get());
  return out;
}

// ---- Registry and loading --------------------------------------------------------------------

void SceneManager::Register(std::string name, SceneBuilder builder, int loadFrames) {
  Impl& m = Get();
  // Looked up before name is moved from. Registering a known name replaces the entry in place, so
  // its build index and the loads queued under it stay valid.
  int i = m.IndexOf(name);
  // At least one frame: ProcessFrame divides by this number.
  Registration r{std::move(name), std::move(builder), std::max(1, loadFrames)};
  if (i >= 0) {
    m.registry[i] = std::move(r);
  } else {
    m.registry.push_back(std::move(r));
  }
}

bool SceneManager::IsRegistered(std::string_view name) { return Get().IndexOf(name) >= 0; }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Get().registry.size()); }

std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) {
  const Impl& m = Get();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(m.registry.size())) return {};
  return m.registry[buildIndex].name;
}

int SceneManager::GetBuildIndexByName(std::string_view name) { return Get().IndexOf(name); }

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  int i = Get().IndexOf(name);
  if (i < 0) {
    Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
    return;
  }
  LoadScene(i, mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  Impl& m = Get();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(m.registry.size())) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
    return;
  }
  m.pending.push_back({buildIndex, mode, nullptr, 0});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  Impl& m = Get();
  int i = m.IndexOf(name);
  if (i < 0) {
    Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  m.pending.push_back({i, mode, op, m.registry[i].loadFrames});
  return op;
}

namespace {

void Complete(AsyncOperation& op);

}  // namespace

static void UnloadNow(SceneManager::Impl& m, int handle) {
  SceneData* d = m.Find(handle);
  if (!d) return;
  d->unloading = true;
  // Goes through a copy, since destroying an object can run code that changes the list; a Ref
  // whose object went along with an earlier root reads as null and is skipped.
  auto roots = d->roots;
  for (auto& r : roots)
    if (r) World::DestroyImmediate(r.get());
  d = m.Find(handle);
  d->roots.clear();
  Scene gone(handle);
  d->loaded = false;
  // Fired while the entry still exists, so listeners can read the scene's name although isLoaded()
  // is already false.
  SceneManager::sceneUnloaded.Invoke(gone);
  std::erase_if(m.scenes, [handle](const SceneData& s) { return s.handle == handle; });
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
  Impl& m = Get();
  if (!m.Find(scene.handle()) || scene.handle() == m.dontDestroy) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  UnloadNow(m, scene.handle());
  if (m.active == scene.handle()) {
    Scene previous(m.active);
    m.active = 0;
    // No early exit, so the last scene in load order wins: with scenes 1, 2 and 3 and 1 unloaded,
    // 3 becomes active. With none left the handle stays 0.
    for (auto& s : m.scenes)
      if (s.handle != m.dontDestroy) m.active = s.handle;
    activeSceneChanged.Invoke(previous, Scene(m.active));
  }
  op->Finish();
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  return UnloadSceneAsync(GetSceneByName(name));
}

namespace {

// Builders and listeners depend on the order: in Single mode the old scenes go first, the new one
// is active while its builder runs and is marked loaded after that, and the events and the
// operation's completion come last. After a Single load the previous handle given to
// activeSceneChanged normally belongs to a scene just unloaded and reads as invalid.
void Activate(SceneManager::Impl& m, const PendingLoad& load) {
  const Registration& reg = m.registry[load.buildIndex];
  if (load.mode == LoadSceneMode::Single) {
    std::vector<int> old;
    for (auto& s : m.scenes)
      if (s.handle != m.dontDestroy) old.push_back(s.handle);
    for (int h : old) UnloadNow(m, h);
  }
  SceneData data{m.nextHandle++, reg.name, load.buildIndex, false, {}, false};
  m.scenes.push_back(std::move(data));
  Scene scene(m.scenes.back().handle);
  Scene previous(m.active);
  // Objects the builder creates land in the new scene.
  m.active = scene.handle();
  SceneBuilder builder = reg.builder;  // the builder may register scenes
  if (builder) builder(scene);
  if (SceneData* d = m.Find(scene.handle())) d->loaded = true;
  if (load.mode == LoadSceneMode::Additive) {
    // An additive load gives the active place back to the previous scene if that still exists; a
    // first scene has none before it and stays active.
    m.active = previous.handle() && m.Find(previous.handle()) ? previous.handle() : scene.handle();
  }
  if (m.active != previous.handle()) SceneManager::activeSceneChanged.Invoke(previous, Scene(m.active));
  SceneManager::sceneLoaded.Invoke(scene, load.mode);
  if (load.op) Complete(*load.op);
}

void Complete(AsyncOperation& op) { op.Finish(); }

}  // namespace

void SceneManager::ProcessFrame() {
  Impl& m = Get();
  // One load is worked on at a time, in request order; plain loads activate at once.
  while (!m.pending.empty()) {
    PendingLoad& load = m.pending.front();
    if (load.op) {
      if (load.framesLeft > 0) {
        --load.framesLeft;
        const int total = m.registry[load.buildIndex].loadFrames;
        // With loadFrames 3 the progress goes 0.3, 0.6, 0.9 over three frames; in the third,
        // framesLeft is 0 and activation can follow at once.
        load.op->SetProgress(0.9f * static_cast<float>(total - load.framesLeft) / static_cast<float>(total));
        if (load.framesLeft > 0) return;
      }
      // A load held back stays at the front and keeps the later requests waiting, plain ones
      // included.
      if (!load.op->allowSceneActivation()) {
        load.op->SetProgress(0.9f);
        return;
      }
    }
    // Taken out of the queue before activation, so loads requested by the builder or a listener
    // line up behind the rest; after a plain load the loop goes on to them in the same call.
    PendingLoad ready = std::move(load);
    m.pending.pop_front();
    Activate(m, ready);
    if (ready.op) return;  // an async activation takes the rest of this frame
  }
}

// ---- Queries ---------------------------------------------------------------------------------

Scene SceneManager::GetActiveScene() { return Scene(Get().active); }

bool SceneManager::SetActiveScene(Scene scene) {
  Impl& m = Get();
  SceneData* d = m.Find(scene.handle());
  // A scene whose builder is still running is refused, as is the DontDestroyOnLoad scene. Setting
  // the scene that is active already succeeds without an event.
  if (!d || !d->loaded || scene.handle() == m.dontDestroy) return false;
  if (m.active != scene.handle()) {
    Scene previous(m.active);
    m.active = scene.handle();
    activeSceneChanged.Invoke(previous, scene);
  }
  return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
  for (auto& s : Get().scenes)
    if (s.name == name) return Scene(s.handle);
  return Scene();
}

Scene SceneManager::GetSceneAt(int index) {
  std::vector<Scene> scenes;
  for (auto& s : Get().scenes)
    if (s.handle != Get().dontDestroy) scenes.push_back(Scene(s.handle));
  return index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[index] : Scene();
}

int SceneManager::sceneCount() {
  int n = 0;
  for (auto& s : Get().scenes) n += s.handle != Get().dontDestroy;
  return n;
}

Scene SceneManager::CreateScene(std::string name) {
  Impl& m = Get();
  // Counts as loaded from the start, has build index -1 as no builder stands behind it, and does
  // not become active.
  SceneData data{m.nextHandle++, std::move(name), -1, true, {}, false};
  m.scenes.push_back(std::move(data));
  return Scene(m.scenes.back().handle);
}

std::vector<Scene> SceneManager::LoadedScenes() {
  std::vector<Scene> out;
  for (auto& s : Get().scenes)
    if (s.handle != Get().dontDestroy) out.push_back(Scene(s.handle));
  if (Get().dontDestroy) out.push_back(Scene(Get().dontDestroy));
  return out;
}

Scene SceneManager::DontDestroyOnLoadScene() {
  Impl& m = Get();
  if (!m.dontDestroy) {
    SceneData data{m.nextHandle++, "DontDestroyOnLoad", -1, true, {}, false};
    m.scenes.push_back(std::move(data));
    m.dontDestroy = m.scenes.back().handle;
  }
  return Scene(m.dontDestroy);
}

// ---- Root bookkeeping --------------------------------------------------------------------------

void SceneManager::AddRoot(GameObject* object, int handle) {
  Impl& m = Get();
  SceneData* d = m.Find(handle);
  if (!d) {
    // No scene yet (objects made before the first load): an untitled scene holds them.
    if (!m.active || !m.Find(m.active)) m.active = CreateScene("Untitled").handle();
    d = m.Find(m.active);
  }
  // Records the scene that really took the object, which can differ from the requested handle;
  // RemoveRoot relies on it.
  object->sceneHandle_ = d->handle;
  d->roots.push_back(Ref<GameObject>(object));
}

void SceneManager::RemoveRoot(GameObject* object) {
  SceneData* d = Get().Find(object->sceneHandle_);
  if (!d || d->unloading) return;
  // Recent roots are the likeliest to go: search from the back.
  for (auto it = d->roots.rbegin(); it != d->roots.rend(); ++it) {
    if (it->Id() == object->Id()) {
      // A reverse iterator's base() is one place further on, hence the next: in A, B, C with it at
      // B, it.base() is C and std::next(it).base() is B.
      d->roots.erase(std::next(it).base());
      return;
    }
  }
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene scene) {
  if (!object || object->transform()->parent() || !Get().Find(scene.handle())) {
    Debug::LogError("MoveGameObjectToScene needs a root object and a loaded scene");
    return;
  }
  // RemoveRoot reads the object's old scene handle and AddRoot overwrites it, so this order is
  // needed.
  RemoveRoot(object);
  AddRoot(object, scene.handle());
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object->transform()->root()->gameObject();
  if (root != object) {
    Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  MoveGameObjectToScene(object, DontDestroyOnLoadScene());
}

// Handles are collected first, since destroy callbacks can add scenes. No sceneUnloaded is fired.
// nextHandle keeps counting, so a Scene kept from before does not match a later one.
void SceneManager::Reset() {
  Impl& m = Get();
  std::vector<int> handles;
  for (auto& s : m.scenes) handles.push_back(s.handle);
  for (int h : handles) {
    SceneData* d = m.Find(h);
    if (!d) continue;
    d->unloading = true;
    auto roots = d->roots;
    for (auto& r : roots)
      if (r) World::DestroyImmediate(r.get());
  }
  m.scenes.clear();
  m.pending.clear();
  m.registry.clear();
  m.active = 0;
  m.dontDestroy = 0;
  sceneLoaded.Clear();
  sceneUnloaded.Clear();
  activeSceneChanged.Clear();
}

namespace {
SceneData* DataOf(int handle) { return SceneManager::Get().Find(handle); }
}  // namespace

}  // namespace Engine
