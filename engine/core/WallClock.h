// WallClock: the application's date-time clock: the instant now, the local date-time and today, and
// the local zone's offset from UTC. It reads the system clock and zone until a test sets it; a set
// clock stands still until the test advances it and keeps the zone offset the test gave. The
// engine's reset puts the system clock back. Any thread (push messages are stamped on theirs).
//
//   Engine::LocalDateTime now = Engine::WallClock::LocalNow();
//   Engine::WallClock::TEST_SetLocal({2024, 1, 31, 23, 59}, std::chrono::hours(9));
//   Engine::WallClock::TEST_Advance(std::chrono::minutes(1));   // local 2024-02-01 00:00
#pragma once

#include <chrono>
#include <ctime>

#include "engine/core/LocalDateTime.h"

namespace Engine {

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint Now();
  static std::time_t NowSeconds() { return std::chrono::system_clock::to_time_t(Now()); }
  static LocalDateTime LocalNow() { return ToLocal(Now()); }
  // Today at midnight, local.
  static LocalDateTime Today() { return LocalNow().Date(); }
  // Local time minus UTC, now and at an instant (the system zone's may differ with daylight saving).
  static std::chrono::seconds UtcOffset() { return UtcOffsetAt(Now()); }
  static std::chrono::seconds UtcOffsetAt(TimePoint at);

  static LocalDateTime ToLocal(TimePoint at);
  // The instant a local date-time stands for (in a daylight-saving gap of the system zone, the one
  // the C library picks).
  static TimePoint FromLocal(const LocalDateTime& local);

  static void TEST_Set(TimePoint now, std::chrono::seconds utcOffset);
  static void TEST_SetLocal(const LocalDateTime& local, std::chrono::seconds utcOffset);
  static void TEST_Advance(std::chrono::milliseconds span);
  // Back to the system clock and zone.
  static void Reset();
};

}  // namespace Engine
