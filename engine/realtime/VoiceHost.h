// VoiceHost: the server's voice rooms. Each connected peer gets an actor number and speaks as the user
// its backend token names; a peer is in at most one room, and its voice frames are relayed to the room's
// other members. Owned by the server core; server thread only.
#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/realtime/FrameAssembler.h"
#include "engine/realtime/Messages.h"
#include "engine/realtime/PeerSender.h"
#include "engine/realtime/PendingTokenChecks.h"

namespace Engine::Realtime {

class VoiceHost {
 public:
  struct Settings {
    std::string appId;  // empty: any application id is accepted
    EntryCheck mayEnter = {};
  };

  VoiceHost(Settings settings, PeerSender& out, TokenCheckLimits& tokens);

  WireStatus Handle(PeerId peer, const FrameView& frame);
  void OnPeerClosed(PeerId peer);

 private:
  struct Member {
    int32_t actor = 0;
    std::string userId;
    std::string room;
  };

  void Connect(PeerId peer, const VoiceConnectMsg& msg);
  void Join(PeerId peer, const VoiceJoinRoomMsg& msg);
  // Why the user may not enter the room; empty when it may.
  std::string RefusalOf(const std::string& user, const std::string& roomName) const;
  void Leave(PeerId peer, bool reply);
  void Relay(PeerId peer, VoiceFrameMsg& msg);
  bool Hears(const std::string& user, const std::string& room) const;

  Settings settings_;
  PeerSender& out_;
  PendingTokenChecks checking_;
  int32_t nextActor_ = 1;
  std::unordered_map<PeerId, Member> members_;
  std::map<std::string, std::set<PeerId>> rooms_;
};

}  // namespace Engine::Realtime
