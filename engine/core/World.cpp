/*
 * Runs the life of game objects and their behaviours: Awake, enable, Start, the per-frame updates,
 * disable, destroy and the final free. One shared state holds the behaviour lists, the queue of
 * pending starts and the queue of destroys. Callbacks may destroy or toggle objects, so walks hold
 * Refs or ids and check state again as they go. Leaving a list only nulls the entry; FlushDestroys
 * closes the gaps at its end.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// Held by id, since the object may be freed in another way before its time comes. The due time is
// game time.
struct PendingDestroy {
  ObjectId id;
  double due;
};

// The frame loop's lists of started, enabled and active behaviours: those with a FixedUpdate, an
// Update, a LateUpdate of their own, and all of them. Removed entries are null until compacted.
constexpr int kLive = 3;
struct WorldState {
  std::vector<Behaviour*> lists[4];
  // Null entries summed over all four lists.
  std::size_t holes = 0;
  // An id can be queued twice, when a behaviour is disabled and enabled again before its Start;
  // RunStarts skips the second.
  std::vector<ObjectId> starts;
  std::vector<PendingDestroy> destroys;
};

WorldState& WorldData() {
  static WorldState s;
  return s;
}

// Pre-order list of an object's subtree.
void Subtree(GameObject* go, std::vector<Ref<GameObject>>& out) {
  out.emplace_back(go);
  for (Transform* child : go->transform()->children()) Subtree(child->gameObject(), out);
}

std::vector<Ref<Component>> ComponentsOf(GameObject* go) {
  // A copy, because callbacks may add or remove components while the caller walks them.
  std::vector<Ref<Component>> out;
  for (Component* c : go->components()) out.emplace_back(c);
  return out;
}

}  // namespace

// ---- Lifecycle -------------------------------------------------------------------------------

void World::OnAttached(Component* component) {
  auto* b = dynamic_cast<Behaviour*>(component);
  // On an inactive object Awake is put off until OnActivated.
  if (b && component->gameObject()->activeInHierarchy()) AwakeAndEnable(b);
}

void World::AwakeAndEnable(Behaviour* b) {
  Ref<Behaviour> ref(b);
  if (!b->awoken_) {
    // Set before the call, so that enabling from within Awake does not run Awake again.
    b->awoken_ = true;
    b->Awake();
    if (!ref) return;
  }
  // Awake may have disabled the behaviour, deactivated its object or asked for its destruction, so
  // all three are tested after it.
  if (b->enabled_ && b->gameObject()->activeInHierarchy() && !b->pendingDestroy_) Enable(b);
}

void World::Enable(Behaviour* b) {
  // This flag pairs the callbacks: OnEnable is not repeated without an OnDisable between.
  if (b->enableDelivered_) return;
  b->enableDelivered_ = true;
  // A behaviour that has already started rejoins the update lists at once. A new one waits for
  // RunStarts, so Start comes before its first update.
  if (b->started_) {
    AddToLists(b);
  } else {
    WorldData().starts.push_back(b->Id());
  }
  b->OnEnable();
}

void World::Disable(Behaviour* b) {
  if (!b->enableDelivered_) return;
  b->enableDelivered_ = false;
  for (int list = 0; list < 4; ++list) RemoveFromList(b, list);
  b->OnDisable();
}

void World::OnActivated(GameObject* go) {
  for (auto& c : ComponentsOf(go)) {
    // A callback may have deactivated the object again; the remaining components then stay as they
    // are.
    if (!go->activeInHierarchy()) return;
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) AwakeAndEnable(b);
  }
}

void World::OnDeactivated(GameObject* go) {
  for (auto& c : ComponentsOf(go)) {
    if (go->activeInHierarchy()) return;
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
      Disable(b);
      // Deactivation stops routines, whereas SetEnabled(false) goes through Disable alone and does
      // not.
      RoutineRunner::StopAll(b);
    }
  }
}

void World::SetEnabled(Behaviour* b, bool enabled) {
  if (b->enabled_ == enabled) return;
  b->enabled_ = enabled;
  // On an inactive object only the flag is stored, and AwakeAndEnable reads it on activation.
  if (!b->gameObject() || !b->gameObject()->activeInHierarchy()) return;
  if (enabled) {
    AwakeAndEnable(b);
  } else {
    Disable(b);
  }
}

// ---- Frame walks -------------------------------------------------------------------------------

void World::RunStarts() {
  WorldState& s = WorldData();
  // A Start that enables more behaviours gets them started in the same frame; the bound only
  // protects against a chain that never ends.
  for (int round = 0; round < 64 && !s.starts.empty(); ++round) {
    std::vector<ObjectId> batch;
    // Swapped out, so a Start can queue others without disturbing this walk; they run in the next
    // round.
    batch.swap(s.starts);
    for (ObjectId id : batch) {
      auto* b = static_cast<Behaviour*>(ObjectTable::Lookup(id));
      // One disabled before its Start is dropped here and queued again by its next Enable.
      if (!b || b->started_ || !b->enableDelivered_) continue;
      b->started_ = true;
      // Listed before Start runs, so that a Start which disables its own behaviour finds the
      // entries to remove.
      AddToLists(b);
      b->Start();
    }
  }
}

void World::RunUpdate(UpdateKind kind) {
  const int list = static_cast<int>(kind);
  std::vector<Behaviour*>& items = WorldData().lists[list];
  const std::uint8_t noHook = NoHookBit(list);
  // Entries added while walking wait for the next frame; removed ones are null.
  const std::size_t n = items.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Read by index, since a callback that adds behaviours may reallocate the vector.
    Behaviour* b = items[i];
    if (!b) continue;
    switch (kind) {
      case UpdateKind::Fixed: b->FixedUpdate(); break;
      case UpdateKind::Update: b->Update(); break;
      case UpdateKind::Late: b->LateUpdate(); break;
    }
    if ((b->noHook_ & noHook) && items[i] == b) RemoveFromList(b, list);
  }
}

void World::ForEachActiveBehaviour(const std::function<void(Behaviour&)>& fn) {
  std::vector<Ref<Behaviour>> live;
  for (Behaviour* b : WorldData().lists[kLive])
    if (b) live.emplace_back(b);
  // An earlier call may have destroyed or disabled a later entry.
  for (auto& b : live)
    if (b && b->enableDelivered_) fn(*b);
}

std::uint8_t World::NoHookBit(int list) {
  static constexpr std::uint8_t bits[3] = {Behaviour::kNoFixedUpdate, Behaviour::kNoUpdate, Behaviour::kNoLateUpdate};
  // The list of all live behaviours has no bit, so entries are never kept out of it.
  return list < 3 ? bits[list] : 0;
}

void World::AddToLists(Behaviour* b) {
  WorldState& s = WorldData();
  for (int list = 0; list < 4; ++list) {
    if (b->noHook_ & NoHookBit(list)) continue;
    // The stored position lets RemoveFromList find the entry without a search.
    b->listIndex_[list] = static_cast<std::int32_t>(s.lists[list].size());
    s.lists[list].push_back(b);
  }
}

void World::RemoveFromList(Behaviour* b, int list) {
  std::int32_t& index = b->listIndex_[list];
  if (index < 0) return;
  // Nulled in place, so a walk in progress keeps its positions.
  WorldData().lists[list][index] = nullptr;
  ++WorldData().holes;
  index = -1;
}

void World::CompactUpdates() {
  WorldState& s = WorldData();
  if (s.holes == 0) return;
  // Only once holes make up a quarter of the entries: a frame that leaves a few holes in long lists
  // (a pooled cell shown again) then costs what it changed, not the length of the lists.
  std::size_t entries = 0;
  for (const auto& list : s.lists) entries += list.size();
  // With 100 entries, nulls included, 24 holes are left alone (96 < 100) and 25 are compacted.
  if (s.holes * 4 < entries) return;
  for (int list = 0; list < 4; ++list) {
    std::size_t out = 0;
    for (Behaviour* b : s.lists[list]) {
      if (!b) continue;
      // Entries keep their order, and each stored position must follow its entry or a later
      // removal would null another behaviour.
      b->listIndex_[list] = static_cast<std::int32_t>(out);
      s.lists[list][out++] = b;
    }
    s.lists[list].resize(out);
  }
  s.holes = 0;
}

// ---- Destruction -------------------------------------------------------------------------------

void World::Destroy(Object* object, float delaySeconds) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->pendingDestroy_ || go->destroying_) return;
    // A delayed destroy leaves the flag unset, so the object works on until it is due and can
    // still be destroyed sooner.
    if (delaySeconds <= 0) go->pendingDestroy_ = true;
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) {
      Debug::LogError("Destroying the Transform component is not permitted: destroy its GameObject.");
      return;
    }
    if (delaySeconds <= 0) c->pendingDestroy_ = true;
  }
  // A negative delay counts as zero.
  WorldData().destroys.push_back({object->Id(), Time::timeAsDouble() + std::max(0.0f, delaySeconds)});
}

void World::DestroyImmediate(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyGameObject(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    DestroyComponent(c);
  } else {
    ObjectTable::Free(object->Id());
  }
}

void World::FlushDestroys() {
  WorldState& s = WorldData();
  const double now = Time::timeAsDouble();
  // OnDestroy may destroy more objects; those made due now are flushed in the same frame.
  for (int round = 0; round < 64; ++round) {
    std::vector<PendingDestroy> due;
    // Entries still waiting move to the front and due ones to the tail, both in request order.
    auto split = std::stable_partition(s.destroys.begin(), s.destroys.end(),
                                       [now](const PendingDestroy& d) { return d.due > now; });
    due.assign(split, s.destroys.end());
    // Removed before any callback runs, since OnDestroy may append to this same vector.
    s.destroys.erase(split, s.destroys.end());
    if (due.empty()) break;
    for (const PendingDestroy& d : due) DestroyImmediate(ObjectTable::Lookup(d.id));
  }
  // Compaction moves entries, so this must not run inside an update walk.
  CompactUpdates();
}

void World::DestroyGameObject(GameObject* go) {
  if (go->destroying_) return;
  std::vector<Ref<GameObject>> tree;
  Subtree(go, tree);
  // Marking the whole subtree first makes a nested destroy of any object in it return at once.
  for (auto& o : tree) o->destroying_ = true;
  // Deactivate first, so every behaviour sees OnDisable before any sees OnDestroy.
  std::vector<Ref<GameObject>> wasActive;
  for (auto& o : tree) {
    if (o->activeInHierarchy_) wasActive.push_back(o);
    // Cleared across the tree before the callbacks, because OnDeactivated stops at an object that
    // still reads as active.
    o->activeInHierarchy_ = false;
  }
  for (auto& o : wasActive)
    if (o) OnDeactivated(o.get());
  for (auto& o : tree) {
    if (!o) continue;
    for (auto& c : ComponentsOf(o.get())) {
      auto* b = dynamic_cast<Behaviour*>(c.get());
      // Also reaches behaviours on objects that were already inactive and so had no OnDeactivated
      // above.
      if (b) RoutineRunner::StopAll(b);
      // OnDestroy goes only to behaviours that had Awake, and clearing the flag keeps it to one
      // call.
      if (b && b->awoken_) {
        b->awoken_ = false;
        b->OnDestroy();
      }
    }
  }
  if (go) Free(go);
}

void World::Free(GameObject* go) {
  Ref<GameObject> ref(go);
  // This copies the vector, so unlinking the children cannot disturb the walk.
  auto children = go->transform_->children();
  for (Transform* child : children) Free(child->gameObject());
  if (!ref) return;
  if (!go->transform_->parent()) SceneManager::RemoveRoot(go);
  go->transform_->Unlink();
  std::vector<ObjectId> ids;
  // Ids are gathered last component first, and the object's own pointers are cleared before
  // anything is freed.
  for (auto it = go->components_.rbegin(); it != go->components_.rend(); ++it) ids.push_back((*it)->Id());
  go->components_.clear();
  go->transform_ = nullptr;
  for (ObjectId id : ids) ObjectTable::Free(id);
  ObjectTable::Free(go->Id());
}

void World::DestroyComponent(Component* c) {
  if (dynamic_cast<Transform*>(c)) {
    Debug::LogError("Destroying the Transform component is not permitted: destroy its GameObject.");
    return;
  }
  Ref<Component> ref(c);
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    Disable(b);
    RoutineRunner::StopAll(b);
    if (b->awoken_ && ref) {
      b->awoken_ = false;
      b->OnDestroy();
    }
  }
  if (!ref) return;
  // Taken off its object first, so that the component list holds no pointer to freed memory.
  if (GameObject* go = c->gameObject()) std::erase(go->components_, c);
  ObjectTable::Free(c->Id());
}

// Drops the bookkeeping only: no callback runs and no object is freed here.
void World::Reset() {
  WorldState& s = WorldData();
  for (auto& list : s.lists) list.clear();
  s.holes = 0;
  s.starts.clear();
  s.destroys.clear();
}

}  // namespace Engine
