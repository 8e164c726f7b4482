// ChatHost: the server's text-chat channels: each with its subscribers, whether it publishes them, and
// a bounded history of messages with increasing ids. Owned by the server core; server thread only.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/realtime/FrameAssembler.h"
#include "engine/realtime/Messages.h"
#include "engine/realtime/PeerSender.h"

namespace Engine::Realtime {

class ChatHost {
 public:
  struct Settings {
    std::string appId;  // empty: any application id is accepted
    int32_t historyLength = 100;
  };

  ChatHost(Settings settings, PeerSender& out);

  WireStatus Handle(PeerId peer, const FrameView& frame);
  void OnPeerClosed(PeerId peer);

 private:
  struct Message {
    int32_t id;
    std::string sender;
    std::string text;
  };
  struct Channel {
    std::set<PeerId> members;
    bool publishSubscribers = false;
    std::deque<Message> history;
    int32_t lastId = 0;
  };

  void Connect(PeerId peer, const ChatConnectMsg& msg);
  void Subscribe(PeerId peer, const ChatSubscribeMsg& msg);
  void Unsubscribe(PeerId peer, const std::vector<std::string>& channels, bool reply);
  void Publish(PeerId peer, const ChatPublishMsg& msg);
  std::vector<std::string> Subscribers(const Channel& channel) const;
  void Tell(const Channel& channel, PeerId except, const SharedFrame& frame);

  Settings settings_;
  PeerSender& out_;
  std::unordered_map<PeerId, std::string> userOfPeer_;
  std::map<std::string, Channel> channels_;
};

}  // namespace Engine::Realtime
