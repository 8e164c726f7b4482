#include "apps/devbackend/ReplyScript.h"

namespace Plimora::Dev {

void ReplyScript::Push(std::string path, Reply reply) {
  std::lock_guard lock(mutex_);
  Queue& q = queues_[std::move(path)];
  if (q.replies.size() == 1 && q.frontServed) q.replies.clear();
  q.replies.push_back(std::move(reply));
  q.frontServed = false;
}

std::optional<Reply> ReplyScript::Next(std::string_view path) {
  std::lock_guard lock(mutex_);
  auto it = queues_.find(path);
  if (it == queues_.end()) return std::nullopt;
  Queue& q = it->second;
  Reply reply = q.replies.front();
  if (q.replies.size() > 1) {
    q.replies.pop_front();
  } else {
    q.frontServed = true;
  }
  return reply;
}

void ReplyScript::Clear() {
  std::lock_guard lock(mutex_);
  queues_.clear();
}

}  // namespace Plimora::Dev
