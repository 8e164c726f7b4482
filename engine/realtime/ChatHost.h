// ChatHost: the server's text-chat channels: each with its subscribers, whether it publishes them, and
// a bounded history of messages with increasing ids. A peer chats as the user its backend token names.
// Owned by the server core; server thread only.
#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/realtime/FrameAssembler.h"
#include "engine/realtime/Messages.h"
#include "engine/realtime/PeerSender.h"
#include "engine/realtime/PendingTokenChecks.h"

namespace Engine::Realtime {

class ChatHost {
 public:
  struct Settings {
    std::string appId;  // empty: any application id is accepted
    int32_t historyLength = 100;
    int32_t maxChannels = 1000;
    int32_t maxChannelsPerUser = 100;  // that one user has made and that still exist
    int32_t maxMessageBytes = 2048;
    std::chrono::milliseconds emptyChannelGrace{60000};  // an empty channel's history is freed after it
    std::size_t replyBytes = 4 * 1024 * 1024;           // the largest subscribe reply built in one frame
    EntryCheck mayEnter = {};
  };

  ChatHost(Settings settings, PeerSender& out, TokenCheckLimits& tokens);

  WireStatus Handle(PeerId peer, const FrameView& frame);
  // Connected, or its connect being checked.
  bool Holds(PeerId peer) const { return userOfPeer_.count(peer) > 0 || checking_.Has(peer); }
  void OnPeerClosed(PeerId peer);
  // Frees the channels that have been empty for longer than the grace time.
  void Tick(std::chrono::steady_clock::time_point now);
  std::size_t ChannelCount() const { return channels_.size(); }
  std::size_t HistoryBytes() const { return historyBytes_; }

 private:
  struct Message {
    int32_t id;
    std::string sender;
    std::string text;
  };
  struct Channel {
    std::set<PeerId> members;
    bool publishSubscribers = false;
    std::string maker;  // the user who made it
    std::deque<Message> history;
    std::size_t historyBytes = 0;
    int32_t lastId = 0;
  };
  // Where one channel's part of a subscribe reply starts in its history, and its size on the wire.
  struct HistoryWindow {
    std::size_t from = 0;
    std::size_t bytes = 0;
  };

  void Connect(PeerId peer, const ChatConnectMsg& msg);
  // Whether another member of the channel is the same user as peer.
  bool SharesUser(const Channel& channel, PeerId peer) const;
  void Subscribe(PeerId peer, const ChatSubscribeMsg& msg);
  bool MayJoin(PeerId peer, const std::string& user, const std::string& channel) const;
  bool Reads(const std::string& user, const std::string& channel) const;
  // The channel, made when new; null when it may not be made.
  Channel* ChannelToJoin(PeerId peer, const std::string& name, const std::string& user, bool publishSubscribers);
  HistoryWindow WindowOf(const Channel& channel, const ChatSubscribeMsg& msg, std::size_t room) const;
  void Drop(Channel& channel, std::size_t count);
  void Unsubscribe(PeerId peer, const std::vector<std::string>& channels, bool reply);
  void Publish(PeerId peer, const ChatPublishMsg& msg);
  std::vector<std::string> Subscribers(const Channel& channel) const;
  void Tell(const Channel& channel, PeerId except, const SharedFrame& frame);

  Settings settings_;
  PeerSender& out_;
  PendingTokenChecks checking_;
  std::unordered_map<PeerId, std::string> userOfPeer_;
  std::map<std::string, Channel> channels_;
  std::map<std::string, std::chrono::steady_clock::time_point> emptySince_;
  std::unordered_map<std::string, int32_t> madeBy_;  // channels that exist, by the user who made them
  std::size_t historyBytes_ = 0;
};

}  // namespace Engine::Realtime
