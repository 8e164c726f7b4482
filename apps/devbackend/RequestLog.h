// RequestLog: the requests a DevBackend has received, by path, in arrival order.
// Owned by the DevBackend; every method is thread-safe (server workers add, tests read).
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "apps/devbackend/RecordedRequest.h"

namespace Plimora::Dev {

class RequestLog {
public:
  void Add(RecordedRequest request);
  std::vector<RecordedRequest> Requests(std::string_view path) const;
  std::optional<RecordedRequest> Last(std::string_view path) const;
  // The latest request to path once there is one, or nothing after timeout.
  std::optional<RecordedRequest> WaitFor(std::string_view path, std::chrono::milliseconds timeout) const;
  void Clear();

private:
  std::optional<RecordedRequest> LastLocked(std::string_view path) const;

  mutable std::mutex mutex_;
  mutable std::condition_variable added_;
  std::vector<RecordedRequest> requests_;
};

}  // namespace Plimora::Dev
