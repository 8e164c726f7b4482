// ProtectedFieldException: an operation that could not prepare its protected fields — no public key
// came back, or a cipher refused the value — and so sent nothing. Ends the caller's await. A value;
// any thread.
#pragma once

#include <stdexcept>
#include <string>

namespace Plimora::Network {

class ProtectedFieldException : public std::runtime_error {
 public:
  explicit ProtectedFieldException(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Plimora::Network
