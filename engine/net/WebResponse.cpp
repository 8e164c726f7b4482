/*
 * Maps a result kind to its fixed name, and finds a reply header by scanning the received list
 * from the front.
 */
#include "engine/net/WebResponse.h"

#include "engine/net/HttpHeaders.h"

namespace Engine {

std::string_view ResultName(WebRequestResult result) {
  switch (result) {
    case WebRequestResult::InProgress:
      return "InProgress";
    case WebRequestResult::Success:
      return "Success";
    case WebRequestResult::ConnectionError:
      return "ConnectionError";
    case WebRequestResult::ProtocolError:
      return "ProtocolError";
    case WebRequestResult::DataProcessingError:
      return "DataProcessingError";
  }
  // Reached only by a value that matches no enumerator; without a default, compilers can warn when
  // a new one lacks its case.
  return "Unknown";
}

std::optional<std::string> WebResponse::GetResponseHeader(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (HttpHeaders::SameName(key, name)) return value;
  return std::nullopt;
}

}  // namespace Engine
