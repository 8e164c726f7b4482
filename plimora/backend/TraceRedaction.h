// TraceRedaction: what the backend client's traces may show of a form or a reply body. Values of
// protected fields — passwords, tokens, phone numbers, account ids, personal data of a
// representative, SMS codes, encrypted values — become "<redacted>" in every build; names stay so a
// trace still tells which request it was. Stateless; any thread.
//
//   Engine::Debug::Trace(url + " : " + TraceRedaction::Body(reply));
#pragma once

#include <string>
#include <string_view>

namespace Plimora::Network {

class TraceRedaction {
 public:
  static constexpr std::string_view kRedacted = "<redacted>";

  // Judged by the name alone; codes ("...TypeCode") and expiry times are never protected.
  static bool IsProtectedKey(std::string_view key);
  // A JSON body with the values of protected members replaced, at any depth; any other body is
  // shown only by its size.
  static std::string Body(std::string_view body);
};

}  // namespace Plimora::Network
