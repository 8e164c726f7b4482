// ObjectTable: the slot-and-generation table behind every engine object. An ObjectId names a slot and
// the generation it had when the object was registered; once the object is gone the slot's generation
// moves on, so every old id reads as absent by construction. The table also owns the objects that the
// engine creates for the scene (game objects and components) and frees them on destroy.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class Object;

struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 is never a live generation: the default id is null

  bool IsNull() const { return generation == 0; }
  friend bool operator==(ObjectId, ObjectId) = default;
};

class ObjectTable {
 public:
  // Gives the object a slot (or the one reserved for it by a running clone).
  static ObjectId Register(Object* object);
  static void Unregister(ObjectId id);
  // The live object with this id, or null.
  static Object* Lookup(ObjectId id) {
    auto& s = Slots();
    if (id.slot >= s.size()) return nullptr;
    const Slot& slot = s[id.slot];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  // Hands ownership of a registered object to the table; it is freed by Free().
  static void Adopt(std::unique_ptr<Object> object);
  static void Free(ObjectId id);
  // A slot that a clone will fill: lets references be remapped before the copies exist.
  static ObjectId Reserve();
  static std::size_t LiveCount();

 private:
  struct Slot {
    Object* object = nullptr;
    std::unique_ptr<Object> owned;
    std::uint32_t generation = 1;
    bool reserved = false;
  };
  static std::vector<Slot>& Slots();
  static std::vector<std::uint32_t>& FreeSlots();
  static std::uint32_t TakeSlot();
};

// While a tree is being copied, references that point into the original tree are rewritten to point
// at the matching copies. Ref's copy constructor consults the active context.
class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  void Map(ObjectId from, ObjectId to) { map_[Key(from)] = to; }
  ObjectId MapOf(ObjectId from) const;
  // The reserved id that the next registered object takes.
  void SetNextId(ObjectId id) { next_ = id; }
  ObjectId TakeNextId();

  // Ends the remapping (the map stays readable): once the copies exist, Refs copied while they are
  // placed and woken — the scene's root list growing, code in Awake — must keep their targets.
  void Leave();

  static CloneContext* Current() { return current_; }
  static ObjectId Remap(ObjectId id) { return current_ ? current_->MapOf(id) : id; }

 private:
  static std::uint64_t Key(ObjectId id) { return (std::uint64_t(id.slot) << 32) | id.generation; }
  std::unordered_map<std::uint64_t, ObjectId> map_;
  ObjectId next_;
  CloneContext* previous_;
  static thread_local CloneContext* current_;
};

}  // namespace Engine
