// TokenVerifier: the hook through which the realtime server learns whose backend access token a client
// presents. The server calls it off its I/O thread and may call it from several threads at once; it may
// block (an HTTP request), and answers with what the backend said. A value type; any thread.
//
//   settings.verifyToken = [](const std::string& token) { return AskTheBackend(token); };
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

// Throttled: the connection or its address has asked about too many tokens lately; nothing was asked.
enum class TokenVerdict : uint8_t { Valid, Missing, Expired, Unknown, NoAnswer, Throttled };

// The refusal text a client is given, e.g. "the access token has expired".
const char* Describe(TokenVerdict verdict);

struct TokenCheck {
  TokenVerdict verdict = TokenVerdict::NoAnswer;
  int32_t userId = 0;  // the backend's user number; only when valid
  // When the token itself ends, as the backend tells; none when it does not. Only when valid.
  std::optional<std::chrono::system_clock::time_point> expiresAt = std::nullopt;
};

// Whether the answer says nothing of the token, so that the same token may be tried again later.
inline bool IsUnanswered(TokenVerdict verdict) {
  return verdict == TokenVerdict::NoAnswer || verdict == TokenVerdict::Throttled;
}

using TokenVerifier = std::function<TokenCheck(const std::string& token)>;

// What the log shows in place of a token.
inline constexpr const char* kRedactedToken = "<redacted>";

}  // namespace Engine
