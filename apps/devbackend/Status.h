// Status: the outcome of reading outside data (profile files, keys) for the dev backend.
// A plain value, owned by whoever receives it; any thread.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace Plimora::Dev {

class Status {
public:
  static Status Ok() { return Status{}; }
  static Status Error(std::string message, std::string where = {}, std::size_t offset = 0) {
    Status s;
    s.ok_ = false;
    s.message_ = std::move(message);
    s.where_ = std::move(where);
    s.offset_ = offset;
    return s;
  }

  bool IsOk() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const std::string& Message() const { return message_; }
  // The file (or setting) at fault, and the offset of the offending byte where known.
  const std::string& Where() const { return where_; }
  std::size_t Offset() const { return offset_; }
  std::string ToString() const {
    if (ok_) return "ok";
    return where_.empty() ? message_ : where_ + " @" + std::to_string(offset_) + ": " + message_;
  }

private:
  bool ok_ = true;
  std::string message_;
  std::string where_;
  std::size_t offset_ = 0;
};

}  // namespace Plimora::Dev
