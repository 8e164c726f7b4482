#include "engine/core/ObjectTable.h"

#include <cassert>

#include "engine/core/Object.h"

namespace Engine {

thread_local CloneContext* CloneContext::current_ = nullptr;

// The table is never torn down: statics of other files may still hold or release objects while the
// process exits, in whatever order their destructors run.
std::vector<ObjectTable::Slot>& ObjectTable::Slots() {
  static auto* slots = new std::vector<Slot>(1);  // slot 0 stays unused so that {0,0} is plainly null
  return *slots;
}

std::vector<std::uint32_t>& ObjectTable::FreeSlots() {
  static auto* free = new std::vector<std::uint32_t>();
  return *free;
}

std::uint32_t ObjectTable::TakeSlot() {
  auto& free = FreeSlots();
  if (!free.empty()) {
    std::uint32_t s = free.back();
    free.pop_back();
    return s;
  }
  Slots().emplace_back();
  return static_cast<std::uint32_t>(Slots().size() - 1);
}

ObjectId ObjectTable::Reserve() {
  std::uint32_t s = TakeSlot();
  Slot& slot = Slots()[s];
  slot.reserved = true;
  return {s, slot.generation};
}

ObjectId ObjectTable::Register(Object* object) {
  if (CloneContext* ctx = CloneContext::Current()) {
    ObjectId id = ctx->TakeNextId();
    if (!id.IsNull()) {
      Slot& slot = Slots()[id.slot];
      assert(slot.reserved && slot.generation == id.generation);
      slot.reserved = false;
      slot.object = object;
      return id;
    }
  }
  std::uint32_t s = TakeSlot();
  Slot& slot = Slots()[s];
  slot.object = object;
  return {s, slot.generation};
}

void ObjectTable::Unregister(ObjectId id) {
  auto& slots = Slots();
  if (id.IsNull() || id.slot >= slots.size()) return;
  Slot& slot = slots[id.slot];
  if (slot.generation != id.generation) return;
  slot.object = nullptr;
  slot.reserved = false;
  if (++slot.generation == 0) slot.generation = 1;
  FreeSlots().push_back(id.slot);
  // An owned object is being destroyed by its unique_ptr right now (Free) or was never adopted.
  slot.owned.release();
}

void ObjectTable::Adopt(std::unique_ptr<Object> object) {
  ObjectId id = object->Id();
  Slot& slot = Slots()[id.slot];
  assert(slot.generation == id.generation && slot.object == object.get());
  slot.owned = std::move(object);
}

void ObjectTable::Free(ObjectId id) {
  auto& slots = Slots();
  if (id.IsNull() || id.slot >= slots.size()) return;
  Slot& slot = slots[id.slot];
  if (slot.generation != id.generation) return;
  std::unique_ptr<Object> owned = std::move(slot.owned);
  owned.reset();  // the destructor unregisters the id
}

std::size_t ObjectTable::LiveCount() {
  std::size_t n = 0;
  for (const Slot& s : Slots()) n += s.object != nullptr;
  return n;
}

CloneContext::CloneContext() : previous_(current_) { current_ = this; }
CloneContext::~CloneContext() { Leave(); }

void CloneContext::Leave() {
  if (current_ == this) current_ = previous_;
}

ObjectId CloneContext::MapOf(ObjectId from) const {
  auto it = map_.find(Key(from));
  return it == map_.end() ? from : it->second;
}

ObjectId CloneContext::TakeNextId() {
  ObjectId id = next_;
  next_ = {};
  return id;
}

}  // namespace Engine
