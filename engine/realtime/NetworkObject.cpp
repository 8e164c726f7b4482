/*
 * Ties the network behaviours under one game object to a single block of replicated words.
 * CollectBehaviours must run first, because the offsets it gives out place each property for the
 * initial values, the spawn step and change detection. Attach then binds the block, RunSpawned
 * announces the object, and DetectChanges compares the block with the words seen before until
 * Detach lets go of it. A non-null block pointer is what marks the object as spawned, and user
 * code called from here may clear it midway.
 */
#include "engine/realtime/NetworkObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/realtime/NetworkBehaviour.h"
#include "engine/realtime/NetworkRunner.h"
#include "engine/realtime/SessionClient.h"

namespace Engine {

// Takes over the settings alone: id, runner, block and behaviour list start empty, so a copy is
// not attached and has to collect its own behaviours.
NetworkObject::NetworkObject(const NetworkObject& other)
    : Behaviour(other), prefabId_(other.prefabId_), masterClientObject_(other.masterClientObject_) {}

NetworkRunner* NetworkObject::Runner() const { return runner_.get(); }

PlayerRef NetworkObject::StateAuthority() const { return block_ ? block_->stateAuthority : PlayerRef(); }
PlayerRef NetworkObject::InputAuthority() const { return block_ ? block_->inputAuthority : PlayerRef(); }

bool NetworkObject::HasStateAuthority() const {
  NetworkRunner* r = Runner();
  return block_ && r && block_->stateAuthority == r->LocalPlayer();
}

bool NetworkObject::HasInputAuthority() const {
  NetworkRunner* r = Runner();
  return block_ && r && block_->inputAuthority == r->LocalPlayer();
}

int32_t* NetworkObject::Words() const { return block_ ? block_->words.data() : nullptr; }

int NetworkObject::WordCount() const {
  int n = 0;
  for (const NetworkBehaviour* b : behaviours_) n += b->WordCount();
  return n;
}

// Lays the behaviours end to end: sizes of 3, 5 and 2 words give offsets 0, 3 and 8. The order
// found here is the layout, so clients agree on it only if their templates hold the same
// behaviours in the same order.
void NetworkObject::CollectBehaviours() {
  behaviours_ = gameObject()->GetComponentsInChildren<NetworkBehaviour>(true);
  int offset = 0;
  for (NetworkBehaviour* b : behaviours_) {
    b->wordOffset_ = offset;
    offset += b->WordCount();
  }
}

void NetworkObject::WriteInitialWords(int32_t* words) const {
  for (const NetworkBehaviour* b : behaviours_)
    for (const NetworkedProperty* p : b->Properties()) p->WriteInitial(words + b->wordOffset_ + p->Offset());
}

void NetworkObject::Attach(NetworkRunner* runner, Realtime::ObjectBlock* block) {
  runner_ = runner;
  block_ = block;
  id_ = NetworkId{block->id};
  seen_ = block->words;
  for (NetworkBehaviour* b : behaviours_) b->object_ = this;
}

void NetworkObject::RunSpawned() {
  // All behaviours get Spawned before the first change handler runs. The block is tested each time
  // because a Spawned may despawn the object.
  for (NetworkBehaviour* b : behaviours_)
    if (block_) b->Spawned();
  // A client that receives an object late still applies the values that are not the default.
  for (NetworkBehaviour* b : behaviours_) {
    for (const NetworkedProperty* p : b->Properties()) {
      if (!block_ || !p->HasHandler()) continue;
      const int32_t* w = block_->words.data() + b->wordOffset_ + p->Offset();
      if (!std::any_of(w, w + p->WordCount(), [](int32_t x) { return x != 0; })) continue;
      previous_.assign(std::size_t(p->WordCount()), 0);
      p->RunHandler(previous_.data());
    }
  }
  // Values just handed to the handlers count as seen, so the next DetectChanges does not report
  // them again.
  if (block_) seen_ = block_->words;
}

void NetworkObject::DetectChanges() {
  if (!block_) return;
  const std::vector<int32_t>& now = block_->words;
  if (std::equal(now.begin(), now.end(), seen_.begin(), seen_.end())) return;
  for (NetworkBehaviour* b : behaviours_) {
    for (const NetworkedProperty* p : b->Properties()) {
      if (!block_) return;
      std::size_t at = std::size_t(b->wordOffset_ + p->Offset());
      auto first = block_->words.begin() + static_cast<std::ptrdiff_t>(at);
      auto last = first + p->WordCount();
      auto seen = seen_.begin() + static_cast<std::ptrdiff_t>(at);
      if (std::equal(first, last, seen)) continue;
      // The old words are saved and the new ones marked as seen before the handler runs. If a word
      // went from 3 to 7, the handler is passed 3 while the block already reads 7.
      previous_.assign(seen, seen + p->WordCount());
      std::copy(first, last, seen);
      p->RunHandler(previous_.data());
    }
  }
  if (block_) seen_ = block_->words;
}

void NetworkObject::Detach(bool hasState) {
  if (!block_) return;
  NetworkRunner* runner = Runner();
  // Every Despawned runs before any link is cut, so behaviours can still reach this object, its
  // words and each other's state.
  for (NetworkBehaviour* b : behaviours_) b->Despawned(runner, hasState);
  for (NetworkBehaviour* b : behaviours_) b->object_ = nullptr;
  block_ = nullptr;
}

void NetworkObject::OnDestroy() {
  // A block still set here means the object is being destroyed without a Detach, so the runner has
  // to hear of it.
  if (NetworkRunner* r = Runner(); r && block_) r->OnObjectDestroyed(*this);
}

}  // namespace Engine
