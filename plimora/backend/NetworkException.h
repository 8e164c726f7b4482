// NetworkException: the error of a backend operation whose envelope code is not 200, carrying that
// code and the server's message. Thrown to the awaiting caller by the endpoints that pass refusals
// on, or handed to their error callback. A value; any thread.
//
//   try { co_await client.SignInV3(request, rethrow); }
//   catch (const NetworkException& e) { Show(e.message); }
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace Plimora::Network {

class NetworkException : public std::exception {
 public:
  NetworkException() = default;
  NetworkException(std::int32_t code, std::string message) : code(code), message(std::move(message)) {}

  // The general error text stays the type's own; the server's words are in `message`.
  const char* what() const noexcept override;

  std::int32_t code = 0;
  std::string message;
};

}  // namespace Plimora::Network
