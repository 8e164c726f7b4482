/*
 * Hands a message to the store's log function, or prints it to standard error when that function
 * is empty.
 */
#include "engine/store/StoreLog.h"

#include <cstdio>

namespace Engine {

void WriteStoreLog(const StoreLog& log, StoreLogLevel level, std::string_view message) {
  if (log) {
    log(level, message);
    return;
  }
  std::fprintf(stderr, "%s: %.*s\n", level == StoreLogLevel::Error ? "error" : "warning",
               static_cast<int>(message.size()), message.data());
}

}  // namespace Engine
