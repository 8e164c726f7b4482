// Object: the base of everything the engine can name and destroy (game objects, components, assets).
// Each object has a name, a process-unique instance id and a slot id in the ObjectTable; a Ref<T> to
// it reads as null once it is gone. Copying an object gives a new identity with the same name.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ObjectTable.h"
#include "engine/core/SmallObjectPool.h"

namespace Engine {

class Object {
 public:
  Object();
  explicit Object(std::string name);
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::int32_t GetInstanceID() const { return instanceId_; }
  ObjectId Id() const { return id_; }

  // Engine objects come from size-class slabs (see SmallObjectPool).
  static void* operator new(std::size_t size) { return SmallObjectPool::Allocate(size); }
  static void operator delete(void* p, std::size_t size) { SmallObjectPool::Free(p, size); }

 private:
  std::string name_;
  ObjectId id_;
  std::int32_t instanceId_;
};

}  // namespace Engine
