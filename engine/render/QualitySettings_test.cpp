/*
 * Sets levels inside and outside the named range, then starts a second engine to see the defaults
 * return.
 */
#include "engine/render/QualitySettings.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

TEST(QualitySettings, ClampsToTheNamedLevelsAndResetsWithTheEngine) {
  {
    TestEngine engine;
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    const struct {
      int asked;
      int kept;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {-1, 0}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.asked);
      QualitySettings::SetQualityLevel(c.asked);
      EXPECT_EQ(QualitySettings::GetQualityLevel(), c.kept);
    }
    // Each of the five calls counts, even asking for 3 while at 2, which clamps to the same level.
    EXPECT_EQ(QualitySettings::switchCount(), 5);
    // Moves off the default, so the 2 read below must come from a reset.
    QualitySettings::SetQualityLevel(0);
  }
  TestEngine fresh;
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(QualitySettings::switchCount(), 0);
}

}  // namespace
}  // namespace Engine
