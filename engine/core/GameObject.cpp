/*
 * Creates game objects, attaches their components, spreads active state down the hierarchy and
 * searches the loaded scenes by name, path or tag. Objects and components are handed to
 * ObjectTable, which owns them; the raw pointers kept here only link them. World is told of added
 * components and of activity changes after the links and flags are in place, because it may run
 * behaviour callbacks that look at them. The Component and Behaviour members that need the full
 * GameObject type stand at the end, and pass enabling and routines on to World and RoutineRunner.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace Engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::GameObject(const GameObject& other)
    : Object(other), tag_(other.tag_), layer_(other.layer_), activeSelf_(other.activeSelf_) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  ObjectTable::Adopt(std::move(owned));
  auto transform = std::make_unique<Transform>();
  go->transform_ = transform.get();
  transform->gameObject_ = go;
  transform->cloner_ = &CloneAs<Transform>;
  go->components_.push_back(transform.get());
  ObjectTable::Adopt(std::move(transform));
  // A new object starts as a root of the active scene even when a parent is given; the parent is
  // applied last, once transform, scene and active flag are set.
  SceneManager::AddRoot(go, SceneManager::GetActiveScene().handle());
  go->activeInHierarchy_ = true;
  if (parent) go->transform_->SetParent(parent, false);
  return go;
}

Scene GameObject::scene() const {
  const Transform* t = transform_;
  while (t->parent()) t = t->parent();
  return Scene(t->gameObject()->sceneHandle_);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, Component::Cloner cloner) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  raw->cloner_ = cloner;
  components_.push_back(raw);
  ObjectTable::Adopt(std::move(component));
  // Last, since Awake and OnEnable may run in here and look up the object, its other components or
  // this one.
  World::OnAttached(raw);
  return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform, Component::Cloner cloner) {
  Transform* old = transform_;
  Transform* raw = transform.get();
  raw->gameObject_ = this;
  raw->cloner_ = cloner;
  // The old transform must still be alive here; it is freed only once components_[0] and
  // transform_ point to its replacement.
  raw->TakeHierarchyFrom(*old);
  components_[0] = raw;
  transform_ = raw;
  ObjectTable::Adopt(std::move(transform));
  ObjectTable::Free(old->Id());
  raw->OnLinked();
  World::OnAttached(raw);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Transform* parent = transform_->parent();
  RefreshActive(parent ? parent->gameObject()->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  if (destroying_) return;
  // Every flag in the subtree is set first, so callbacks see the hierarchy's final state.
  std::vector<Ref<GameObject>> changed;
  std::vector<GameObject*> stack{this};
  std::vector<bool> parentStates{parentActive};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    bool parentOn = parentStates.back();
    stack.pop_back();
    parentStates.pop_back();
    bool now = go->activeSelf_ && parentOn;
    // An unchanged object shields its subtree: when the parent is switched on, a child whose own
    // activeSelf_ is false stays off, so nothing below it can change.
    if (now == go->activeInHierarchy_) continue;
    go->activeInHierarchy_ = now;
    changed.emplace_back(go);
    auto& kids = go->transform_->children();
    // Pushed in reverse so that the first child is popped first and callbacks run parent before
    // child, in sibling order.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      stack.push_back((*it)->gameObject());
      parentStates.push_back(now);
    }
  }
  for (auto& go : changed) {
    // An earlier callback may have destroyed this object or switched it again, so the flag is read
    // now, not remembered from the walk.
    if (!go) continue;
    if (go->activeInHierarchy_) {
      World::OnActivated(go.get());
    } else {
      World::OnDeactivated(go.get());
    }
  }
}

namespace {

GameObject* FindInScene(Scene scene, std::string_view name) {
  for (GameObject* root : scene.GetRootGameObjects()) {
    std::vector<Transform*> stack{root->transform()};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      GameObject* go = t->gameObject();
      if (!go->activeInHierarchy()) continue;
      if (go->name() == name) return go;
      auto& kids = t->children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
  }
  return nullptr;
}

// Depth-first over the loaded scenes, inactive objects included, parents before children; fn
// returns false to end the whole walk, not just the current scene.
template <class Fn>
void ForEachObject(Fn&& fn) {
  for (Scene scene : SceneManager::LoadedScenes()) {
    for (GameObject* root : scene.GetRootGameObjects()) {
      std::vector<Transform*> stack{root->transform()};
      while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (!fn(t->gameObject())) return;
        auto& kids = t->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
      }
    }
  }
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  if (name.empty()) return nullptr;
  if (name.find('/') != std::string_view::npos) {
    bool rooted = name.front() == '/';
    if (rooted) name.remove_prefix(1);
    // "/a/b/c" gives rooted, first "a" and rest "b/c"; "/a" leaves rest empty, so the object
    // itself is the answer.
    auto slash = name.find('/');
    std::string_view first = name.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
    GameObject* found = nullptr;
    ForEachObject([&](GameObject* go) {
      // True means keep looking: of two objects named as first, the second is tried if the first
      // lacks the rest of the path. Without a leading slash the first part may match at any depth.
      if (!go->activeInHierarchy() || go->name() != first) return true;
      if (rooted && go->transform()->parent()) return true;
      Transform* t = rest.empty() ? go->transform() : go->transform()->Find(rest);
      if (t && t->gameObject()->activeInHierarchy()) found = t->gameObject();
      return found == nullptr;
    });
    return found;
  }
  for (Scene scene : SceneManager::LoadedScenes())
    if (GameObject* go = FindInScene(scene, name)) return go;
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  ForEachObject([&](GameObject* go) {
    if (go->activeInHierarchy() && go->CompareTag(tag)) found = go;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  ForEachObject([&](GameObject* go) {
    if (go->activeInHierarchy() && go->CompareTag(tag)) out.push_back(go);
    return true;
  });
  return out;
}

// ---- Component and Behaviour members that need GameObject --------------------------------------

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

// Needs an attached component, as does CompareTag; transform() instead gives null without an
// object.
const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Behaviour::SetEnabled(bool enabled) { World::SetEnabled(this, enabled); }

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
  // A disabled behaviour on an active object may still start routines; enabled_ is not asked.
  if (!gameObject() || !gameObject()->activeInHierarchy()) {
    Debug::LogError("Coroutine couldn't be started because the game object '" +
                    (gameObject() ? gameObject()->name() : std::string()) + "' is inactive!");
    return {};
  }
  return RoutineRunner::Start(std::move(routine), this);
}

void Behaviour::StopCoroutine(Coroutine handle) { RoutineRunner::Stop(handle); }

void Behaviour::StopAllCoroutines() { RoutineRunner::StopAll(this); }

}  // namespace Engine
