/*
 * Counts each user's joins per session under one mutex; a name without an entry is open to
 * everyone, so an entry lasts just as long as somebody is in it.
 */
#include "engine/realtime/SessionMembers.h"

#include <cstdlib>

namespace Engine::Realtime {

void SessionMembers::Add(const std::string& session, int32_t userId) {
  std::lock_guard lock(mutex_);
  members_[session].insert(userId);
}

void SessionMembers::Remove(const std::string& session, int32_t userId) {
  std::lock_guard lock(mutex_);
  auto it = members_.find(session);
  if (it == members_.end()) return;
  // Erases one occurrence; erasing by value would also drop the user's other joins.
  if (auto one = it->second.find(userId); one != it->second.end()) it->second.erase(one);
  if (it->second.empty()) members_.erase(it);
}

bool SessionMembers::Admits(const std::string& name, const std::string& user) const {
  std::lock_guard lock(mutex_);
  auto it = members_.find(name);
  return it == members_.end() || it->second.count(std::atoi(user.c_str())) > 0;
}

}  // namespace Engine::Realtime
