// SessionClient: the protocol side of one client in a shared-mode session, without engine objects: start
// or join by name, the players and the master client, the word blocks of every networked object, the
// changed words of our own objects sent at each network tick, remote calls, scene changes and custom
// lobbies. Its socket runs on its own thread; everything else, Poll included, on the owner's thread.
//
//   SessionClient client({"127.0.0.1", port});
//   client.Start(request);
//   client.Poll(events);              // each frame; events.OnStarted(...) and so on
//   client.SendChanges();             // each network tick
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/realtime/Connection.h"
#include "engine/realtime/Messages.h"
#include "engine/realtime/PlayerRef.h"
#include "engine/realtime/SessionInfo.h"
#include "engine/realtime/ShutdownReason.h"

namespace Engine::Realtime {

// One networked object's block as this client holds it.
struct ObjectBlock {
  uint32_t id = 0;
  uint32_t prefabId = 0;
  PlayerRef stateAuthority;
  PlayerRef inputAuthority;
  uint8_t flags = 0;
  std::vector<int32_t> words;
  std::vector<int32_t> sent;  // what the others last got from us, while we hold the state authority
};

class SessionEvents {
 public:
  virtual ~SessionEvents() = default;
  virtual void OnStarted(bool ok, ShutdownReason reason, const std::string& error) = 0;
  virtual void OnPlayerJoined(PlayerRef) {}
  virtual void OnPlayerLeft(PlayerRef) {}
  virtual void OnMasterChanged(PlayerRef) {}
  virtual void OnObjectSpawned(ObjectBlock&) {}
  // Runs before the block is dropped.
  virtual void OnObjectDespawned(ObjectBlock&) {}
  virtual void OnObjectChanged(ObjectBlock&) {}
  virtual void OnAuthorityChanged(ObjectBlock&) {}
  virtual void OnRpc(const RpcDeliveryMsg&) {}
  virtual void OnSceneChanged(int32_t /*sceneIndex*/) {}
  virtual void OnSessionUpdated(const SessionInfo&) {}
  virtual void OnLobbyJoined(bool /*ok*/, const std::string& /*lobby*/) {}
  virtual void OnSessionList(const std::vector<SessionInfo>&) {}
  virtual void OnConnectionLost(CloseCause) {}
};

class SessionClient {
 public:
  struct Settings {
    std::string host = "127.0.0.1";
    uint16_t port = 0;
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds idleTimeout{10000};
    std::chrono::milliseconds startTimeout{10000};
  };

  explicit SessionClient(Settings settings);

  void Start(const StartGameMsg& request);
  void JoinLobby(const std::string& lobbyName, const std::string& token);
  // Leaves the session or lobby and closes the link; no events follow.
  void Leave();
  void Poll(SessionEvents& events);
  bool WaitForEvents(std::chrono::microseconds timeout) { return link_.WaitForEvents(timeout); }

  bool InSession() const { return inSession_; }
  bool IsConnected() const { return connected_; }
  PlayerRef LocalPlayer() const { return local_; }
  PlayerRef MasterClient() const { return master_; }
  const std::vector<PlayerRef>& Players() const { return players_; }
  // The backend's user number of a player of the session, as the server verified it.
  std::optional<int32_t> UserOf(PlayerRef player) const;
  int32_t SceneIndex() const { return sceneIndex_; }
  int32_t TickRate() const { return tickRate_; }
  const SessionInfo& Info() const { return info_; }

  // Registers our own object and sends it; its words are then ours to change. Null outside a session.
  ObjectBlock* Spawn(uint32_t prefabId, PlayerRef inputAuthority, uint8_t flags, std::vector<int32_t> words);
  void Despawn(uint32_t objectId);
  ObjectBlock* Find(uint32_t objectId);
  const std::unordered_map<uint32_t, ObjectBlock>& Objects() const { return objects_; }
  // Sends the words of our objects that changed since the last call; the bytes sent.
  std::size_t SendChanges();
  // False when nothing was sent (no link).
  bool SendRpc(RpcMsg msg);
  void LoadScene(int32_t sceneIndex);
  void SetSessionOpen(bool isOpen);
  void UpdateSessionProperties(const Properties& properties);

 private:
  void Handle(const Connection::Event& e, SessionEvents& events);
  WireStatus HandleFrame(MessageType type, const std::vector<uint8_t>& payload, SessionEvents& events);
  WireStatus ApplyState(const std::vector<uint8_t>& payload, SessionEvents& events);
  void OnStartResult(const StartResultMsg& msg, SessionEvents& events);
  void Reset();
  // The lobby's sessions as the server last told them, by name.
  std::vector<SessionInfo> LobbyList() const;
  template <class T>
  void SendMsg(const T& msg) {
    link_.Send(Encode(msg));
  }

  Settings settings_;
  Connection link_;
  std::vector<Connection::Event> drained_;
  bool starting_ = false;
  std::chrono::steady_clock::time_point startDeadline_;
  bool inSession_ = false;
  bool connected_ = false;
  PlayerRef local_;
  PlayerRef master_;
  std::vector<PlayerRef> players_;
  std::unordered_map<PlayerRef, int32_t> users_;
  int32_t sceneIndex_ = -1;
  int32_t tickRate_ = 30;
  SessionInfo info_;
  uint16_t nextObject_ = 0;
  std::unordered_map<uint32_t, ObjectBlock> objects_;
  std::vector<uint32_t> changed_;
  std::vector<uint8_t> scratch_;
  std::map<std::string, SessionInfoRecord> lobbyList_;
};

SessionInfo ToSessionInfo(const SessionInfoRecord& record);

}  // namespace Engine::Realtime
