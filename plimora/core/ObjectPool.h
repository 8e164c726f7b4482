// ObjectPool: free copies of one template kept inactive under the pool's object; Get hands one out
// (detached, active) and Release takes it back. Copies carry a Poolable that knows its pool. The
// pool and its free copies belong to the engine's object table; copies handed out are the caller's
// until released. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Plimora {

class Poolable;

class ObjectPool : public Engine::Behaviour {
 public:
  ObjectPool() = default;
  // A copy pools the same template but starts with no copies of its own.
  ObjectPool(const ObjectPool& other);

  void Init(Engine::GameObject* srcObject, int count);
  // Makes copies until `count` are free.
  void Reserve(int count);
  // A free copy, detached and active; the pool grows by a third (at least one) when none is free.
  // Null without a template.
  Engine::GameObject* Get();
  void Release(Poolable* obj);
  // Destroys the free copies; those handed out stay alive.
  void Clear();

  int Capacity() const { return capacity_; }
  int Available() const { return static_cast<int>(_objects.size()); }

 private:
  void DropDestroyedTop();

  std::vector<Engine::Ref<Poolable>> _objects;  // a stack: the back is the next one out
  Engine::Ref<Engine::GameObject> _srcObject;
  int capacity_ = 0;
};

}  // namespace Plimora
