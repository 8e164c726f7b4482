// WebRequestException: a web request that failed — no usable reply, an HTTP status of 400 or more,
// or a reply that could not be turned into what was asked for — with the reply's status and body
// text. The error the transport hands to error callbacks; callers read the server's envelope out of
// its body (PlimoraExceptionExtensions). A value; any thread.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/net/WebResponse.h"

namespace Plimora::Network {

class WebRequestException : public std::runtime_error {
 public:
  // The message is the request's error text; the body is kept only for error replies.
  explicit WebRequestException(const Engine::WebResponse& response);

  Engine::WebRequestResult result() const { return result_; }
  long responseCode() const { return responseCode_; }
  const std::string& text() const { return text_; }

 private:
  Engine::WebRequestResult result_;
  long responseCode_;
  std::string text_;
};

}  // namespace Plimora::Network
