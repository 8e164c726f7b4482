/*
 * Makes copies of game objects and components, and hands destruction on to World. Both Instantiate
 * overloads and InstantiateComponent use a fresh Cloner for a single clone, which reserves ids,
 * copies the tree, ends the remapping, places the copy and wakes it, in that order. The id map
 * stays readable afterwards, which is how InstantiateComponent finds the matching copy.
 */
#include "engine/core/Objects.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

// Builds copies of a tree in two passes: first every object and component of the original gets a
// reserved id, so that while the components are copied any Ref into the original can be rewritten to
// its copy; then the copies are made, linked, and woken once the whole tree exists.
class Cloner {
 public:
  // Position and rotation come as a pair, both set or both null: Place tests only position before
  // it reads the two.
  GameObject* Clone(const GameObject* original, Transform* parent, bool worldPositionStays,
                    const Vector3* position, const Quaternion* rotation) {
    Reserve(original);
    GameObject* copy = Copy(original, nullptr);
    context_.Leave();
    // Only the root of the copy gets the suffix; children keep their names.
    copy->SetName(original->name() + "(Clone)");
    // Linking waits until copying is done: if parent lies inside the original, an earlier link
    // would put the copy among the children still being copied.
    Place(original, copy, parent, worldPositionStays, position, rotation);
    Wake(copy);
    return copy;
  }
  ObjectId CopyOf(ObjectId original) const { return context_.MapOf(original); }

 private:
  void Reserve(const GameObject* go) {
    context_.Map(go->Id(), ObjectTable::Reserve());
    for (Component* c : go->components_) context_.Map(c->Id(), ObjectTable::Reserve());
    for (Transform* child : go->transform_->children_) Reserve(child->gameObject());
  }

  GameObject* Copy(const GameObject* src, Transform* parent) {
    // The next object to register takes this id, so it is set right before the constructor runs.
    context_.SetNextId(context_.MapOf(src->Id()));
    auto owned = std::unique_ptr<GameObject>(new GameObject(*src));
    GameObject* go = owned.get();
    ObjectTable::Adopt(std::move(owned));
    go->activeInHierarchy_ = false;
    for (Component* c : src->components_) {
      if (c->pendingDestroy_) continue;
      context_.SetNextId(context_.MapOf(c->Id()));
      std::unique_ptr<Component> copy = c->cloner_ ? c->cloner_(*c) : nullptr;
      // If the cloner made nothing, the id is still waiting, and the next unrelated object to
      // register would take it.
      context_.SetNextId({});
      if (!copy) {
        Debug::LogError("Instantiate: a component of '" + src->name() + "' cannot be copied and was left out");
        continue;
      }
      copy->gameObject_ = go;
      // Passed on so that the copy can itself be instantiated later.
      copy->cloner_ = c->cloner_;
      if (auto* t = dynamic_cast<Transform*>(copy.get())) go->transform_ = t;
      go->components_.push_back(copy.get());
      ObjectTable::Adopt(std::move(copy));
    }
    // For the root of the copy parent is null here; Place attaches it afterwards.
    go->transform_->parent_ = parent;
    if (parent) parent->children_.push_back(go->transform_);
    for (Transform* child : src->transform_->children_) Copy(child->gameObject(), go->transform_);
    return go;
  }

  void Place(const GameObject* original, GameObject* copy, Transform* parent, bool worldPositionStays,
             const Vector3* position, const Quaternion* rotation) {
    Transform* t = copy->transform_;
    const Transform* o = original->transform_;
    if (parent) {
      t->parent_ = parent;
      parent->children_.push_back(t);
      t->OnLinked();
    } else {
      SceneManager::AddRoot(copy, SceneManager::GetActiveScene().handle());
    }
    if (position) {
      t->SetPosition(*position);
      // An explicit pose wins over worldPositionStays. With a parent, no pose and
      // worldPositionStays false, neither branch runs and the copied Transform keeps its values
      // under the new parent.
      t->SetRotation(*rotation);
    } else if (!parent || worldPositionStays) {
      t->SetPosition(o->position());
      t->SetRotation(o->rotation());
    }
    t->Changed();
  }

  // Clears the active flag across the tree first, so RefreshActive starts from a wholly inactive
  // copy. A copy without a parent is refreshed as under an active one; below an inactive parent it
  // is passed false.
  void Wake(GameObject* copy) {
    Transform* parent = copy->transform_->parent_;
    copy->activeInHierarchy_ = false;
    std::vector<GameObject*> all;
    Collect(copy, all);
    for (GameObject* go : all) go->activeInHierarchy_ = false;
    copy->RefreshActive(parent ? parent->gameObject()->activeInHierarchy_ : true);
  }

  static void Collect(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* c : go->transform_->children_) Collect(c->gameObject(), out);
  }

  CloneContext context_;
};

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
  if (!original) {
    Debug::LogError("Instantiate: the object to copy is null");
    return nullptr;
  }
  return Cloner().Clone(original, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
  if (!original) {
    Debug::LogError("Instantiate: the object to copy is null");
    return nullptr;
  }
  return Cloner().Clone(original, parent, false, &position, &rotation);
}

void Destroy(Object* object, float delaySeconds) { World::Destroy(object, delaySeconds); }

void DestroyImmediate(Object* object) { World::DestroyImmediate(object); }

namespace detail {

Component* InstantiateComponent(const Component* component, Transform* parent, bool worldPositionStays) {
  if (!component) return nullptr;
  Cloner cloner;
  cloner.Clone(component->gameObject(), parent, worldPositionStays, nullptr, nullptr);
  // Null when the component was left out of the copy, for example because it was pending
  // destruction: its id was reserved but no object ever filled the slot.
  return static_cast<Component*>(ObjectTable::Lookup(cloner.CopyOf(component->Id())));
}

}  // namespace detail
}  // namespace Engine
