/*
 * Builds the exception from a response, choosing its message and how much of the reply it keeps.
 */
#include "plimora/backend/WebRequestException.h"

namespace Plimora::Network {
namespace {

// The result's name stands in when the response has no error text.
std::string MessageOf(const Engine::WebResponse& response) {
  if (!response.error.empty()) return response.error;
  return std::string(Engine::ResultName(response.result));
}

}  // namespace

// For results other than ProtocolError, text() is empty.
WebRequestException::WebRequestException(const Engine::WebResponse& response)
    : std::runtime_error(MessageOf(response)),
      result_(response.result),
      responseCode_(response.responseCode),
      text_(response.result == Engine::WebRequestResult::ProtocolError ? std::string(response.text()) : std::string()) {}

}  // namespace Plimora::Network
