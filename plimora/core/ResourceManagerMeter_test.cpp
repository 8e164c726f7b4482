#include "plimora/core/ResourceManagerMeter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Plimora {
namespace {

TEST(ResourceManagerMeterTest, MeasuresProgressAndTimeLeftAgainstTheListedTotal) {
  ResourceManagerMeter meter(1000, 5);
  meter.StartBundle(0, 0);
  meter.Frame(0.5, 100, 0.2f);
  EXPECT_FLOAT_EQ(meter.progress(), 0.1f);
  EXPECT_FALSE(meter.remainSec()) << "no speed measured before a second has passed";
  meter.Frame(0.5, 200, 0.4f);
  EXPECT_EQ(meter.averageSpeed(), 200u);
  EXPECT_EQ(meter.remainSec(), 4u);  // 800 bytes at 200 per second
  // The next bundle counts the listed size of the one before, and its own bytes from 0.
  meter.StartBundle(1, 300);
  meter.Frame(1.0, 100, 0.5f);
  EXPECT_FLOAT_EQ(meter.progress(), 0.4f);
  EXPECT_EQ(meter.averageSpeed(), 150u);  // (200 + 100) / 2
  EXPECT_EQ(meter.remainSec(), 4u);       // 600 / 150
}

TEST(ResourceManagerMeterTest, AZeroOrShortTotalNeitherDividesByZeroNorWrapsAround) {
  struct Case {
    const char* name;
    std::uint64_t total;
    float progress;
  };
  const Case cases[] = {{"zero total: by bundles", 0, (2 + 0.5f) / 5}, {"short total", 10, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResourceManagerMeter meter(c.total, 5);
    meter.StartBundle(0, 0);
    meter.StartBundle(1, 40);
    meter.StartBundle(2, 40);
    meter.Frame(1.0, 50, 0.5f);
    EXPECT_TRUE(std::isfinite(meter.progress()));
    EXPECT_FLOAT_EQ(meter.progress(), c.progress);
    ASSERT_TRUE(meter.remainSec());
    EXPECT_EQ(*meter.remainSec(), 0u) << "nothing is left once the bytes passed the total";
  }
}

}  // namespace
}  // namespace Plimora
