// ExpiryTime: reads the token expiry texts of the sign-in record ("yyyy-MM-ddTHH:mm:ss", a space also
// separating date and time, optional fractions of a second) as an instant. A text without a zone is
// the server's time, UTC plus 9 hours; a text with "Z" or "+HH:MM" / "-HH:MM" is read in that zone.
// Stateless; any thread.
//
//   std::optional<ExpiryTime::TimePoint> at = ExpiryTime::Parse(user.accessTokenExpireAt().value_or(""));
//   if (at && *at > ExpiryTime::Clock::now() + std::chrono::minutes(1)) { /* still valid */ }
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace Plimora {

class ExpiryTime {
 public:
  using Clock = std::chrono::system_clock;
  using TimePoint = Clock::time_point;
  static constexpr int kServerUtcOffsetHours = 9;

  // Null for a text that is not a date and time (also for an impossible date such as Feb 30).
  static std::optional<TimePoint> Parse(std::string_view text);
};

}  // namespace Plimora
