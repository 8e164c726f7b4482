/*
 * Checks the layer name table in both directions, the masks built from it, and its return to the
 * built-in names between engines.
 */
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

TEST(LayerMask, BuiltInAndProjectNamesMapBothWays) {
  TestEngine engine;
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
  EXPECT_EQ(LayerMask::LayerToName(5), "UI");
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::NameToLayer("Floor"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  // Layer 31 is the highest valid number and the one whose mask is negative as an int.
  ASSERT_TRUE(LayerMask::SetLayerName(31, "Pet"));
  ASSERT_TRUE(LayerMask::SetLayerName(8, "Floor"));
  EXPECT_EQ(LayerMask::NameToLayer("Pet"), 31);
  // The unknown name adds no bit: 256 + 16 = 272.
  EXPECT_EQ(LayerMask::GetMask("Floor", "Water", "Nope"), (1 << 8) | (1 << 4));
  EXPECT_EQ(LayerMask::GetMask("Pet"), static_cast<int>(0x80000000u));
  EXPECT_EQ(LayerMask::GetMask({}), 0);
}

// The inner scope ends the first engine before the second begins, so the project name has to
// vanish across that change while refused renames leave "Water" in place.
TEST(LayerMask, BuiltInNamesStayAndProjectNamesGoOnReset) {
  {
    TestEngine engine;
    LogCapture log;
    EXPECT_FALSE(LayerMask::SetLayerName(4, "Lava"));
    EXPECT_FALSE(LayerMask::SetLayerName(-1, "Lava"));
    EXPECT_TRUE(log.Contains(LogType::Error, "cannot be renamed"));
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    LayerMask::SetLayerName(9, "Wall");
  }
  TestEngine fresh;
  EXPECT_EQ(LayerMask::NameToLayer("Wall"), -1);
}

}  // namespace
}  // namespace Engine
