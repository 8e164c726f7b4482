// NetworkRunner, continued:
//   [objects]       Spawn, Despawn, remote objects, change detection
//   [remote calls]  sending with sender checks, receiving with the real sender checked
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/realtime/NetworkBehaviour.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "engine/realtime/NetworkRunner.h"

namespace Engine {

using namespace Realtime;

// ---- [objects] ---------------------------------------------------------------------------------

NetworkObject* NetworkRunner::Spawn(const NetworkObject* prefab, std::optional<Vector3> position,
                                    std::optional<Quaternion> rotation, PlayerRef inputAuthority) {
  // A null template travels on as a null GameObject, so the overload below logs the refusal and
  // returns null.
  return Spawn(prefab ? prefab->gameObject() : nullptr, position, rotation, inputAuthority);
}

// Builds the local copy first, because the size and starting values of the networked state come
// from the behaviours on that copy, and only then asks the client for a block. On success Attach
// has already run the spawned callbacks when the caller gets the pointer; each refusal logs an
// error and returns null.
NetworkObject* NetworkRunner::Spawn(const GameObject* prefab, std::optional<Vector3> position,
                                    std::optional<Quaternion> rotation, PlayerRef inputAuthority) {
  const NetworkObject* marker = prefab ? prefab->GetComponent<NetworkObject>() : nullptr;
  // Looking up the id must lead back to this very pointer. An object that merely carries a
  // registered id, such as a copy spawned earlier, is refused as a template.
  if (!running_ || !marker || NetworkPrefabTable::Find(marker->PrefabId()) != prefab) {
    Debug::LogError(std::string("NetworkRunner: cannot spawn ") + (prefab ? prefab->name() : "nothing") +
                    (running_ ? ": not a registered networked template" : ": no session is running"));
    return nullptr;
  }
  // With a position but no rotation, the copy keeps the rotation of the template.
  GameObject* copy = position ? Instantiate(prefab, *position, rotation.value_or(prefab->transform()->rotation()))
                              : Instantiate(prefab);
  copy->SetActive(true);
  auto* object = copy->GetComponent<NetworkObject>();
  // The behaviours must be collected before WordCount and WriteInitialWords, which depend on them.
  // The buffer starts at zero and is then filled with the initial values, so a property declared
  // with -100 goes out with the spawn as -100 and needs no later change.
  object->CollectBehaviours();
  std::vector<int32_t> words(static_cast<std::size_t>(object->WordCount()), 0);
  object->WriteInitialWords(words.data());
  uint8_t flags = object->IsMasterClientObject() ? kSpawnMasterClientObject : 0;
  ObjectBlock* block = client_->Spawn(object->PrefabId(), inputAuthority, flags, std::move(words));
  // The copy already exists at this point, so a refusal has to remove it at once or an object
  // without a block would stay in the scene.
  if (!block) {
    Debug::LogError("NetworkRunner: spawn of " + prefab->name() + " refused");
    DestroyImmediate(copy);
    return nullptr;
  }
  return Attach(copy, block);
}

// Last step shared by Spawn and Materialize. The object is bound to its block and entered in
// objects_ before RunSpawned, so code run from there can already use networked properties and find
// the object by id.
NetworkObject* NetworkRunner::Attach(GameObject* copy, ObjectBlock* block) {
  auto* object = copy->GetComponent<NetworkObject>();
  object->Attach(this, block);
  objects_[block->id] = object;
  object->RunSpawned();
  return object;
}

// Builds this client's copy of an object announced by the client layer. If it fails, nothing
// enters objects_, and later changes, despawns and remote calls for that id find no object and do
// nothing.
void NetworkRunner::Materialize(ObjectBlock& block) {
  const GameObject* prefab = NetworkPrefabTable::Find(block.prefabId);
  if (!prefab) {
    Debug::LogError("NetworkRunner: object " + std::to_string(block.id) + " uses template id " +
                    std::to_string(block.prefabId) + ", which is not registered here");
    return;
  }
  GameObject* copy = Instantiate(prefab);
  copy->SetActive(true);
  auto* object = copy->GetComponent<NetworkObject>();
  object->CollectBehaviours();
  // The block and the local template must agree on the number of words, since the behaviours work
  // directly on the block. A block of 248 words against a template that collects 249 is rejected
  // rather than attached with a shifted or short layout.
  if (static_cast<std::size_t>(object->WordCount()) != block.words.size()) {
    Debug::LogError("NetworkRunner: object " + std::to_string(block.id) + " of " + prefab->name() + " has " +
                    std::to_string(block.words.size()) + " words, the template " +
                    std::to_string(object->WordCount()));
    DestroyImmediate(copy);
    return;
  }
  Attach(copy, &block);
}

void NetworkRunner::OnObjectSpawned(ObjectBlock& block) {
  // While a scene load is running or requested, only the id is queued and no copy is made. Until
  // the copy exists, FindObject returns null for that id.
  if (loadingScene_ || sceneToLoad_)
    pendingRemote_.push_back(block.id);
  else
    Materialize(block);
}

void NetworkRunner::OnObjectDespawned(ObjectBlock& block) {
  // The object may still be waiting for a scene load. Its id must leave the queue too, or a copy
  // could be made later for an object that no longer exists.
  pendingRemote_.erase(std::remove(pendingRemote_.begin(), pendingRemote_.end(), block.id), pendingRemote_.end());
  auto it = objects_.find(block.id);
  if (it == objects_.end()) return;
  // The pointer is taken before the erase, which invalidates the iterator. It can be null when the
  // game object was destroyed locally in the meantime; then only the entry is removed.
  NetworkObject* object = it->second.get();
  objects_.erase(it);
  if (!object) return;
  object->Detach(false);
  Destroy(object->gameObject());
}

void NetworkRunner::OnObjectChanged(ObjectBlock& block) {
  // A change for an object that has no copy here, for example one still queued, is ignored.
  if (NetworkObject* object = FindObject(NetworkId{block.id})) object->DetectChanges();
}

// Null, already detached objects and objects of another runner are ignored silently; lacking state
// authority gives a warning and changes nothing.
void NetworkRunner::Despawn(NetworkObject* object) {
  if (!object || !object->IsValid() || object->Runner() != this) return;
  if (!object->HasStateAuthority()) {
    Debug::LogWarning("NetworkRunner: despawn of " + object->gameObject()->name() +
                      " refused: this client has no state authority");
    return;
  }
  // The id is saved first because the client call needs it after Detach. The object lets go of its
  // block before the client is told to despawn it.
  uint32_t id = object->Id().Raw;
  objects_.erase(id);
  object->Detach(true);
  client_->Despawn(id);
  Destroy(object->gameObject());
}

// Handles an object that was destroyed directly instead of through Despawn. Id and authority are
// read before Detach, while the object is still bound to its block.
void NetworkRunner::OnObjectDestroyed(NetworkObject& object) {
  uint32_t id = object.Id().Raw;
  bool mine = object.HasStateAuthority();
  objects_.erase(id);
  object.Detach(mine);
  // Our object gone means gone for everyone; someone else's only leaves this client's view.
  if (mine && client_) client_->Despawn(id);
}

void NetworkRunner::DespawnAllLocally() {
  // The map is moved out so that the loop walks a private one: OnObjectDestroyed and Despawn erase
  // from objects_, which would disturb an iteration over it. The clear that follows gives the
  // moved-from map a defined, empty state. The client is not told about these removals.
  auto objects = std::move(objects_);
  objects_.clear();
  pendingRemote_.clear();
  for (auto& [id, ref] : objects) {
    if (NetworkObject* object = ref.get()) {
      object->Detach(object->HasStateAuthority());
      Destroy(object->gameObject());
    }
  }
  alwaysInterested_.clear();
}

// Returns null for an unknown id and also for an entry whose object has since been destroyed.
NetworkObject* NetworkRunner::FindObject(NetworkId id) const {
  auto it = objects_.find(id.Raw);
  return it == objects_.end() ? nullptr : it->second.get();
}

// Returns a snapshot, so a caller may spawn or despawn while walking it, but the pointers do not
// keep the objects alive.
std::vector<NetworkObject*> NetworkRunner::Objects() const {
  std::vector<NetworkObject*> out;
  for (const auto& [id, ref] : objects_)
    if (NetworkObject* o = ref.get()) out.push_back(o);
  return out;
}

void NetworkRunner::SetPlayerAlwaysInterested(PlayerRef player, NetworkObject* object, bool always) {
  if (!object) return;
  // Entries hold raw ids rather than pointers. Setting the same pair twice leaves one entry, and
  // DespawnAllLocally drops them all.
  auto key = std::make_pair(player.PlayerId(), object->Id().Raw);
  if (always)
    alwaysInterested_.insert(key);
  else
    alwaysInterested_.erase(key);
}

bool NetworkRunner::IsPlayerAlwaysInterested(PlayerRef player, const NetworkObject* object) const {
  return object && alwaysInterested_.count({player.PlayerId(), object->Id().Raw}) > 0;
}

// ---- [remote calls] ----------------------------------------------------------------------------

bool NetworkRunner::HasRole(const NetworkObject& object, PlayerRef player, uint8_t roles) const {
  // One matching role is enough. A player can be state and input authority at once, and counts as
  // a proxy only when it is neither: for an owner holding both, a mask of just kRoleProxies gives
  // false.
  bool state = player == object.StateAuthority(), input = player == object.InputAuthority();
  return ((roles & kRoleStateAuthority) && state) || ((roles & kRoleInputAuthority) && input) ||
         ((roles & kRoleProxies) && !state && !input);
}

// Checks the sender, sends the call if there is a connection, then runs it here if the local
// player is a target. A failed sender check stops both the sending and the local run.
void NetworkRunner::SendRpc(NetworkObject& object, NetworkBehaviour& behaviour, RpcMethodBase& rpc,
                            std::vector<uint8_t> args, const std::function<void(RpcInfo)>& runHere) {
  auto sources = static_cast<uint8_t>(rpc.Sources());
  auto targets = static_cast<uint8_t>(rpc.Targets());
  PlayerRef local = LocalPlayer();
  if (!HasRole(object, local, sources)) {
    Debug::LogWarning("NetworkRunner: remote call " + std::to_string(rpc.Number()) + " of " + behaviour.ClassName() +
                      " refused: the local player is not an allowed sender");
    return;
  }
  const auto& behaviours = object.Behaviours();
  // The position in Behaviours() is the behaviour's address on the wire, so sender and receiver
  // must collect their behaviours in the same order.
  auto index = static_cast<uint16_t>(std::find(behaviours.begin(), behaviours.end(), &behaviour) - behaviours.begin());
  if (running_ && client_->IsConnected()) {
    RpcMsg msg;
    msg.objectId = object.Id().Raw;
    msg.behaviourIndex = index;
    msg.rpcNumber = rpc.WireNumber();
    msg.sources = sources;
    msg.targets = targets;
    msg.args = std::move(args);
    client_->SendRpc(std::move(msg));
  }
  // Runs even without a connection. Sending comes first, so a call made inside the local handler
  // goes out after this one. The true in RpcInfo marks a local run; delivered calls carry false.
  if (rpc.InvokeLocal() && HasRole(object, local, targets)) runHere(RpcInfo{local, true});
}

// Static calls belong to no object, so no sender role is checked. They do not run on the sender
// here, and without a connection the call is dropped.
void NetworkRunner::SendStaticRpc(StaticRpcBase& rpc, std::vector<uint8_t> args) {
  if (!running_ || !client_->IsConnected()) return;
  RpcMsg msg;
  msg.objectId = kStaticRpcObject;
  // The 32-bit key travels in two 16-bit fields: 0x00120034 is sent as 0x0012 and 0x0034, and
  // OnStaticRpc joins them again. The reserved object id is what leads OnRpc to that path.
  msg.behaviourIndex = static_cast<uint16_t>(rpc.Key() >> 16);
  msg.rpcNumber = static_cast<uint16_t>(rpc.Key() & 0xFFFF);
  msg.sources = msg.targets = kRoleStateAuthority | kRoleInputAuthority | kRoleProxies;
  msg.args = std::move(args);
  client_->SendRpc(std::move(msg));
}

void NetworkRunner::OnStaticRpc(const RpcDeliveryMsg& msg) {
  uint32_t key = (uint32_t(msg.behaviourIndex) << 16) | msg.rpcNumber;
  StaticRpcBase* rpc = StaticRpcBase::Find(key);
  if (!rpc) {
    Debug::LogWarning("NetworkRunner: static remote call " + std::to_string(key) + " is not declared here; dropped");
    return;
  }
  // Dispatch returns false when the bytes do not decode into the declared parameters; the call is
  // then logged and dropped.
  if (!rpc->Dispatch(*this, msg.args.data(), msg.args.size(), RpcInfo{PlayerRef(msg.sender), false}))
    Debug::LogWarning(std::string("NetworkRunner: static remote call ") + rpc->Name() + " from player " +
                      std::to_string(msg.sender) + " has malformed arguments; dropped");
}

// Role checks use the rpc as declared on this client and the sender named in the delivery, not
// roles claimed by the message.
void NetworkRunner::OnRpc(const RpcDeliveryMsg& msg) {
  if (msg.objectId == kStaticRpcObject) {
    OnStaticRpc(msg);
    return;
  }
  NetworkObject* object = FindObject(NetworkId{msg.objectId});
  // No warning here, since a call can arrive for an object that was just despawned or is still
  // queued for a scene load.
  if (!object) return;
  const auto& behaviours = object->Behaviours();
  // The index comes from the network and is checked against the list before use. A bad index and
  // an unknown number both end as a null rpc and one warning.
  RpcMethodBase* rpc = msg.behaviourIndex < behaviours.size() ? behaviours[msg.behaviourIndex]->FindRpc(msg.rpcNumber)
                                                              : nullptr;
  if (!rpc) {
    Debug::LogWarning("NetworkRunner: remote call " + std::to_string(msg.rpcNumber) + " on object " +
                      std::to_string(msg.objectId) + " is not declared here; dropped");
    return;
  }
  NetworkBehaviour& behaviour = *behaviours[msg.behaviourIndex];
  PlayerRef sender(msg.sender);
  if (!HasRole(*object, sender, static_cast<uint8_t>(rpc->Sources()))) {
    Debug::LogWarning("NetworkRunner: remote call " + std::to_string(rpc->Number()) + " of " + behaviour.ClassName() +
                      " from player " + std::to_string(sender.PlayerId()) + " refused: not an allowed sender");
    return;
  }
  // Not being a target is a normal outcome, so it is silent, unlike a sender without the required
  // role.
  if (!HasRole(*object, LocalPlayer(), static_cast<uint8_t>(rpc->Targets()))) return;
  if (!rpc->Dispatch(msg.args.data(), msg.args.size(), RpcInfo{sender, false}))
    Debug::LogWarning("NetworkRunner: remote call " + std::to_string(rpc->Number()) + " of " + behaviour.ClassName() +
                      " from player " + std::to_string(sender.PlayerId()) + " has malformed arguments; dropped");
}

}  // namespace Engine
