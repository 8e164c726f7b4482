// SessionMembers: the verified users of every session on the server, by session name, shared by the
// workers: chat channels and voice rooms named after a session admit its members only, wherever the
// session runs. Changed at joins and leaves, read at subscribes and voice frames; any thread.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Engine::Realtime {

class SessionMembers {
 public:
  void Add(const std::string& session, int32_t userId);
  void Remove(const std::string& session, int32_t userId);
  // Whether the user (decimal) may enter a channel or room of that name: one named after a session
  // admits only that session's members.
  bool Admits(const std::string& name, const std::string& user) const;

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::unordered_multiset<int32_t>> members_;
};

}  // namespace Engine::Realtime
