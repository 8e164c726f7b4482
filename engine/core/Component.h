// Component: a part attached to one GameObject, owned by the engine's object table and destroyed
// with its object. Components are copied when their object is instantiated, so a component type
// must be copy-constructible to be cloneable (the copy gets a new identity and no object yet).
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Cloner;
class GameObject;
class Transform;

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;

 protected:
  Component() = default;
  Component(const Component& other) : Object(other) {}

 private:
  friend class GameObject;
  friend class World;
  friend class ::Engine::Cloner;
  using Cloner = std::unique_ptr<Component> (*)(const Component&);
  GameObject* gameObject_ = nullptr;
  Cloner cloner_ = nullptr;
  bool pendingDestroy_ = false;
};

}  // namespace Engine
