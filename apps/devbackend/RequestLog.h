// RequestLog: the requests a DevBackend has received, by path, in arrival order; past its bounds in
// requests and bytes the oldest are let go. Owned by the DevBackend; every method is thread-safe
// (server workers add, tests read).
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "apps/devbackend/RecordedRequest.h"

namespace Plimora::Dev {

class RequestLog {
public:
  struct Limits {
    std::size_t requests = 10000;
    std::size_t bytes = 64 * 1024 * 1024;
  };

  void SetLimits(Limits limits);
  void Add(RecordedRequest request);
  std::vector<RecordedRequest> Requests(std::string_view path) const;
  std::optional<RecordedRequest> Last(std::string_view path) const;
  // The latest request to path once there is one, or nothing after timeout.
  std::optional<RecordedRequest> WaitFor(std::string_view path, std::chrono::milliseconds timeout) const;
  void Clear();

private:
  std::optional<RecordedRequest> LastLocked(std::string_view path) const;
  void KeepBoundedLocked();

  mutable std::mutex mutex_;
  mutable std::condition_variable added_;
  Limits limits_;
  std::deque<RecordedRequest> requests_;
  std::size_t bytes_ = 0;
};

}  // namespace Plimora::Dev
