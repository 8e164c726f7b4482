// WireStatus: the result of reading outside bytes (a frame, a message, a word block): a code, a message
// and the byte offset where reading stopped. A value type; any thread.
#pragma once

#include <cstddef>
#include <string>

namespace Engine::Realtime {

enum class WireCode { Ok, Truncated, TooLarge, BadValue, UnknownType, TrailingBytes };

struct WireStatus {
  WireCode code = WireCode::Ok;
  std::string message;
  std::size_t offset = 0;

  bool ok() const { return code == WireCode::Ok; }
  static WireStatus Fail(WireCode code, std::string message, std::size_t offset) {
    return {code, std::move(message), offset};
  }
  // "what at byte N", for log lines.
  std::string Describe() const { return message + " at byte " + std::to_string(offset); }
};

}  // namespace Engine::Realtime
