/*
 * Queues messages from the services' thread until the main thread takes them. The id queue holds
 * the order and the map holds the data; both change under the same lock, so each queued id has its
 * entry.
 */
#include "plimora/core/PushInbox.h"

namespace Plimora {

bool PushInbox::Receive(const std::string& messageId, MessageData data, Clock::time_point sentAt, bool addIsLogin) {
  if (data.empty()) return false;
  // Replaces what the server may have sent under that key.
  if (addIsLogin) data[kMessageKeyIsLogin] = _signedIn ? "True" : "False";
  std::lock_guard lock(_mutex);
  // Only ids still held count as duplicates; once TakeOldest has removed one, the same id is
  // accepted again.
  if (_revMessageDatas.contains(messageId)) return false;
  _revMessageDatas.emplace(messageId, Received{messageId, std::move(data), sentAt});
  _pendingMessages.push_back(messageId);
  return true;
}

std::optional<PushInbox::Received> PushInbox::TakeOldest() {
  std::lock_guard lock(_mutex);
  if (_pendingMessages.empty()) return std::nullopt;
  // Moved out before pop_front destroys the element.
  std::string id = std::move(_pendingMessages.front());
  _pendingMessages.pop_front();
  auto held = _revMessageDatas.find(id);
  if (held == _revMessageDatas.end()) return std::nullopt;
  Received taken = std::move(held->second);
  _revMessageDatas.erase(held);
  return taken;
}

std::size_t PushInbox::Count() const {
  std::lock_guard lock(_mutex);
  return _pendingMessages.size();
}

void PushInbox::SetToken(const std::string& token) {
  std::lock_guard lock(_mutex);
  _fcmToken = token;
}

std::string PushInbox::Token() const {
  std::lock_guard lock(_mutex);
  return _fcmToken;
}

}  // namespace Plimora
