// Ref<T>: the handle every caller holds to an engine object. It stores the object's slot id, not a
// pointer, so it reads as null as soon as the object is destroyed ("a destroyed object is absent").
// Copies made while a tree is being instantiated point into the copy when the original pointed into
// the original tree. Main thread only.
//
//   Engine::Ref<Engine::GameObject> door = Engine::GameObject::Create("Door");
//   Engine::DestroyImmediate(door.get());
//   if (!door) { /* gone */ }
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/ObjectTable.h"

namespace Engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? IdOf(object) : ObjectId{}) {}
  Ref(const Ref& other) : id_(CloneContext::Remap(other.id_)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}
  Ref& operator=(const Ref& other) = default;

  T* get() const { return static_cast<T*>(ObjectTable::Lookup(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  ObjectId Id() const { return id_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  static ObjectId IdOf(T* object);
  ObjectId id_;
};

}  // namespace Engine

#include "engine/core/Object.h"

namespace Engine {
template <class T>
ObjectId Ref<T>::IdOf(T* object) {
  return static_cast<const Object*>(object)->Id();
}
}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
  std::size_t operator()(const Engine::Ref<T>& r) const {
    Engine::ObjectId id = r.Id();
    return std::hash<std::uint64_t>()((std::uint64_t(id.slot) << 32) | id.generation);
  }
};
