// OpenSslError: turns the calling thread's OpenSSL error queue into a Status and empties it, so a
// failure never leaks into the next call's report. Internal to engine/crypto; any thread.
#pragma once

#include <string_view>

#include "engine/base/Status.h"

namespace Engine {

class OpenSslError {
 public:
  // "what: <the library's reason>", with the given code.
  static Status Take(StatusCode code, std::string_view what);
  // Drops whatever an earlier call left in the queue.
  static void Clear();
};

}  // namespace Engine
