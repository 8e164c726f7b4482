/*
 * Checks that models compare by id alone, also between base and derived class, and that the hash
 * adds a constant to the id with 32-bit wrap-around.
 */
#include "plimora/ui/ImageItemData.h"

#include <gtest/gtest.h>

#include <climits>

namespace Plimora::UI {
namespace {

TEST(ImageItemDataTest, ModelsAreEqualByIdAloneAndHashWithWrapAround) {
  const ImageItemData sofa(7, "Sofa", "a.png", "소파");
  const ImageItemData renamed(7, "Couch", "b.png", "");
  const SpriteImageItemData derived(7, "Lamp");
  const ImageItemData other(8, "Sofa", "a.png", "소파");
  EXPECT_TRUE(sofa.Equals(&renamed));
  EXPECT_TRUE(sofa == derived) << "a derived model with the same id";
  EXPECT_FALSE(sofa.Equals(&other));
  EXPECT_FALSE(sofa.Equals(nullptr));
  EXPECT_EQ(sofa.GetHashCode(), renamed.GetHashCode());

  // The last case overflows: 2147483647 + 1877310944 = 4024794591, which less 2^32 is -270172705,
  // the same as INT32_MIN + 1877310943.
  struct Case {
    int32_t id;
    int32_t hash;
  } cases[] = {{0, 1877310944}, {7, 1877310951}, {-1877310944, 0}, {INT32_MAX, INT32_MIN + 1877310943}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(ImageItemData(c.id, "").GetHashCode(), c.hash);
  }
}

}  // namespace
}  // namespace Plimora::UI
