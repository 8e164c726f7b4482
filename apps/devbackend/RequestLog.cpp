#include "apps/devbackend/RequestLog.h"

namespace Plimora::Dev {

void RequestLog::Add(RecordedRequest request) {
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
  }
  added_.notify_all();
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
}

std::optional<RecordedRequest> RequestLog::LastLocked(std::string_view path) const {
  for (auto it = requests_.rbegin(); it != requests_.rend(); ++it)
    if (it->path == path) return *it;
  return std::nullopt;
}

}  // namespace Plimora::Dev
