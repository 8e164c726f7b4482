// ChatChannel: a text-chat channel as one client knows it while subscribed: its subscribers (when the
// channel publishes them) and the messages received, oldest first. Owned by ChatClient; main thread.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Engine {

struct ChannelCreationOptions {
  bool PublishSubscribers = false;
};

class ChatChannel {
 public:
  // Messages kept per channel on the client.
  static constexpr std::size_t kMessageLimit = 100;

  explicit ChatChannel(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  const std::set<std::string>& Subscribers() const { return subscribers_; }
  bool PublishSubscribers() const { return publishSubscribers_; }
  const std::vector<std::string>& Senders() const { return senders_; }
  const std::vector<std::string>& Messages() const { return messages_; }
  int32_t LastMsgId() const { return lastMsgId_; }
  std::size_t MessageCount() const { return messages_.size(); }

  void SetPublishSubscribers(bool on) { publishSubscribers_ = on; }
  void SetSubscribers(std::set<std::string> users) { subscribers_ = std::move(users); }
  void AddSubscriber(const std::string& user) { subscribers_.insert(user); }
  void RemoveSubscriber(const std::string& user) { subscribers_.erase(user); }
  void Add(const std::vector<std::string>& senders, const std::vector<std::string>& messages, int32_t lastMsgId);

 private:
  std::string name_;
  std::set<std::string> subscribers_;
  bool publishSubscribers_ = false;
  std::vector<std::string> senders_;
  std::vector<std::string> messages_;
  int32_t lastMsgId_ = 0;
};

}  // namespace Engine
