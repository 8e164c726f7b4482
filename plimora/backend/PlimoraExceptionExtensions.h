// PlimoraExceptionExtensions: recovers the server's code and message from a failed backend call —
// from the envelope in the body of a failed web request, or from a NetworkException. Stateless;
// any thread.
//
//   catch (...) {
//     std::optional<PlimoraDataBase<>> error;
//     if (PlimoraExceptionExtensions::TryGetPlimoraError(std::current_exception(), error)) Show(error->message);
//   }
#pragma once

#include <exception>
#include <optional>

#include "plimora/backend/PlimoraDataBase.h"

namespace Plimora::Network {

class PlimoraExceptionExtensions {
 public:
  // True when `result` was set. A failed request whose body is no envelope, any other error and
  // null give false and an empty `result`; nothing throws.
  static bool TryGetPlimoraError(std::exception_ptr exception, std::optional<PlimoraDataBase<>>& result);
  // Only the failed-request form: the envelope in its body.
  static bool TryReadFailedRequest(std::exception_ptr exception, std::optional<PlimoraDataBase<>>& result);
  // "<type>: <message>", as the transport logs an error in full.
  static std::string Describe(std::exception_ptr exception);
};

}  // namespace Plimora::Network
