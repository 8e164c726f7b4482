// NetworkObject: marks a game object as networked. A template carries it with its settings; the runner
// spawns copies, gives each an id, authorities and its word block, and keeps the block of every client
// in step. Owned by its game object; main thread only.
//
//   Engine::NetworkObject* spawned = runner->Spawn(avatarTemplate, std::nullopt, std::nullopt, player);
//   if (spawned->HasStateAuthority()) { ... }
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/realtime/PlayerRef.h"

namespace Engine {

namespace Realtime {
struct ObjectBlock;
}
class NetworkBehaviour;
class NetworkRunner;

struct NetworkId {
  uint32_t Raw = 0;
  bool IsValid() const { return Raw != 0; }
  friend bool operator==(NetworkId a, NetworkId b) { return a.Raw == b.Raw; }
};

class NetworkObject : public Behaviour {
 public:
  NetworkObject() = default;
  NetworkObject(const NetworkObject& other);

  NetworkId Id() const { return id_; }
  // Between the spawned and the despawned step.
  bool IsValid() const { return block_ != nullptr; }
  NetworkRunner* Runner() const;
  PlayerRef StateAuthority() const;
  PlayerRef InputAuthority() const;
  bool HasStateAuthority() const;
  bool HasInputAuthority() const;
  bool IsProxy() const { return IsValid() && !HasStateAuthority(); }

  // Template setting: the object belongs to the session rather than to its spawner; its authority passes
  // to the next master client when the master leaves.
  bool IsMasterClientObject() const { return masterClientObject_; }
  void SetIsMasterClientObject(bool on) { masterClientObject_ = on; }
  uint32_t PrefabId() const { return prefabId_; }

  const std::vector<NetworkBehaviour*>& Behaviours() const { return behaviours_; }
  int WordCount() const;
  int32_t* Words() const;

  void OnDestroy() override;

 private:
  friend class NetworkRunner;
  friend class NetworkPrefabTable;

  // The runner's steps.
  void CollectBehaviours();
  void WriteInitialWords(int32_t* words) const;
  void Attach(NetworkRunner* runner, Realtime::ObjectBlock* block);
  void RunSpawned();
  void DetectChanges();
  void Detach(bool hasState);

  uint32_t prefabId_ = 0;
  bool masterClientObject_ = false;
  NetworkId id_;
  Ref<NetworkRunner> runner_;
  Realtime::ObjectBlock* block_ = nullptr;
  std::vector<int32_t> seen_;  // the words as the change handlers last saw them
  std::vector<int32_t> previous_;  // one property's words before its change, for its handler
  std::vector<NetworkBehaviour*> behaviours_;
};

}  // namespace Engine
