/*
 * Checks the vertices the gizmo builds around a target at (0, 0, 2) and the batches it draws from
 * them. Select sets the mode, picks the target and runs one frame, which rebuilds the buffers and
 * draws; the tests then compare bounding boxes, vertex counts and colours. The camera's size of 5
 * gives a multiplier of 10, on which the expected sizes rest unless a test changes the camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/GL.h"
#include "plimora/editing/EditGizmo.h"
#include "plimora/editing/EditGizmoTesting.h"

namespace Plimora {
namespace {

using Engine::Vector3;
using Testing::EditGizmoTest;

struct Extent {
  Vector3 min, max;
  Vector3 size() const { return max - min; }
};

Extent ExtentOf(const std::vector<Vector3>& vertices) {
  // Starts from the first vertex, since a start at zero would pull the origin into the box. at()
  // throws on an empty buffer, so a missing handle fails the test.
  Extent e{vertices.at(0), vertices.at(0)};
  for (Vector3 v : vertices) e.min = Vector3::Min(e.min, v), e.max = Vector3::Max(e.max, v);
  return e;
}

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
  SCOPED_TRACE(what);
  Testing::ExpectNear(actual, expected);
}

class EditGizmoHandlesTest : public EditGizmoTest {
 protected:
  void SetUp() override {
    EditGizmoTest::SetUp();
    target = Engine::GameObject::Create("Target")->transform();
    target->SetPosition(kPivot);
  }
  void Select(TransformType type, TransformSpace space = TransformSpace::Global) {
    // Set before the frame runs, because the buffers are rebuilt in it from the current mode.
    gizmo->transformType = type;
    gizmo->space = space;
    gizmo->ClearAndAddTarget(target);
    engine.Frames(1);
  }
  // Which buffers hold vertices, as "lines.y planes.y ...".
  std::string Built() const {
    // The order of the buffers and of x, y, z, all is fixed, so a case can compare the result as
    // one string.
    std::string built;
    const auto add = [&](const char* name, const AxisVectors& v) {
      for (auto [axis, list] : {std::pair{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"all", &v.all}})
        if (!list->empty()) built += std::string(built.empty() ? "" : " ") + name + "." + axis;
    };
    add("lines", gizmo->handleLines());
    add("planes", gizmo->handlePlanes());
    add("cones", gizmo->handleTriangles());
    add("cubes", gizmo->handleSquares());
    add("rings", gizmo->circlesLines());
    return built;
  }

  static constexpr Vector3 kPivot{0, 0, 2};
  Engine::Transform* target = nullptr;
};

TEST_F(EditGizmoHandlesTest, EachModeBuildsItsHandlesAndDrawsOnlyTheVisibleOnes) {
  struct Case {
    TransformType type;
    TransformSpace space;
    const char* built;
    std::size_t batches;
  };
  // The Y bar and the cone are built without being drawn, so batches can be fewer than filled
  // lists: scale fills seven and draws six, move fills three and draws one.
  const Case cases[] = {
      {TransformType::Move, TransformSpace::Global, "lines.y planes.y cones.y", 1},
      {TransformType::Rotate, TransformSpace::Global, "rings.y rings.all", 2},
      {TransformType::Scale, TransformSpace::Global, "lines.x lines.y lines.z cubes.x cubes.y cubes.z cubes.all", 6},
      {TransformType::All, TransformSpace::Global, "lines.y planes.y cones.y rings.y rings.all", 3},
      {TransformType::All, TransformSpace::Local,
       "lines.y planes.y cones.y cubes.x cubes.y cubes.z cubes.all rings.y rings.all", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.built));
    Select(c.type, c.space);
    EXPECT_EQ(Built(), c.built);
    ASSERT_EQ(Batches().size(), c.batches);
    for (const Engine::GLBatch& b : Batches()) {
      EXPECT_EQ(b.mode, Engine::GL::QUADS);
      EXPECT_EQ(b.material.get(), EditGizmo::lineMaterial());
      EXPECT_EQ(b.pass, 0);
      EXPECT_EQ(b.camera.get(), camera);
    }
  }
  EXPECT_EQ(EditGizmo::lineMaterial()->shader()->name(), "Custom/Lines");
}

TEST_F(EditGizmoHandlesTest, AtOrthographicSizeFiveTheHandlesHaveTheirTenfoldSizes) {
  Select(TransformType::Move);
  EXPECT_FLOAT_EQ(gizmo->GetDistanceMultiplier(), 10);
  // The multiplier of 10 brings the bar's half-width to 0.03 and its length to 2.
  const Extent bar = ExtentOf(gizmo->handleLines().y);
  ExpectNear(bar.min, kPivot + Vector3(-0.03f, 0, -0.03f), "bar start");
  ExpectNear(bar.max, kPivot + Vector3(0.03f, 2, 0.03f), "bar end");
  // The camera looks from -Z, so the square lies on the -Z side; level with it in x counts as +X.
  const Extent square = ExtentOf(gizmo->handlePlanes().y);
  ExpectNear(square.min, kPivot + Vector3(0, 0, -0.7f), "square");
  ExpectNear(square.max, kPivot + Vector3(0.7f, 0, 0), "square");
  EXPECT_EQ(gizmo->handlePlanes().y.size(), 4u);
  const Extent cone = ExtentOf(gizmo->handleTriangles().y);
  ExpectNear(cone.min, kPivot + Vector3(-0.15f, 2, -0.15f), "cone base");
  ExpectNear(cone.max, kPivot + Vector3(0.15f, 2.6f, 0.15f), "cone apex");
  // Two base triangles and four sides make six triangles of three vertices.
  EXPECT_EQ(gizmo->handleTriangles().y.size(), 18u);
  // The drawn square: yColor as the gizmo starts, with the planes' opacity.
  ASSERT_EQ(Batches().size(), 1u);
  EXPECT_EQ(Batches()[0].color, Engine::Color(0.325f, 0.29f, 1, 0.5f));
  EXPECT_EQ(Batches()[0].vertexCount, 4);

  Select(TransformType::Scale);
  const Extent xCube = ExtentOf(gizmo->handleSquares().x);
  // The cube begins at the handle's length of 2 and has an edge of 0.3, half of it to either side
  // of the axis.
  ExpectNear(xCube.min, kPivot + Vector3(2, -0.15f, -0.15f), "x cube");
  ExpectNear(xCube.max, kPivot + Vector3(2.3f, 0.15f, 0.15f), "x cube");
  const Extent centre = ExtentOf(gizmo->handleSquares().all);
  ExpectNear(centre.min, kPivot - Vector3(0.15f, 0.15f, 0.15f), "centre cube");
  ExpectNear(centre.max, kPivot + Vector3(0.15f, 0.15f, 0.15f), "centre cube");
  // Six faces of four vertices.
  EXPECT_EQ(gizmo->handleSquares().all.size(), 24u);
}

TEST_F(EditGizmoHandlesTest, ThePlaneSquareFlipsToTheCamerasSideOfThePivot) {
  struct Case {
    Vector3 camera;
    Vector3 min, max;
  };
  // With the pivot at z 2, a camera at z -10 and one at z 10 lie on opposite sides; x 0 is level
  // with the pivot and counts as the positive side.
  const Case cases[] = {
      {{0, 10, -10}, {0, 0, -0.7f}, {0.7f, 0, 0}},
      {{-5, 10, -10}, {-0.7f, 0, -0.7f}, {0, 0, 0}},
      {{5, 10, 10}, {0, 0, 0}, {0.7f, 0, 0.7f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.camera.ToString());
    // Moved before Select, whose frame reads the camera's position while building.
    camera->transform()->SetPosition(c.camera);
    Select(TransformType::Move);
    const Extent square = ExtentOf(gizmo->handlePlanes().y);
    ExpectNear(square.min, kPivot + c.min, "min");
    ExpectNear(square.max, kPivot + c.max, "max");
  }
}

TEST_F(EditGizmoHandlesTest, TheMultiplierHasAFloorAndWithoutARootNothingIsBuiltOrDrawn) {
  // Twice 0.004 is 0.008, which the floor raises to 0.01.
  camera->SetOrthographicSize(0.004f);
  Select(TransformType::Move);
  EXPECT_FLOAT_EQ(gizmo->GetDistanceMultiplier(), 0.01f);
  // Without a root the multiplier is 0 and skips the floor.
  gizmo->ClearTargets();
  engine.Frames(1);
  EXPECT_FLOAT_EQ(gizmo->GetDistanceMultiplier(), 0);
  EXPECT_TRUE(Batches().empty());
}

TEST_F(EditGizmoHandlesTest, TheRingsHaveTheirDetailAndTheDepthTestedOneOnlyItsNearHalf) {
  gizmo->circleDetail = 40;
  Select(TransformType::Rotate);
  constexpr std::size_t kBox = 24;
  EXPECT_EQ(gizmo->circlesLines().all.size(), 41 * kBox) << "41 steps, the first of zero length";
  const std::vector<Vector3>& ring = gizmo->circlesLines().y;
  ASSERT_FALSE(ring.empty());
  // Pieces that start behind the plane are left out whole, so the count drops but stays a multiple
  // of a box.
  EXPECT_LT(ring.size(), 41 * kBox);
  EXPECT_EQ(ring.size() % kBox, 0u);
  // Every piece starts on the camera's side of the plane through the pivot facing the camera.
  const Vector3 facing = (camera->transform()->position() - kPivot).normalized();
  for (std::size_t i = 0; i < ring.size(); i += kBox) {
    // The first four vertices of a box are its start face, and their mean is the point on the ring
    // where the piece begins.
    const Vector3 start = (ring[i] + ring[i + 1] + ring[i + 2] + ring[i + 3]) / 4.0f;
    EXPECT_GE(Vector3::Dot(start - kPivot, facing), -1e-4f);
  }
  const std::vector<Vector3>& facingRing = gizmo->circlesLines().all;
  for (std::size_t i = 0; i < facingRing.size(); i += kBox) {
    const Vector3 start = (facingRing[i] + facingRing[i + 1] + facingRing[i + 2] + facingRing[i + 3]) / 4.0f;
    EXPECT_NEAR((start - kPivot).magnitude(), 2, 1e-4f) << "radius 2 at size 5";
    // A ring facing the camera lies in the plane across the line to it, so the dot product is 0.
    EXPECT_NEAR(Vector3::Dot(start - kPivot, facing), 0, 1e-4f) << "the ring faces the camera";
  }
}

}  // namespace
}  // namespace Plimora
