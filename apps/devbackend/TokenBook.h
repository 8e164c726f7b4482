// TokenBook: the access and refresh tokens a dev backend profile has issued, with their expiry.
// Expiry texts are "yyyy-MM-ddTHH:mm:ss" in the server's zone (UTC plus a configured offset),
// without a zone suffix, as the client compares them. Owned by the Profile; thread-safe.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Plimora::Dev {

struct TokenPair {
  std::string accessToken;
  std::string accessTokenExpireAt;
  std::string refreshToken;
  std::string refreshTokenExpireAt;
  std::string now;
};

class TokenBook {
public:
  using Clock = std::chrono::system_clock;

  TokenBook(std::chrono::seconds accessLifetime, std::chrono::seconds refreshLifetime, int utcOffsetHours);

  TokenPair Issue(int userSeqNo);
  // A pair whose access token lives for accessLifetime (0: expired at once).
  TokenPair Issue(int userSeqNo, std::chrono::seconds accessLifetime);
  // The user of a known access token that has not expired.
  std::optional<int> UserOf(std::string_view accessToken) const;
  enum class State { Live, Expired, Unknown };
  // What the book knows of an access token; user (and expiresAt, when given) is set for a live or
  // expired one.
  State Look(std::string_view accessToken, int& user, Clock::time_point* expiresAt = nullptr) const;
  // A new pair for a known, unexpired refresh token of that user; the old refresh token is spent.
  std::optional<TokenPair> Refresh(int userSeqNo, std::string_view refreshToken);
  // The server's clock in its own zone, in the expiry format.
  std::string Now() const;

  static std::string Format(Clock::time_point t, int utcOffsetHours);

private:
  struct Entry {
    int userSeqNo = 0;
    Clock::time_point expiresAt;
  };

  TokenPair IssueLocked(int userSeqNo, std::chrono::seconds accessLifetime);

  const std::chrono::seconds accessLifetime_;
  const std::chrono::seconds refreshLifetime_;
  const int utcOffsetHours_;
  mutable std::mutex mutex_;
  std::map<std::string, Entry, std::less<>> access_;
  std::map<std::string, Entry, std::less<>> refresh_;
};

}  // namespace Plimora::Dev
