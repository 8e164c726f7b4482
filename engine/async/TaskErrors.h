// The exceptions that travel through awaited tasks: a cancelled wait and a wait that ran out of time.
// They are the tasks' failure path, thrown to the awaiter, never the normal path of a parser.
#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

class OperationCanceledException : public std::runtime_error {
 public:
  OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

class TimeoutException : public std::runtime_error {
 public:
  explicit TimeoutException(const std::string& what = "The operation has timed out.")
      : std::runtime_error(what) {}
};

}  // namespace Engine
