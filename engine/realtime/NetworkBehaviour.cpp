/*
 * Lays out a behaviour's networked properties and numbers its remote calls as those members
 * construct themselves. Each member registers with its owner through Add, so declaration order
 * fixes both the word offsets and the wire numbers. Once the behaviour has an object, property
 * access resolves to the object's word block and remote calls go to its runner. Without one, the
 * accessors return null, false or a default PlayerRef.
 */
#include "engine/realtime/NetworkBehaviour.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/NetworkRunner.h"

namespace Engine {

NetworkRunner* NetworkBehaviour::Runner() const { return object_ ? object_->Runner() : nullptr; }
bool NetworkBehaviour::HasStateAuthority() const { return object_ && object_->HasStateAuthority(); }
bool NetworkBehaviour::HasInputAuthority() const { return object_ && object_->HasInputAuthority(); }
PlayerRef NetworkBehaviour::StateAuthority() const { return object_ ? object_->StateAuthority() : PlayerRef(); }
PlayerRef NetworkBehaviour::InputAuthority() const { return object_ ? object_->InputAuthority() : PlayerRef(); }

std::string NetworkBehaviour::ClassName() const {
  int status = 0;
  // The demangled name is allocated with malloc, hence std::free as the deleter. If demangling
  // fails, the raw type name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status),
                                              std::free);
  std::string full = status == 0 && name ? name.get() : typeid(*this).name();
  auto colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

// Offsets are a running sum: properties of 1, 3 and 2 words get offsets 0, 1 and 4, and wordCount_
// ends at 6. Reordering members therefore moves their words.
void NetworkBehaviour::Add(NetworkedProperty* property, int& offset) {
  offset = wordCount_;
  wordCount_ += property->WordCount();
  properties_.push_back(property);
}

// The high byte is the class's place in order of first registration, the low byte counts that
// class's methods from 1. The second method of the second class gets (1 << 8) | 2 = 258. The count
// must stay within 255 to keep out of the class byte.
uint16_t NetworkBehaviour::Add(RpcMethodBase* rpc, std::type_index cls) {
  auto it = std::find(rpcClasses_.begin(), rpcClasses_.end(), cls);
  if (it == rpcClasses_.end()) {
    rpcClasses_.push_back(cls);
    it = rpcClasses_.end() - 1;
  }
  int level = static_cast<int>(it - rpcClasses_.begin());
  int number = 1 + static_cast<int>(std::count_if(rpcs_.begin(), rpcs_.end(), [&](RpcMethodBase* r) {
                 return (r->WireNumber() >> 8) == level;
               }));
  // Added only after the count, which reads the wire number of each listed method; this one has
  // none until the caller stores the result.
  rpcs_.push_back(rpc);
  return static_cast<uint16_t>((level << 8) | number);
}

RpcMethodBase* NetworkBehaviour::FindRpc(uint16_t wireNumber) const {
  for (RpcMethodBase* r : rpcs_)
    if (r->WireNumber() == wireNumber) return r;
  return nullptr;
}

// Logs and returns null when there is no word block; it does not throw, so callers must expect
// null. With wordOffset_ 4 and a property offset of 1, the result points at word 5 of the object's
// block.
int32_t* NetworkBehaviour::PropertyWords(const NetworkedProperty& property) const {
  int32_t* block = object_ ? object_->Words() : nullptr;
  if (!block) {
    Debug::LogException("InvalidOperationException: Error when accessing " + ClassName() + "." + property.Name() +
                        ". Networked properties can only be accessed when Spawned() has been called.");
    return nullptr;
  }
  return block + wordOffset_ + property.Offset();
}

// ---- NetworkedProperty and RpcMethodBase: their registration with the owning behaviour ----------

namespace {

// The member's owner in a copy: the same distance from the member as in the original.
template <class M>
NetworkBehaviour* Relocated(const M* copy, const M& original, const NetworkBehaviour* originalOwner) {
  // With the original member at address 1000 and its owner at 960, the distance is 40, so a copy
  // at 2000 belongs to the owner at 1960. This holds only when the member is copied as part of its
  // whole behaviour.
  auto distance = reinterpret_cast<const char*>(&original) - reinterpret_cast<const char*>(originalOwner);
  return reinterpret_cast<NetworkBehaviour*>(const_cast<char*>(reinterpret_cast<const char*>(copy) - distance));
}

}  // namespace

NetworkedProperty::NetworkedProperty(NetworkBehaviour* owner, const char* name, int words, Handler handler)
    : owner_(owner), name_(name), words_(words), handler_(std::move(handler)) {
  owner_->Add(this, offset_);
}

NetworkedProperty::NetworkedProperty(const NetworkedProperty& other)
    : owner_(Relocated(this, other, other.owner_)), name_(other.name_), words_(other.words_), handler_(other.handler_) {
  // Registers with the new owner rather than copying offset_; members copy in declaration order,
  // so the layout comes out the same.
  owner_->Add(this, offset_);
}

int32_t* NetworkedProperty::Words() const { return owner_->PropertyWords(*this); }

RpcMethodBase::RpcMethodBase(NetworkBehaviour* owner, std::type_index cls, RpcSources sources, RpcTargets targets,
                             RpcOptions options)
    : owner_(owner), class_(cls), sources_(sources), targets_(targets), options_(options) {
  wireNumber_ = owner_->Add(this, class_);
}

RpcMethodBase::RpcMethodBase(const RpcMethodBase& other)
    : owner_(Relocated(this, other, other.owner_)),
      class_(other.class_),
      sources_(other.sources_),
      targets_(other.targets_),
      options_(other.options_) {
  wireNumber_ = owner_->Add(this, class_);
}

// On an unspawned object the call is logged and dropped, and runHere is not run.
void RpcMethodBase::Invoke(std::vector<uint8_t> args, const std::function<void(RpcInfo)>& runHere) {
  NetworkObject* object = owner_->Object();
  NetworkRunner* runner = object ? object->Runner() : nullptr;
  if (!runner) {
    Debug::LogError("RpcMethod: " + owner_->ClassName() + " remote call " + std::to_string(Number()) +
                    " called on an object that is not spawned");
    return;
  }
  runner->SendRpc(*object, *owner_, *this, std::move(args), runHere);
}

}  // namespace Engine
