/*
 * Checks that construction normalizes the direction, that GetPoint therefore measures true
 * distance, and that a zero direction stays zero.
 */
#include "engine/math/Ray.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Ray, DirectionIsUnitLength) {
  const Ray ray(Vector3(1, 2, 3), Vector3(0, 0, 5));
  EXPECT_EQ(ray.direction, Vector3::forward());
  EXPECT_EQ(ray.GetPoint(2.5f), Vector3(1, 2, 5.5f));
  EXPECT_EQ(Ray(Vector3::zero(), Vector3::zero()).direction, Vector3::zero());
}

}  // namespace
}  // namespace Engine
