// SessionHost: the server's sessions by name and the custom lobbies that list them. Decodes the session
// messages of every peer, starts or joins sessions once the backend has vouched for the peer's token,
// and sends each lobby's members a new session list when a listed session changes. Each server worker
// owns one, with the sessions and lobbies that worker serves; its thread only.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/realtime/FrameAssembler.h"
#include "engine/realtime/ServerSession.h"
#include "engine/realtime/SessionMembers.h"
#include "engine/realtime/TokenCheckLimits.h"

namespace Engine::Realtime {

class SessionHost {
 public:
  struct Settings {
    int32_t tickRate = 30;
    int32_t defaultMaxPlayers = 256;
    bool allowSameUserTwice = false;
    ServerSession::Limits limits;
    std::size_t maxNameBytes = 256;                // of a session's and a lobby's name
    std::size_t lobbyListBytesPerSecond = 16 * 1024;  // of list changes sent to each member of a lobby
  };
  // A listed session's record as it now is (none: it is gone), for the host that serves its lobby.
  struct Listing {
    std::string lobby;
    std::string session;
    std::optional<SessionInfoRecord> record;
  };
  // Takes a listing to the host of its lobby, which may be this one; none: this one.
  using Publish = std::function<void(Listing)>;

  SessionHost(Settings settings, PeerSender& out, TokenCheckLimits& tokens, SessionMembers& members,
              Publish publish = {});

  // A status that is not ok closes the peer.
  WireStatus Handle(PeerId peer, const FrameView& frame);
  void OnPeerClosed(PeerId peer);
  // The network tick: state batches, then session lists of the lobbies whose sessions changed.
  void Tick();
  // A session of a lobby served here changed, on whichever host it runs.
  void OnListing(Listing listing);

  std::optional<PeerId> PeerOf(const std::string& session, int32_t player) const;
  std::size_t SessionCount() const { return sessions_.size(); }
  // The name of the peer's session; empty outside one.
  std::string SessionNameOf(PeerId peer) const;
  // Whether the peer is in a session here or its start is being checked: such a peer stays.
  bool Holds(PeerId peer) const { return sessionOfPeer_.count(peer) > 0 || checking_.count(peer) > 0; }
  bool InSession(PeerId peer) const { return sessionOfPeer_.count(peer) > 0; }
  // In a lobby here or its join being checked.
  bool InLobby(PeerId peer) const { return lobbyOfPeer_.count(peer) > 0 || lobbyChecking_.count(peer) > 0; }

 private:
  WireStatus Start(PeerId peer, StartGameMsg msg);
  void OnTokenChecked(PeerId peer, uint64_t attempt, const TokenCheck& check);
  void Admit(PeerId peer, const StartGameMsg& msg, int32_t userId);
  void Refuse(PeerId peer, uint8_t reason, const std::string& error);
  void JoinLobby(PeerId peer, JoinLobbyMsg msg);
  void EnterLobby(PeerId peer, const std::string& lobby);
  void LeaveSession(PeerId peer);
  void LeaveLobby(PeerId peer);
  void Touch(const ServerSession& session);
  SessionListMsg ListOf(const std::string& lobby) const;
  // Sends each lobby's members what changed in its list, within the lobby's byte budget.
  void SendListChanges(std::chrono::steady_clock::time_point now);
  ServerSession* SessionOf(PeerId peer);

  Settings settings_;
  PeerSender& out_;
  TokenCheckLimits& tokens_;
  SessionMembers& members_;
  Publish publish_;
  // Starts whose token is being checked, with the attempt that a late answer must match.
  std::unordered_map<PeerId, std::pair<uint64_t, StartGameMsg>> checking_;
  uint64_t attempts_ = 0;
  std::map<std::string, std::unique_ptr<ServerSession>> sessions_;
  std::unordered_map<PeerId, ServerSession*> sessionOfPeer_;
  // Lobby joins whose token is being checked: the attempt and the lobby.
  std::unordered_map<PeerId, std::pair<uint64_t, std::string>> lobbyChecking_;
  struct Lobby {
    std::set<PeerId> members;
    std::set<std::string> changed;  // sessions whose record the members have not been sent
    double allowance = 0;           // bytes that may go to each member now
    std::chrono::steady_clock::time_point refilled;
  };
  std::map<std::string, Lobby> lobbies_;
  // The listed sessions of the lobbies served here, by lobby and name, wherever they run.
  std::map<std::string, std::map<std::string, SessionInfoRecord>> listed_;
  std::unordered_map<PeerId, std::string> lobbyOfPeer_;
};

}  // namespace Engine::Realtime
