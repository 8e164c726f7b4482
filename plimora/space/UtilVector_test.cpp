/*
 * Checks the geometric tests on small figures whose answers can be worked out by hand, and the
 * screen conversions against the engine's own camera. Tests that need a camera or a rectangle
 * create a TestEngine before any object; the others run without one. The tables of cases carry a
 * trace, so a failure names its input.
 */
#include "plimora/space/UtilVector.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace ZARARezaz {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Position = UtilVector::RELATIVE_POSITION;

TEST(UtilVectorTest, RelativePositionIgnoresDifferencesUpToTheTolerance) {
  struct Case {
    float src, tgr;
    Position expected;
  };
  // The second row probes the tolerance: 1e-5 itself is still same, while 2e-5 counts in either
  // direction.
  const Case cases[] = {{1, 1.000001f, Position::same}, {1, 2, Position::left},    {2, 1, Position::right},
                        {0, 1e-5f, Position::same},     {0, 2e-5f, Position::left}, {0, -2e-5f, Position::right}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.src << " -> " << c.tgr);
    EXPECT_EQ(UtilVector::CheckRelativePosition1D(c.src, c.tgr), c.expected);
  }
}

TEST(UtilVectorTest, TargetDirectionNeedsEveryFlag) {
  // The flags make 18, and 18 & 16 is 16: the extra PosX does not matter.
  EXPECT_TRUE(UtilVector::IsTargetDir(UtilVector::PosX | UtilVector::NegY, UtilVector::NegY));
  // 2 & 10 gives 2, not 10, so one of two wanted flags is not enough.
  EXPECT_FALSE(UtilVector::IsTargetDir(UtilVector::PosX, UtilVector::PosX | UtilVector::PosY));
  // A target without flags asks for nothing, so any src meets it.
  EXPECT_TRUE(UtilVector::IsTargetDir(UtilVector::NegZ, 0));
}

TEST(UtilVectorTest, InsideTestsAgreeForBothWindingsAndLeaveEdgesOut) {
  const Vector2 a(0, 0), b(4, 0), c(0, 4);
  struct Case {
    Vector2 p;
    bool inTriangle;
  };
  // Each outside point fails just one edge: (3, 3) lies past x + y = 4, the other two past an
  // axis.
  const Case cases[] = {{{1, 1}, true}, {{3, 3}, false}, {{-1, 1}, false}, {{1, -0.5f}, false}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << t.p.x << "," << t.p.y);
    EXPECT_EQ(UtilVector::IsPointInTriangle(t.p, a, b, c), t.inTriangle);
    // Swapping b and c reverses the winding, which must not change the answer for points off the
    // edges.
    EXPECT_EQ(UtilVector::IsPointInTriangle(t.p, a, c, b), t.inTriangle);
  }
  // On an edge the sign is zero, which counts as the non-negative side.
  EXPECT_TRUE(UtilVector::IsPointInTriangle({2, 0}, a, b, c));
  // With this winding the other two signs are -8, and the zero no longer agrees with them.
  EXPECT_FALSE(UtilVector::IsPointInTriangle({2, 0}, a, c, b));
  EXPECT_TRUE(UtilVector::IsInRect({1, 1, 0}, {0, 0, 0}, {2, 0, 0}, {0, 2, 0}));
  // The dot product with the edge is 2 * 2 = 4, equal to its squared length, and the comparison is
  // strict.
  EXPECT_FALSE(UtilVector::IsInRect({2, 1, 0}, {0, 0, 0}, {2, 0, 0}, {0, 2, 0}));
  // Here the dot product is 0, the excluded lower end.
  EXPECT_FALSE(UtilVector::IsInRect({0, 1, 0}, {0, 0, 0}, {2, 0, 0}, {0, 2, 0}));

  // Corners in LB, RB, LT, RT order.
  const std::array<Vector3, 4> top = {Vector3(0, 1, 0), Vector3(1, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 1)};
  const std::array<Vector3, 4> bottom = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 1)};
  EXPECT_TRUE(UtilVector::IsInCube({0.5f, 0.5f, 0.5f}, top, bottom));
  // y = 1 lies on the top face, so the dot product with the edge going down is 0.
  EXPECT_FALSE(UtilVector::IsInCube({0.5f, 1, 0.5f}, top, bottom));
  // The edge from LT to LB runs from z = 1 to z = 0, so z = 1.5 gives -0.5, below the range.
  EXPECT_FALSE(UtilVector::IsInCube({0.5f, 0.5f, 1.5f}, top, bottom));
}

TEST(UtilVectorTest, ScreenConversionsMatchTheCamera) {
  Engine::TestEngine engine;
  auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
  const Vector3 point(1, 2, 5);
  const Vector3 screen = UtilVector::WorldToScreenPoint(camera->projectionMatrix(), camera->worldToCameraMatrix(), point);
  const Vector3 expected = camera->WorldToScreenPoint(point);
  // Only x and y are compared: WorldToScreenPoint gives z as a depth, the camera as a distance.
  EXPECT_NEAR(screen.x, expected.x, 1e-2f);
  EXPECT_NEAR(screen.y, expected.y, 1e-2f);
  // The distance passed is the point's own depth, 5, so the way back has to end at the point.
  const Vector3 back = UtilVector::ScreenToWorldPoint({screen.x, screen.y}, 5, camera->cameraToWorldMatrix(),
                                                      camera->projectionMatrix().inverse());
  EXPECT_NEAR(back.x, point.x, 1e-3f);
  EXPECT_NEAR(back.y, point.y, 1e-3f);
  EXPECT_NEAR(back.z, point.z, 1e-3f);

  // Behind the camera: moved to just in front of it.
  camera->transform()->SetPosition({0, 0, 10});
  // z = 8 is 2 behind the camera at z = 10, so the point moves by 2.02 to z = 10.02.
  const Vector3 behind = UtilVector::WorldToScreenPointProjected(*camera, {0, 0, 8});
  EXPECT_NEAR(behind.z, 0.02f, 1e-4f);
  // A point in front is not moved, and its z is the plain distance 13 - 10.
  EXPECT_NEAR(UtilVector::WorldToScreenPointProjected(*camera, {0, 0, 13}).z, 3, 1e-4f);
}

TEST(UtilVectorTest, RectangleIsItsScaledSizeAroundItsPosition) {
  Engine::TestEngine engine;
  auto* rect = Engine::GameObject::Create("Panel")->AddComponent<Engine::RectTransform>();
  rect->SetSizeDelta({100, 50});
  rect->SetLocalScale({2, 2, 1});
  rect->SetPosition({300, 400, 0});
  const Engine::Rect r = UtilVector::RectTransformToScreenSpace(*rect);
  // Scaled by 2 the size is 200 by 100, so the corner lies at 300 - 100 and 400 - 50.
  EXPECT_FLOAT_EQ(r.x, 200);
  EXPECT_FLOAT_EQ(r.y, 350);
  EXPECT_FLOAT_EQ(r.width, 200);
  EXPECT_FLOAT_EQ(r.height, 100);
}

}  // namespace
}  // namespace ZARARezaz
