/*
 * Table-driven checks of the version split and compare, with a trace naming the row that fails.
 */
#include "plimora/core/VersionText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Plimora {
namespace {

TEST(VersionTextTest, SplitsIntoAtMostThreeParts) {
  // Empty parts are kept: an empty text gives one, and "1..x" has one between its dots.
  const struct {
    const char* text;
    std::vector<std::string_view> parts;
  } cases[] = {
      {"1.10.0", {"1", "10", "0"}}, {"1.2.3.4", {"1", "2", "3.4"}}, {"1.2", {"1", "2"}},
      {"", {""}},                   {"1..x", {"1", "", "x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitVersion(c.text), c.parts);
  }
}

TEST(VersionTextTest, ComparesPartByPartAsIntegersAndGivesNoOrderToOtherTexts) {
  // Rows pin the edges: "1.02.0" equals "1.2.0" because 02 reads as 2, and a count of 0 compares
  // nothing and gives 0. "1.2" has no order against "1.2.4" at count 3, where its third part is
  // missing, yet equals it at count 2.
  const struct {
    const char* a;
    const char* b;
    int count;
    std::optional<int> order;
  } cases[] = {
      {"1.10.0", "1.9.9", 3, 1},
      {"1.9.5", "1.10.0", 3, -1},
      {"1.02.0", "1.2.0", 3, 0},
      {"1.3.9", "1.3.0", 2, 0},
      {"9.9.9", "1.0.0", 0, 0},
      {"1.3.0", "1.2.0", 7, 1},  // the count is at most 3
      {"2.x.0", "1.2.3", 3, 1},  // decided before the text that is no number
      {"1.x.3", "1.2.4", 3, std::nullopt},
      {"1.2.3-dev", "1.2.3", 3, std::nullopt},
      {"1.2.3", "1.2.3.4", 3, std::nullopt},
      {"1.2", "1.2.4", 3, std::nullopt},
      {"1.2", "1.2.4", 2, 0},
      {"1.-2.3", "1.2.3", 3, std::nullopt},
      {"1.+2.3", "1.2.3", 3, std::nullopt},
      {"1.2.3", "1.2.99999999999999999999", 3, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " against " + c.b + " count " + std::to_string(c.count));
    EXPECT_EQ(CompareVersions(c.a, c.b, c.count), c.order);
  }
}

}  // namespace
}  // namespace Plimora
