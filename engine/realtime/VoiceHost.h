// VoiceHost: the server's voice rooms. Each connected peer gets an actor number and speaks as the user
// its backend token names; a peer is in at most one room, and its voice frames are relayed to the room's
// other members. Each server worker owns one, with the rooms that worker serves; a connected peer moves to
// the worker of the room it joins, its actor number and user along. Its worker's thread only.
#pragma once

#include <atomic>
#include <map>
#include <optional>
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
    std::atomic<int32_t>* nextActor = nullptr;  // shared by the workers; none: this host's own
  };
  struct Member {
    int32_t actor = 0;
    std::string userId;
    std::string room;
  };

  VoiceHost(Settings settings, PeerSender& out, TokenCheckLimits& tokens);

  WireStatus Handle(PeerId peer, const FrameView& frame);
  void OnPeerClosed(PeerId peer);
  // Whether the peer is connected, in no room and checking nothing: it may move to the room's worker.
  bool MayMove(PeerId peer) const;
  // In a room, or its connect being checked.
  bool Holds(PeerId peer) const;
  // A connected peer leaves for another worker and arrives there.
  std::optional<Member> Export(PeerId peer);
  void Import(PeerId peer, Member member) { members_[peer] = std::move(member); }

 private:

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
  std::atomic<int32_t> ownActors_{1};
  std::unordered_map<PeerId, Member> members_;
  std::map<std::string, std::set<PeerId>> rooms_;
};

}  // namespace Engine::Realtime
