// StoreLog: where a store reports what it recovered from or refused (a damaged file moved aside, a
// tampered credential, a failed write). Messages name files and keys, never values. Called on the
// thread that uses the store; an empty StoreLog writes to standard error.
//
//   auto prefs = Engine::PrefsStore::Open(folder, [](Engine::StoreLogLevel, std::string_view m) { ... });
#pragma once

#include <functional>
#include <string_view>

namespace Engine {

enum class StoreLogLevel { Warning, Error };

using StoreLog = std::function<void(StoreLogLevel level, std::string_view message)>;

void WriteStoreLog(const StoreLog& log, StoreLogLevel level, std::string_view message);

}  // namespace Engine
