/*
 * Appends a received batch to two parallel lists and trims both from the front by the same count,
 * so one index stays one message.
 */
#include "engine/realtime/ChatChannel.h"

namespace Engine {

void ChatChannel::Add(const std::vector<std::string>& senders, const std::vector<std::string>& messages,
                      int32_t lastMsgId) {
  senders_.insert(senders_.end(), senders.begin(), senders.end());
  messages_.insert(messages_.end(), messages.begin(), messages.end());
  // Holding 90 and adding 30 makes 120, so the oldest 20 go.
  if (messages_.size() > kMessageLimit) {
    auto drop = static_cast<std::ptrdiff_t>(messages_.size() - kMessageLimit);
    senders_.erase(senders_.begin(), senders_.begin() + drop);
    messages_.erase(messages_.begin(), messages_.begin() + drop);
  }
  lastMsgId_ = lastMsgId;
}

}  // namespace Engine
