// JsonReadException: a reply that the JSON reader could not read into the record asked for — either
// not well-formed JSON at all (IsSyntaxError) or JSON of another shape — with the reader's status
// (code, message, position). A value; any thread.
#pragma once

#include <stdexcept>

#include "engine/base/Status.h"

namespace Plimora::Network {

class JsonReadException : public std::runtime_error {
 public:
  explicit JsonReadException(Engine::Status status) : std::runtime_error(status.ToString()), status_(std::move(status)) {}

  const Engine::Status& status() const { return status_; }
  bool IsSyntaxError() const { return status_.code() == Engine::StatusCode::Malformed; }

 private:
  Engine::Status status_;
};

}  // namespace Plimora::Network
