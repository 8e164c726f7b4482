// ISessionUserLeftHandler: told when a user leaves the session's list of present users. Registered on
// SessionRunner's static list, which outlives runner objects; main thread only.
#pragma once

#include <string>

namespace Plimora {

class ISessionUserLeftHandler {
 public:
  virtual ~ISessionUserLeftHandler() = default;
  // The user number as decimal text.
  virtual void OnUserLeft(const std::string& userSeqNo) = 0;
};

}  // namespace Plimora
