// NetworkBehaviour: the base of a networked object's scripted parts. Its Networked<T> members form its
// share of the object's word block and its RpcMethod members its remote calls; the runner calls
// Spawned, FixedUpdateNetwork (each network tick, on every client), Render (each frame, after the
// frame's ticks) and Despawned. Owned by its game
// object like any component; main thread only.
//
//   class Door : public Engine::NetworkBehaviour {
//    public:
//     Engine::Networked<bool> IsOpen{this, "IsOpen"};
//     void FixedUpdateNetwork() override { if (HasStateAuthority()) IsOpen.Set(true); }
//   };
#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/realtime/NetworkedProperty.h"
#include "engine/realtime/PlayerRef.h"
#include "engine/realtime/RpcMethod.h"

namespace Engine {

class NetworkObject;
class NetworkRunner;

class NetworkBehaviour : public Behaviour {
 public:
  // Null outside the spawned span.
  NetworkObject* Object() const { return object_; }
  NetworkRunner* Runner() const;
  bool IsSpawned() const { return object_ != nullptr; }
  bool HasStateAuthority() const;
  bool HasInputAuthority() const;
  PlayerRef StateAuthority() const;
  PlayerRef InputAuthority() const;

  virtual void Spawned() {}
  virtual void Despawned(NetworkRunner* /*runner*/, bool /*hasState*/) {}
  virtual void FixedUpdateNetwork() {}
  virtual void Render() {}

  int WordCount() const { return wordCount_; }
  const std::vector<NetworkedProperty*>& Properties() const { return properties_; }
  const std::vector<RpcMethodBase*>& Rpcs() const { return rpcs_; }
  RpcMethodBase* FindRpc(uint16_t wireNumber) const;
  // The class name, without namespaces, for messages.
  std::string ClassName() const;

 protected:
  NetworkBehaviour() = default;
  // The copy starts unspawned with no members; its Networked and RpcMethod members join as they copy.
  NetworkBehaviour(const NetworkBehaviour& other) : Behaviour(other) {}

 private:
  friend class NetworkObject;
  friend class NetworkedProperty;
  friend class RpcMethodBase;

  void Add(NetworkedProperty* property, int& offset);
  uint16_t Add(RpcMethodBase* rpc, std::type_index cls);
  int32_t* PropertyWords(const NetworkedProperty& property) const;

  NetworkObject* object_ = nullptr;
  int wordOffset_ = 0;  // of this behaviour's share within the object's block
  int wordCount_ = 0;
  std::vector<NetworkedProperty*> properties_;
  std::vector<RpcMethodBase*> rpcs_;
  std::vector<std::type_index> rpcClasses_;
};

}  // namespace Engine
