#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Vector4, ConvertsLikeTheEngine) {
  const Vector4 fromVector3 = Vector3(1, 2, 3);
  EXPECT_EQ(fromVector3, Vector4(1, 2, 3, 0));
  const Vector3 dropped = Vector4(1, 2, 3, 4);
  EXPECT_EQ(dropped, Vector3(1, 2, 3));
  const Vector2 dropped2 = Vector4(1, 2, 3, 4);
  EXPECT_EQ(dropped2, Vector2(1, 2));
}

TEST(Vector4, LengthProjectionAndSteps) {
  EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).magnitude(), 2.0f);
  EXPECT_EQ(Vector4(1, 1, 1, 1).normalized(), Vector4(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(Vector4::Project(Vector4(1, 2, 3, 4), Vector4(0, 0, 0, 2)), Vector4(0, 0, 0, 4));
  EXPECT_EQ(Vector4::MoveTowards(Vector4::zero(), Vector4(0, 0, 0, 10), 4), Vector4(0, 0, 0, 4));
  EXPECT_FLOAT_EQ(Vector4::Dot(Vector4(1, 2, 3, 4), Vector4(4, 3, 2, 1)), 20.0f);
  EXPECT_EQ(Vector4(1, 2, 3, 4).ToString(), "(1.00, 2.00, 3.00, 4.00)");
}

}  // namespace
}  // namespace Engine
