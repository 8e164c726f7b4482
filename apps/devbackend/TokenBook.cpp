/*
 * Issues access and refresh tokens in pairs and keeps each with its user and expiry in two
 * in-memory maps. Look judges an access token and UserOf reduces that to a user or nothing, while
 * Refresh trades a refresh token for a new pair. IssueLocked fills both maps and expects mutex_ to
 * be held.
 */
#include "apps/devbackend/TokenBook.h"

#include <openssl/rand.h>

#include <array>
#include <cstdio>
#include <ctime>

namespace Plimora::Dev {
namespace {

std::string RandomToken() {
  std::array<unsigned char, 24> bytes{};
  RAND_bytes(bytes.data(), int(bytes.size()));
  std::string out;
  // Two hex digits and the terminating NUL; 24 bytes make a token of 48 characters.
  char hex[3];
  for (unsigned char b : bytes) {
    std::snprintf(hex, sizeof hex, "%02x", b);
    out += hex;
  }
  return out;
}

}  // namespace

TokenBook::TokenBook(std::chrono::seconds accessLifetime, std::chrono::seconds refreshLifetime, int utcOffsetHours)
    : accessLifetime_(accessLifetime), refreshLifetime_(refreshLifetime), utcOffsetHours_(utcOffsetHours) {}

TokenPair TokenBook::Issue(int userSeqNo) {
  std::lock_guard lock(mutex_);
  return IssueLocked(userSeqNo, accessLifetime_);
}

TokenPair TokenBook::Issue(int userSeqNo, std::chrono::seconds accessLifetime) {
  std::lock_guard lock(mutex_);
  return IssueLocked(userSeqNo, accessLifetime);
}

std::optional<int> TokenBook::UserOf(std::string_view accessToken) const {
  int user = 0;
  if (Look(accessToken, user) != State::Live) return std::nullopt;
  return user;
}

// An expired token still fills user and expiresAt; an unknown one leaves both untouched. A token
// counts as expired from the very instant of its expiry.
TokenBook::State TokenBook::Look(std::string_view accessToken, int& user, Clock::time_point* expiresAt) const {
  std::lock_guard lock(mutex_);
  auto it = access_.find(accessToken);
  if (it == access_.end()) return State::Unknown;
  user = it->second.userSeqNo;
  if (expiresAt) *expiresAt = it->second.expiresAt;
  return Clock::now() >= it->second.expiresAt ? State::Expired : State::Live;
}

std::optional<TokenPair> TokenBook::Refresh(int userSeqNo, std::string_view refreshToken) {
  std::lock_guard lock(mutex_);
  auto it = refresh_.find(refreshToken);
  if (it == refresh_.end() || it->second.userSeqNo != userSeqNo || Clock::now() >= it->second.expiresAt)
    return std::nullopt;
  // Erased before the new pair is made, so a refresh token works once. A failed attempt returns
  // earlier and leaves it usable.
  refresh_.erase(it);
  return IssueLocked(userSeqNo, accessLifetime_);
}

std::string TokenBook::Now() const { return Format(Clock::now(), utcOffsetHours_); }

std::string TokenBook::Format(Clock::time_point t, int utcOffsetHours) {
  // The offset is added before the UTC conversion, so the text shows local time without a zone: at
  // offset 9, 15:30 UTC prints as 00:30 the next day.
  std::time_t seconds = Clock::to_time_t(t + std::chrono::hours(utcOffsetHours));
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
  return text;
}

TokenPair TokenBook::IssueLocked(int userSeqNo, std::chrono::seconds accessLifetime) {
  auto now = Clock::now();
  TokenPair pair{RandomToken(), Format(now + accessLifetime, utcOffsetHours_), RandomToken(),
                 Format(now + refreshLifetime_, utcOffsetHours_), Format(now, utcOffsetHours_)};
  access_[pair.accessToken] = Entry{userSeqNo, now + accessLifetime};
  refresh_[pair.refreshToken] = Entry{userSeqNo, now + refreshLifetime_};
  return pair;
}

}  // namespace Plimora::Dev
