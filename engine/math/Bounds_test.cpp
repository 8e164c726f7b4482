/*
 * Checks Bounds on small boxes whose corners can be worked out by hand, often the cube from -1 to
 * 1. The cases sit on the edges of the rules: touching faces, points just outside, rays along a
 * face or starting inside. Results that go through square roots or divisions are compared with a
 * tolerance.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

TEST(Bounds, CentreSizeAndCorners) {
  // The second argument is the full size; halved, it gives extents (1, 2, 3), so the lower corner
  // lands on the origin.
  Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));
  EXPECT_EQ(b.extents, Vector3(1, 2, 3));
  EXPECT_EQ(b.min(), Vector3(0, 0, 0));
  EXPECT_EQ(b.max(), Vector3(2, 4, 6));
  // Adds 2 to the whole size, so each face moves out by 1.
  b.Expand(2);
  EXPECT_EQ(b.size(), Vector3(4, 6, 8));
  b.SetMinMax(Vector3(-1, -1, -1), Vector3(3, 1, 1));
  EXPECT_EQ(b.center, Vector3(1, 0, 0));
  EXPECT_EQ(b.extents, Vector3(2, 1, 1));
}

TEST(Bounds, EncapsulateGrowsToTakeIn) {
  // A default box at the origin keeps the origin in.
  Bounds b;
  // The box starts with no size at the origin and then spans 0 to the point, which puts its centre
  // halfway.
  b.Encapsulate(Vector3(1, 2, 3));
  EXPECT_EQ(b.min(), Vector3::zero());
  EXPECT_EQ(b.center, Vector3(0.5f, 1, 1.5f));
  Bounds left(Vector3::zero(), Vector3(2, 2, 2));
  // The other box spans 2 to 4 on x, so the union runs from -1 to 4 there and is unchanged on y
  // and z.
  left.Encapsulate(Bounds(Vector3(3, 0, 0), Vector3(2, 2, 2)));
  EXPECT_EQ(left.min(), Vector3(-1, -1, -1));
  EXPECT_EQ(left.max(), Vector3(4, 1, 1));
  // A point already inside changes nothing.
  left.Encapsulate(Vector3(0, 0, 0));
  EXPECT_EQ(left.max(), Vector3(4, 1, 1));
}

TEST(Bounds, ContainmentDistanceAndOverlap) {
  const Bounds b(Vector3::zero(), Vector3(2, 2, 2));
  EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));
  EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
  EXPECT_EQ(b.ClosestPoint(Vector3(5, 0.5f, 0)), Vector3(1, 0.5f, 0));
  EXPECT_EQ(b.ClosestPoint(Vector3(0.2f, -0.3f, 0.4f)), Vector3(0.2f, -0.3f, 0.4f));
  // The nearest point is (1, 1, 1), leaving (2, 2, 0): 4 + 4 = 8.
  EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(3, 3, 1)), 8.0f);
  EXPECT_EQ(b.SqrDistance(Vector3(0.5f, 0, 0)), 0.0f);
  EXPECT_TRUE(b.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));  // touching faces
  EXPECT_TRUE(b.Intersects(Bounds(Vector3(0.5f, 0.5f, 0.5f), Vector3(0.1f, 0.1f, 0.1f))));
  // This box starts at x = 1.5, past the face at 1; the touching one above starts at exactly 1.
  EXPECT_FALSE(b.Intersects(Bounds(Vector3(2.5f, 0, 0), Vector3(2, 2, 2))));
  EXPECT_FALSE(b.Intersects(Bounds(Vector3(0, 0, -3), Vector3(2, 2, 2))));
}

TEST(Bounds, IntersectRayGivesTheEntryDistance) {
  const Bounds b(Vector3::zero(), Vector3(2, 2, 2));
  // Distances are lengths along the ray: the diagonal one moves 4 on both x and y to reach (-1,
  // -1, 0), hence 4 times the root of 2. The ray along (1, 2, 0) misses because, in steps of that
  // direction, it leaves the y slab at 3 and enters the x slab only at 4.
  struct Case {
    Ray ray;
    bool hit;
    float distance;
  } cases[] = {{Ray(Vector3(-5, 0, 0), Vector3::right()), true, 4},
               {Ray(Vector3(-5, 0, 0), Vector3::left()), false, 0},
               {Ray(Vector3(-5, 2, 0), Vector3::right()), false, 0},
               {Ray(Vector3(-5, 1, 0), Vector3::right()), true, 4},  // along the top face
               {Ray(Vector3::zero(), Vector3::right()), true, -1},   // from inside: the entry lies behind
               {Ray(Vector3(-5, -5, 0), Vector3(1, 1, 0)), true, 4 * std::sqrt(2.0f)},
               {Ray(Vector3(-5, -5, 0), Vector3(1, 2, 0)), false, 0},
               {Ray(Vector3(0, 10, 0), Vector3(0.01f, -1, 0.02f)), true, 9.00225f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ray.origin << " along " << c.ray.direction);
    float distance = 0;
    EXPECT_EQ(b.IntersectRay(c.ray, distance), c.hit);
    // On a miss IntersectRay does not write the distance, so there is nothing to compare.
    if (c.hit) {
      EXPECT_NEAR(distance, c.distance, 1e-4f);
    }
  }
}

}  // namespace
}  // namespace Engine
