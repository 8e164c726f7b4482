#include "engine/json/JsonSaxGuard.h"

#include <algorithm>

#include "engine/json/Json.h"

namespace Engine {

namespace {

// The library's text reads "[json.exception.parse_error.101] parse error at line 1, column 4: syntax
// error ... - unexpected ']'; last read: '...'; expected ...". The place is ours to report, and the
// last read token may hold part of a secret, so only the description is kept.
std::string Describe(std::string message) {
  if (std::size_t head = message.find("] "); head != std::string::npos && message.starts_with("[json.")) {
    message.erase(0, head + 2);
  }
  if (message.starts_with("parse error")) {
    if (std::size_t colon = message.find(": "); colon != std::string::npos) message.erase(0, colon + 2);
  }
  if (std::size_t read = message.find("; last read: '"); read != std::string::npos) {
    std::size_t end = message.find("'; expected ", read);
    message.erase(read, end == std::string::npos ? std::string::npos : end + 1 - read);
  }
  return message;
}

}  // namespace

bool JsonSaxGuard::Deeper() { return ++depth_ <= Json::kMaxDepth; }

Status JsonSaxGuard::Failure(std::string_view text) const {
  if (failed_) {
    // The library counts the offending character as read; report the offset of that character.
    std::size_t offset = std::min(position_ > 0 ? position_ - 1 : 0, text.size());
    return Status(StatusCode::Malformed, Describe(message_), SourcePosition::Locate(text, offset));
  }
  if (depth_ > Json::kMaxDepth) {
    return Status(StatusCode::Malformed, "nested deeper than " + std::to_string(Json::kMaxDepth) + " levels");
  }
  return Status(StatusCode::Internal, "JSON parse stopped without a reason");
}

}  // namespace Engine
