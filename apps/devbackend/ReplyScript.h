// ReplyScript: the scripted replies of a DevBackend, a queue per path.
// Each request takes the next reply; the last one sticks and answers every later request.
// Owned by the DevBackend; thread-safe.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "apps/devbackend/Reply.h"

namespace Plimora::Dev {

class ReplyScript {
public:
  // Queues reply behind the ones not yet taken; a sticky reply that has already answered is replaced.
  void Push(std::string path, Reply reply);
  std::optional<Reply> Next(std::string_view path);
  void Clear();

private:
  struct Queue {
    std::deque<Reply> replies;
    bool frontServed = false;
  };

  std::mutex mutex_;
  std::map<std::string, Queue, std::less<>> queues_;
};

}  // namespace Plimora::Dev
