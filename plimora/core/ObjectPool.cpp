/*
 * Keeps copies of a template on a stack and moves each between two states: free (inactive, under
 * the pool) and handed out (active, without a parent). Get pops the back and Release pushes it
 * again, so the copy released last goes out first. The flag inPool_ changes together with the
 * stack, and capacity_ counts free and handed-out copies alike.
 */
#include "plimora/core/ObjectPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "plimora/core/Poolable.h"

namespace Plimora {

// _objects and capacity_ keep their defaults, because the source's copies belong to the source
// alone.
ObjectPool::ObjectPool(const ObjectPool& other) : Engine::Behaviour(other), _srcObject(other._srcObject) {}

void ObjectPool::Init(Engine::GameObject* srcObject, int count) {
  _srcObject = srcObject;
  if (count > 0) Reserve(count);
}

void ObjectPool::Reserve(int count) {
  Engine::GameObject* src = _srcObject.get();
  if (!src) {
    Engine::Debug::LogError("ObjectPool::Reserve: '" + gameObject()->name() + "' has no template");
    return;
  }
  // Counts from what is already free: with 3 free, Reserve(5) makes 2 and Reserve(2) makes none.
  for (int i = Available(); i < count; ++i) {
    Engine::GameObject* copy =
        Engine::Instantiate(src, Engine::Vector3::zero(), Engine::Quaternion::identity(), transform());
    auto* poolable = copy->AddComponent<Poolable>();
    // Set here too: a copy of an inactive template wakes only after Get has detached it.
    poolable->SetPool(this);
    poolable->inPool_ = true;
    _objects.emplace_back(poolable);
    ++capacity_;
  }
}

Engine::GameObject* ObjectPool::Get() {
  DropDestroyedTop();
  // A capacity of 9 adds 3 copies; 2 / 3 is 0, so max raises it to 1.
  if (_objects.empty()) Reserve(std::max(1, capacity_ / 3));
  // Still empty when Reserve found no template.
  if (_objects.empty()) return nullptr;
  Poolable* obj = _objects.back().get();
  _objects.pop_back();
  obj->inPool_ = false;
  obj->transform()->SetParent(nullptr);
  obj->gameObject()->SetActive(true);
  return obj->gameObject();
}

void ObjectPool::Release(Poolable* obj) {
  if (!obj) return;
  Engine::Debug::Assert(!obj->inPool_, "ObjectPool::Release: the object is already free");
  Engine::Debug::Assert(obj->Pool() == this, "ObjectPool::Release: the object belongs to another pool");
  // The asserts above only log, so this check is what stops a second stack entry or a copy
  // entering another pool.
  if (obj->inPool_ || obj->Pool() != this) return;
  Engine::Transform* t = obj->transform();
  t->SetParent(transform(), false);
  t->SetLocalPosition(Engine::Vector3::zero());
  t->SetLocalRotation(Engine::Quaternion::identity());
  t->SetLocalScale(Engine::Vector3::one());
  obj->gameObject()->SetActive(false);
  obj->inPool_ = true;
  _objects.emplace_back(obj);
}

// Free copies that someone else destroyed no longer count.
void ObjectPool::DropDestroyedTop() {
  // Looks only at the back; a destroyed copy deeper down stays counted until it surfaces.
  while (!_objects.empty() && !_objects.back()) {
    _objects.pop_back();
    --capacity_;
  }
}

void ObjectPool::Clear() {
  for (const auto& p : _objects)
    if (p) Engine::Destroy(p->gameObject());
  // Must come before clear(), since Available() reads the stack's size. With 3 made and 1 handed
  // out, 3 - 2 leaves 1.
  capacity_ -= Available();
  _objects.clear();
}

}  // namespace Plimora
