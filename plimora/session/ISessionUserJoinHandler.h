// ISessionUserJoinHandler: told when a user counts as present in the session (the user's avatar spawner
// is there and the backend answered for the user). Registered on SessionRunner's static list, which
// outlives runner objects; main thread only.
#pragma once

#include <string>

namespace Plimora {

class ISessionUserJoinHandler {
 public:
  virtual ~ISessionUserJoinHandler() = default;
  // The user number as decimal text.
  virtual void OnUserJoin(const std::string& userSeqNo) = 0;
};

}  // namespace Plimora
