/*
 * Links a copy to its pool, either on waking under the pool's object or through SetPool, and hands
 * it back on Return.
 */
#include "plimora/core/Poolable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "plimora/core/ObjectPool.h"

namespace Plimora {

void Poolable::Awake() {
  // Without a pool on the direct parent, Pool_ keeps its value.
  if (Engine::Transform* parent = transform()->parent())
    if (auto* pool = parent->GetComponent<ObjectPool>()) Pool_ = pool;
}

void Poolable::Return() {
  ObjectPool* pool = Pool_.get();
  if (!pool) {
    Engine::Debug::LogError("Poolable::Return: '" + gameObject()->name() + "' has no pool");
    return;
  }
  pool->Release(this);
}

}  // namespace Plimora
