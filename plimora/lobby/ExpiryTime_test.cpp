/*
 * Checks the expiry parser with two tables: texts that must give an exact instant and texts that
 * must give none. The accepted texts are compared with offsets from one fixed UTC midnight, so a
 * wrong sign or a wrong default zone shows up as a shift of hours.
 */
#include "plimora/lobby/ExpiryTime.h"

#include <gtest/gtest.h>

namespace Plimora {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::sys_days;
using namespace std::chrono_literals;

// 2026-12-27 00:00:00 UTC.
const ExpiryTime::TimePoint kDay = sys_days(std::chrono::year(2026) / 12 / 27);

TEST(ExpiryTime, TextsWithoutAZoneAreTheServersTimeAndZonedTextsTheirOwn) {
  struct Case {
    const char* text;
    ExpiryTime::TimePoint utc;
  };
  // At -05:00, 19:00 on the 26th is midnight UTC on the 27th. The last row crosses the year: 08:00
  // on January 1 at +9 is 23:00 UTC on December 31, which is 119 hours after kDay.
  const Case cases[] = {
      {"2026-12-27T09:00:00", kDay},
      {"2026-12-27 09:00:00", kDay},
      {"2026-12-27T09:00:00.250", kDay + milliseconds(250)},
      {"2026-12-27T00:00:00Z", kDay},
      {"2026-12-27T09:00:00+09:00", kDay},
      {"2026-12-26T19:00:00-05:00", kDay},
      {"2026-12-27T05:30:00+0530", kDay},
      {"2026-12-27T08:59:59", kDay - 1s},
      {"2027-01-01T08:00:00", kDay + hours(24 * 5 - 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<ExpiryTime::TimePoint> read = ExpiryTime::Parse(c.text);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, c.utc);
  }
}

// Covers missing parts, impossible dates and hours, a sign or point with no digits after it, and
// trailing text. The last text starts with a full-width digit, whose bytes lie outside '0' to '9'.
TEST(ExpiryTime, TextsThatAreNoDateAndTimeAreRefused) {
  for (const char* text : {"", "soon", "2026-12-27", "2026-12-27T09:00", "2026-02-30T09:00:00",
                           "2026-12-27T24:00:00", "2026-12-27T09:00:00+", "2026-12-27T09:00:00 trailing",
                           "2026-12-27T09:00:00.", "2026/12/27T09:00:00", "２026-12-27T09:00:00"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ExpiryTime::Parse(text));
  }
}

}  // namespace
}  // namespace Plimora
