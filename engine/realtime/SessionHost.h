// SessionHost: the server's sessions by name and the custom lobbies that list them. Decodes the session
// messages of every peer, starts or joins sessions, and sends each lobby's members a new session list
// when a listed session changes. Owned by the server core; server thread only.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/realtime/FrameAssembler.h"
#include "engine/realtime/ServerSession.h"

namespace Engine::Realtime {

class SessionHost {
 public:
  struct Settings {
    int32_t tickRate = 30;
    int32_t defaultMaxPlayers = 256;
  };

  SessionHost(Settings settings, PeerSender& out);

  // A status that is not ok closes the peer.
  WireStatus Handle(PeerId peer, const FrameView& frame);
  void OnPeerClosed(PeerId peer);
  // The network tick: state batches, then session lists of the lobbies whose sessions changed.
  void Tick();

  std::optional<PeerId> PeerOf(const std::string& session, int32_t player) const;
  std::size_t SessionCount() const { return sessions_.size(); }

 private:
  WireStatus Start(PeerId peer, const StartGameMsg& msg);
  void JoinLobby(PeerId peer, const std::string& lobby);
  void LeaveSession(PeerId peer);
  void LeaveLobby(PeerId peer);
  void Touch(const std::string& lobby);
  SessionListMsg ListOf(const std::string& lobby) const;
  ServerSession* SessionOf(PeerId peer);

  Settings settings_;
  PeerSender& out_;
  std::map<std::string, std::unique_ptr<ServerSession>> sessions_;
  std::unordered_map<PeerId, ServerSession*> sessionOfPeer_;
  std::map<std::string, std::set<PeerId>> lobbies_;
  std::unordered_map<PeerId, std::string> lobbyOfPeer_;
  std::set<std::string> changedLobbies_;
};

}  // namespace Engine::Realtime
