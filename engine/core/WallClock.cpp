/*
 * Serves the instant and the UTC offset from the system, or from one process-wide set clock when a
 * test has put one in place. Readers copy the set clock under a mutex and compute on the copy, so
 * no lock is held during a conversion.
 */
#include "engine/core/WallClock.h"

#include <mutex>
#include <optional>

namespace Engine {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

struct SetClock {
  WallClock::TimePoint now;
  seconds utcOffset;
};

std::mutex& Lock() {
  static std::mutex mutex;
  return mutex;
}

// Read and written under Lock().
std::optional<SetClock>& Set() {
  static std::optional<SetClock> set;
  return set;
}

std::optional<SetClock> Current() {
  std::lock_guard lock(Lock());
  return Set();
}

seconds SystemOffsetAt(std::time_t at) {
  // The reentrant call fills the caller's own struct, which concurrent conversions need.
  std::tm local{};
  localtime_r(&at, &local);
  return seconds(local.tm_gmtoff);
}

}  // namespace

WallClock::TimePoint WallClock::Now() {
  const std::optional<SetClock> set = Current();
  return set ? set->now : std::chrono::system_clock::now();
}

seconds WallClock::UtcOffsetAt(TimePoint at) {
  if (const std::optional<SetClock> set = Current()) return set->utcOffset;
  return SystemOffsetAt(std::chrono::system_clock::to_time_t(at));
}

LocalDateTime WallClock::ToLocal(TimePoint at) {
  // Floored to the millisecond, so that a time before 1970 does not round towards it.
  const milliseconds utc = std::chrono::floor<milliseconds>(at.time_since_epoch());
  return LocalDateTime::FromSinceEpoch(utc + UtcOffsetAt(at));
}

WallClock::TimePoint WallClock::FromLocal(const LocalDateTime& local) {
  const milliseconds wall = local.SinceEpoch();
  if (const std::optional<SetClock> set = Current()) return TimePoint(wall - set->utcOffset);
  // The offset that holds at the instant found: one correction covers a daylight-saving change.
  const TimePoint guess(wall - SystemOffsetAt(std::chrono::floor<seconds>(wall).count()));
  return TimePoint(wall - UtcOffsetAt(guess));
}

void WallClock::TEST_Set(TimePoint now, seconds utcOffset) {
  std::lock_guard lock(Lock());
  Set() = SetClock{now, utcOffset};
}

void WallClock::TEST_SetLocal(const LocalDateTime& local, seconds utcOffset) {
  // Local 09:30 at +9 hours is stored as 00:30 UTC.
  TEST_Set(TimePoint(local.SinceEpoch() - utcOffset), utcOffset);
}

void WallClock::TEST_Advance(milliseconds span) {
  const TimePoint now = std::chrono::system_clock::now();
  // Read before the lock is taken: UtcOffsetAt locks the same non-recursive mutex and would
  // deadlock below.
  const seconds offset = UtcOffsetAt(now);
  std::lock_guard lock(Lock());
  // With no clock set, the first advance freezes the system time and then moves it.
  if (!Set()) Set() = SetClock{now, offset};
  Set()->now += span;
}

void WallClock::Reset() {
  std::lock_guard lock(Lock());
  Set().reset();
}

}  // namespace Engine
