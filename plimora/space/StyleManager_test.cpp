/*
 * Checks that style roots are composed as the resource tables expect, and that the names kept
 * twice, in StyleResources and in Constants, stay equal. A template renamed in one table alone
 * makes these tests fail.
 */
#include "plimora/space/StyleManager.h"

#include <gtest/gtest.h>

#include "plimora/space/Constants.h"
#include "plimora/space/StyleResources.h"

namespace ZARARezaz {
namespace {

TEST(StyleManagerTest, RootFollowsTheStyleName) {
  StyleManager style;
  // With no style set, nothing stands between the two slashes; the root is still formed and no
  // error is raised.
  EXPECT_EQ(style.GetStyleRoot(), "StyleSet//");
  style.SetStyleType("01");
  EXPECT_EQ(style.GetStyleType(), "01");
  EXPECT_EQ(style.GetStyleRoot(), Constants::RESOURCES_TILESET);
  EXPECT_EQ(style.GetStyleRoot() + std::string(StyleResources::INNER_WALL), "StyleSet/01/walls/Innerwall_1M");
}

TEST(StyleManagerTest, DoorwayTemplatesOfBothTablesAgree) {
  // The builder loads StyleResources' full names; the layer builder composes them from Constants.
  const std::pair<std::string_view, std::string_view> pairs[] = {
      {StyleResources::SINGLE_DOOR, Constants::SINGLE_DOOR},
      {StyleResources::DOUBLE_DOOR, Constants::DOUBLE_DOOR},
      {StyleResources::SLIDING_DOOR, Constants::SLIDING_DOOR},
      {StyleResources::SLIDING_DOOR_2M, Constants::SLIDING_DOOR_2M},
      {StyleResources::WINDOW, Constants::WINDOW},
      {StyleResources::ENTRANCE, Constants::ENTRANCE_SINGLE},
      {StyleResources::ENTRANCE_DOUBLE, Constants::ENTRANCE_DOUBLE},
      {StyleResources::ENTRANCE_SLIDING, Constants::ENTRANCE_SLIDING},
      {StyleResources::ENTRANCE_SLIDING_2M, Constants::ENTRANCE_SLIDING_2M},
      {StyleResources::GLASSES, Constants::GLASSES}};
  // The trace adds the full name to a failure, since all pairs share one expectation. EXPECT lets
  // the loop go on, so one run reports every pair that differs.
  for (const auto& [full, name] : pairs) {
    SCOPED_TRACE(full);
    EXPECT_EQ(full, std::string(Constants::RESOURCES_DOORWAYS) + std::string(name));
  }
  // Tiles are relative in both tables, so they are compared without a folder. The test asks only
  // whether each name is among the four in Constants.
  for (std::string_view tile : {StyleResources::FLOOR, StyleResources::INNER_WALL, StyleResources::OUTER_WALL_01,
                                StyleResources::OUTER_WALL_02})
    EXPECT_TRUE(tile == Constants::FLOOR || tile == Constants::INNER_WALL || tile == Constants::OUTER_WALL_01 ||
                tile == Constants::OUTER_WALL_02);
}

}  // namespace
}  // namespace ZARARezaz
