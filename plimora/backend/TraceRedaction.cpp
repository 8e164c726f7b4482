/*
 * Parses a body into a JSON tree, overwrites protected values in place and prints the tree again,
 * so a trace shows the dumped form and not the received bytes. Body drives the work, RedactTree
 * walks the tree, and IsProtectedKey decides by member name.
 */
#include "plimora/backend/TraceRedaction.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/json/Json.h"

namespace Plimora::Network {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: bytes of UTF-8 text can be negative as plain char, which
  // std::tolower does not allow.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

void RedactTree(Engine::JsonValue& value) {
  if (value.is_object()) {
    for (auto& [key, member] : value.items()) {
      // A protected object or array is replaced as a whole, without a walk into it. Null stays, so
      // the trace still tells that there was no value.
      if (TraceRedaction::IsProtectedKey(key) && !member.is_null()) {
        member = std::string(TraceRedaction::kRedacted);
      } else {
        RedactTree(member);
      }
    }
  } else if (value.is_array()) {
    for (auto& item : value) RedactTree(item);
  }
}

}  // namespace

bool TraceRedaction::IsProtectedKey(std::string_view key) {
  // Searched for anywhere in the lowercased name, so "mac" matches "apMacAddress". The suffix
  // exemptions must run first, or "token" would also match "accessTokenExpireAt".
  static constexpr std::array<std::string_view, 8> kWords = {"password", "token", "phone",  "account",
                                                             "deputy",   "validation", "secret", "mac"};
  const std::string lower = Lower(key);
  // Codes and expiry times say what kind of value it is, not the value.
  if (EndsWith(lower, "code") || EndsWith(lower, "codename") || EndsWith(lower, "expireat")) return false;
  // "...Enc" fields carry values encrypted for the server.
  if (EndsWith(key, "Enc")) return true;
  return std::any_of(kWords.begin(), kWords.end(), [&](std::string_view w) { return lower.find(w) != lower.npos; });
}

std::string TraceRedaction::Body(std::string_view body) {
  Engine::Result<Engine::JsonValue> tree = Engine::Json::Parse(body);
  if (!tree) return std::string("(").append(std::to_string(body.size())).append(" bytes, not JSON)");
  RedactTree(*tree);
  return Engine::Json::Dump(*tree);
}

}  // namespace Plimora::Network
