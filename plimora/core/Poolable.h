// Poolable: the marker on each copy an ObjectPool made; it remembers the pool so the copy can give
// itself back. Owned by the copy's GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Plimora {

class ObjectPool;

class Poolable : public Engine::Behaviour {
 public:
  Poolable() = default;
  // A copy is not in any pool's stack.
  Poolable(const Poolable& other) : Engine::Behaviour(other), Pool_(other.Pool_) {}

  ObjectPool* Pool() const { return Pool_.get(); }
  void SetPool(ObjectPool* pool) { Pool_ = pool; }

  // Back to the pool; logs an error when the pool is gone.
  void Return();

  void Awake() override;

 private:
  friend class ObjectPool;
  Engine::Ref<ObjectPool> Pool_;
  bool inPool_ = false;  // free in its pool (not handed out)
};

}  // namespace Plimora
