// Status: the outcome of reading or transforming outside data: ok, or a code, a message and, for
// parsers, where in the input it went wrong. A value type; any thread.
//
//   Engine::Status s(Engine::StatusCode::Malformed, "unexpected '}'", Engine::SourcePosition{12, 1, 13});
//   if (!s.ok()) log(s.ToString());   // "malformed at line 1, column 13 (byte 12): unexpected '}'"
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

enum class StatusCode {
  Ok,
  InvalidArgument,  // the caller passed a value the call cannot take (a key of the wrong size)
  Malformed,        // the input is not well-formed (bad syntax, bad Base64, broken UTF-8)
  WrongKind,        // well-formed, but a value has the wrong kind for where it goes
  MissingField,     // a value that must be present is not
  OutOfRange,       // a number does not fit where it goes
  CryptoFailure,    // a cipher refused the input (bad padding, wrong key)
  NotFound,
  IoError,
  Timeout,
  Cancelled,
  Unavailable,
  Internal,
};

constexpr std::string_view StatusCodeName(StatusCode code) {
  switch (code) {
    case StatusCode::Ok:
      return "ok";
    case StatusCode::InvalidArgument:
      return "invalid argument";
    case StatusCode::Malformed:
      return "malformed";
    case StatusCode::WrongKind:
      return "wrong kind";
    case StatusCode::MissingField:
      return "missing field";
    case StatusCode::OutOfRange:
      return "out of range";
    case StatusCode::CryptoFailure:
      return "crypto failure";
    case StatusCode::NotFound:
      return "not found";
    case StatusCode::IoError:
      return "i/o error";
    case StatusCode::Timeout:
      return "timeout";
    case StatusCode::Cancelled:
      return "cancelled";
    case StatusCode::Unavailable:
      return "unavailable";
    case StatusCode::Internal:
      return "internal";
  }
  return "unknown";
}

// Where in an input: a byte offset from its start, and for texts the 1-based line and column
// (0 when the parser does not count lines).
struct SourcePosition {
  std::size_t offset = 0;
  int line = 0;
  int column = 0;

  // The position of a byte offset in a text, lines counted at '\n', columns in bytes.
  static SourcePosition Locate(std::string_view text, std::size_t offset) {
    SourcePosition p{offset, 1, 1};
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
      if (text[i] == '\n') {
        ++p.line;
        p.column = 1;
      } else {
        ++p.column;
      }
    }
    return p;
  }

  friend bool operator==(const SourcePosition&, const SourcePosition&) = default;
};

class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(StatusCode code, std::string message, std::optional<SourcePosition> position = std::nullopt)
      : code_(code), message_(std::move(message)), position_(position) {}

  bool ok() const { return code_ == StatusCode::Ok; }
  StatusCode code() const { return code_; }
  const std::string& message() const { return message_; }
  const std::optional<SourcePosition>& position() const { return position_; }

  // One line for logs: the code's name, the place when known, then the message.
  std::string ToString() const {
    std::string text(StatusCodeName(code_));
    if (position_) {
      if (position_->line > 0) {
        text += " at line " + std::to_string(position_->line) + ", column " + std::to_string(position_->column) +
                " (byte " + std::to_string(position_->offset) + ")";
      } else {
        text += " at byte " + std::to_string(position_->offset);
      }
    }
    if (!message_.empty()) text += ": " + message_;
    return text;
  }

 private:
  StatusCode code_ = StatusCode::Ok;
  std::string message_;
  std::optional<SourcePosition> position_;
};

}  // namespace Engine
