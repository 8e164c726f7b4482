// ServerSession: one shared-mode session on the server: its players in order of arrival, the master
// client, the object table with each object's authorities and state words, the words changed since the
// last tick, remote-call routing with sender checks and the networked scene. Owned by SessionHost;
// server thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/realtime/Messages.h"
#include "engine/realtime/PeerSender.h"
#include "engine/realtime/PlayerNumbers.h"
#include "engine/realtime/SessionBudget.h"

namespace Engine::Realtime {

class ServerSession {
 public:
  struct Limits {
    SessionBudget::Limits objects;
    int32_t maxProperties = 64;
    int32_t maxPropertyKeyBytes = 64;
    std::size_t frameBytes = 4 * 1024 * 1024;  // the largest frame built; join snapshots fill half this per tick
  };
  struct Config {
    std::string name;
    std::string lobbyName;
    int32_t sceneIndex = -1;
    int32_t maxPlayers = 0;
    int32_t tickRate = 30;
    Properties properties;
    bool allowSameUserTwice = false;
    Limits limits;
  };

  ServerSession(Config config, PeerSender& out);

  SessionInfoRecord Info() const;
  const std::string& Name() const { return config_.name; }
  const std::string& LobbyName() const { return config_.lobbyName; }
  bool IsEmpty() const { return players_.empty(); }
  bool Has(PeerId peer) const { return PlayerOf(peer) >= 0; }
  bool HasUser(int32_t userId) const;
  std::optional<int32_t> UserOf(PeerId peer) const;

  // Adds the peer as the backend's user userId and sends it the start result, the players present and
  // every object with its state. Returns 0, or the shutdown reason of the refusal (nothing is sent then).
  uint8_t Join(PeerId peer, int32_t userId);
  void Leave(PeerId peer);

  WireStatus OnSpawn(PeerId peer, SpawnMsg& msg);
  void OnDespawn(PeerId peer, uint32_t objectId);
  WireStatus OnState(PeerId peer, const uint8_t* data, std::size_t size);
  void OnRpc(PeerId peer, RpcMsg& msg);
  void OnLoadScene(PeerId peer, int32_t sceneIndex);
  // Both answer whether the listed information changed.
  bool OnSetOpen(PeerId peer, bool isOpen);
  bool OnSetProperties(PeerId peer, const Properties& properties);

  // Sends every client the words that others changed since the last flush, and joiners the next part
  // of their snapshot.
  void Flush();

  std::optional<PeerId> PeerOf(int32_t player) const;

 private:
  struct Player {
    int32_t id;
    PeerId peer;
    int32_t userId;  // verified at the join
  };
  struct Object {
    uint32_t id = 0;
    uint32_t prefabId = 0;
    int32_t stateAuthority = -1;
    int32_t inputAuthority = -1;
    uint8_t flags = 0;
    std::vector<int32_t> words;
    std::vector<uint64_t> dirty;
    bool queued = false;
  };
  // The objects a joiner has still to be sent, last first.
  using PendingSnapshot = std::vector<uint32_t>;

  int32_t PlayerOf(PeerId peer) const;
  // "player 3 (user 1002)", for refusals.
  std::string Who(int32_t player) const;
  bool IsMaster(PeerId peer, const char* what) const;
  void Broadcast(const SharedFrame& frame, int32_t exceptPlayer = -1);
  bool HasRole(const Object& object, int32_t player, uint8_t roles) const;
  SpawnedMsg Snapshot(const Object& object) const;
  void HandOver(int32_t leaving);
  void SendBatch(PeerId peer, int32_t player);
  void StreamSnapshot(PeerId peer, PendingSnapshot& pending);
  void StreamSnapshots();
  void Remove(std::unordered_map<uint32_t, Object>::iterator it);
  std::string PropertiesRefusal(const Properties& merged) const;

  Config config_;
  PeerSender& out_;
  bool isOpen_ = true;
  int32_t master_ = -1;
  PlayerNumbers numbers_;
  SessionBudget budget_;
  std::unordered_map<PeerId, PendingSnapshot> snapshots_;
  uint32_t sceneSequence_ = 0;
  std::vector<Player> players_;
  std::unordered_map<uint32_t, Object> objects_;
  std::unordered_map<int32_t, int32_t> objectsOfSlot_;  // by the slot their ids carry
  std::vector<uint32_t> dirtyObjects_;

  struct Segment {
    int32_t owner;
    std::size_t offset;
    std::size_t size;
  };
  std::vector<uint8_t> records_;
  std::vector<Segment> segments_;
};

}  // namespace Engine::Realtime
