// GameObject: a named object in a scene with a Transform and any number of components. Game objects
// and their components are owned by the engine's object table; hold them by Ref<T> (or a raw pointer
// within one frame's work). Created active, in the active scene. Main thread only.
//
//   auto* door = Engine::GameObject::Create("Door");
//   auto* gate = door->AddComponent<BarrierGate>();    // Awake and OnEnable run here
//   door->SetActive(false);                            // OnDisable
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Engine {

class GameObject final : public Object {
 public:
  static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
  ~GameObject() override;

  Transform* transform() const { return transform_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  Scene scene() const;
  // A root that holds templates (blueprints, networked templates), not scene content: searches of
  // the loaded scenes pass it by, as they pass by assets, so that what they find is safe to change
  // or destroy.
  bool holdsTemplates() const { return holdsTemplates_; }
  void SetHoldsTemplates(bool holds) { holdsTemplates_ = holds; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T> T* GetComponent() const;
  template <class T> bool TryGetComponent(T*& out) const { return (out = GetComponent<T>()) != nullptr; }
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
  const std::vector<Component*>& components() const { return components_; }

  // The first active object with this name; a path "a/b" walks from a root object.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class World;
  friend class Transform;
  friend class SceneManager;
  friend class Scene;
  friend class ::Engine::Cloner;
  explicit GameObject(std::string name);
  GameObject(const GameObject& other);  // copies settings, not components or children

  Component* Attach(std::unique_ptr<Component> component, Component::Cloner cloner);
  void ReplaceTransform(std::unique_ptr<Transform> transform, Component::Cloner cloner);
  void RefreshActive(bool parentActive);
  template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool first) const;

  template <class T>
  static std::unique_ptr<Component> CloneAs(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
      return std::make_unique<T>(static_cast<const T&>(c));
    } else {
      return nullptr;
    }
  }

  Transform* transform_ = nullptr;
  std::vector<Component*> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  bool pendingDestroy_ = false;
  bool holdsTemplates_ = false;
  int sceneHandle_ = 0;  // meaningful on root objects; children belong to their root's scene
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must be a Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  if constexpr (std::is_base_of_v<Transform, T>) {
    ReplaceTransform(std::move(component), &CloneAs<T>);
  } else {
    Attach(std::move(component), &CloneAs<T>);
  }
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (Component* c : components_)
    if (auto* t = dynamic_cast<T*>(c); t && !c->pendingDestroy_) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (Component* c : components_)
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool first) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (Component* c : components_) {
    if (auto* t = dynamic_cast<T*>(c)) {
      out.push_back(t);
      if (first) return;
    }
  }
  for (Transform* child : transform_->children()) {
    child->gameObject()->CollectInChildren(out, includeInactive, first);
    if (first && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    const GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy_) continue;
    if (T* c = go->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> out;
  for (const Transform* t = transform_; t; t = t->parent()) {
    const GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy_) continue;
    for (T* c : go->GetComponents<T>()) out.push_back(c);
  }
  return out;
}

// Component's forwarding lookups.
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inactive) const {
  return gameObject_->GetComponentInChildren<T>(inactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inactive) const {
  return gameObject_->GetComponentsInChildren<T>(inactive);
}
template <class T> T* Component::GetComponentInParent(bool inactive) const {
  return gameObject_->GetComponentInParent<T>(inactive);
}

}  // namespace Engine
