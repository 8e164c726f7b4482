#include "apps/devbackend/RequestLog.h"

namespace Plimora::Dev {

void RequestLog::SetLimits(Limits limits) {
  std::lock_guard lock(mutex_);
  limits_ = limits;
  KeepBoundedLocked();
}

void RequestLog::Add(RecordedRequest request) {
  {
    std::lock_guard lock(mutex_);
    bytes_ += request.Bytes();
    requests_.push_back(std::move(request));
    KeepBoundedLocked();
  }
  added_.notify_all();
}

// The newest request stays even when it alone is past the byte bound: a test waits for it.
void RequestLog::KeepBoundedLocked() {
  while (requests_.size() > 1 && (requests_.size() > limits_.requests || bytes_ > limits_.bytes)) {
    bytes_ -= requests_.front().Bytes();
    requests_.pop_front();
  }
}

std::vector<RecordedRequest> RequestLog::Requests(std::string_view path) const {
  std::lock_guard lock(mutex_);
  std::vector<RecordedRequest> out;
  for (const auto& r : requests_)
    if (r.path == path) out.push_back(r);
  return out;
}

std::optional<RecordedRequest> RequestLog::Last(std::string_view path) const {
  std::lock_guard lock(mutex_);
  return LastLocked(path);
}

std::optional<RecordedRequest> RequestLog::WaitFor(std::string_view path, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  std::optional<RecordedRequest> found;
  added_.wait_for(lock, timeout, [&] { return (found = LastLocked(path)).has_value(); });
  return found;
}

void RequestLog::Clear() {
  std::lock_guard lock(mutex_);
  requests_.clear();
  bytes_ = 0;
}

std::optional<RecordedRequest> RequestLog::LastLocked(std::string_view path) const {
  for (auto it = requests_.rbegin(); it != requests_.rend(); ++it)
    if (it->path == path) return *it;
  return std::nullopt;
}

}  // namespace Plimora::Dev
