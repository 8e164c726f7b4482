/*
 * Checks Matrix4x4 by comparing entries with matrices written out by hand and by sending points
 * through transforms whose result can be worked on paper. It covers building from TRS, products,
 * inverses, taking a transform apart again, both projections, LookAt and the row and column
 * setters. Failed matrix comparisons in some tests also print the matrix.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Entries listed row by row, as they read on paper.
Matrix4x4 Rows(std::initializer_list<float> values) {
  Matrix4x4 m;
  int i = 0;
  // Entry i belongs to row i / 4 and column i % 4, so the fifth value lands at (1, 0). The call
  // operator turns this into the column-major store; a shorter list leaves the remaining entries
  // 0.
  for (float v : values) m(i / 4, i % 4) = v, ++i;
  return m;
}

TEST(Matrix4x4, TRSPutsScaledAxesInColumns) {
  // Yaw 90 turns right to back and forward to right; scale 2 doubles both.
  const Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0), Vector3(2, 2, 2));
  EXPECT_EQ(m, Rows({0, 0, 2, 1,  //
                     0, 2, 0, 2,  //
                     -2, 0, 0, 3,  //
                     0, 0, 0, 1}))
      << m;
  // Forward turns to right and doubles to (2, 0, 0), then the position (1, 2, 3) is added.
  // MultiplyVector below leaves the position out, as suits a direction.
  EXPECT_EQ(m.MultiplyPoint3x4(Vector3(0, 0, 1)), Vector3(3, 2, 3));
  EXPECT_EQ(m.MultiplyPoint(Vector3(0, 0, 1)), Vector3(3, 2, 3));
  EXPECT_EQ(m.MultiplyVector(Vector3(0, 0, 1)), Vector3(2, 0, 0));
  EXPECT_EQ(m.GetPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(m.GetRow(0), Vector4(0, 0, 2, 1));
  EXPECT_EQ(m.GetColumn(0), Vector4(0, 0, -2, 0));
  // Rotation keeps volume, so only the scale counts: 2 * 2 * 2 = 8.
  EXPECT_FLOAT_EQ(m.determinant(), 8.0f);
}

TEST(Matrix4x4, ProductAppliesTheRightHandSideFirst) {
  const Matrix4x4 t = Matrix4x4::Translate(Vector3(1, 0, 0)), s = Matrix4x4::Scale(Vector3(2, 2, 2));
  // Scaling first gives (2, 2, 2), then the move makes x 3. In the other order the move is scaled
  // as well: (1 + 1) * 2 = 4.
  EXPECT_EQ((t * s).MultiplyPoint(Vector3(1, 1, 1)), Vector3(3, 2, 2));
  EXPECT_EQ((s * t).MultiplyPoint(Vector3(1, 1, 1)), Vector3(4, 2, 2));
  EXPECT_EQ(s * Vector4(1, 2, 3, 1), Vector4(2, 4, 6, 1));
}

TEST(Matrix4x4, InverseUndoesTheTransform) {
  EXPECT_EQ(Matrix4x4::Translate(Vector3(1, 2, 3)).inverse(), Matrix4x4::Translate(Vector3(-1, -2, -3)));
  EXPECT_EQ(Matrix4x4::Scale(Vector3(2, 4, 8)).inverse(), Matrix4x4::Scale(Vector3(0.5f, 0.25f, 0.125f)));
  const Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 30), Vector3(2, 3, 4));
  EXPECT_EQ(m.inverse() * m, Matrix4x4::identity()) << m.inverse() * m;
  EXPECT_EQ(m.inverse().MultiplyPoint(m.MultiplyPoint(Vector3(5, -6, 7))), Vector3(5, -6, 7));
  // Flattening y loses information, so no inverse exists and the zero matrix stands for that.
  EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero());
  EXPECT_FLOAT_EQ(Matrix4x4::Scale(Vector3(-1, 1, 1)).determinant(), -1.0f);
}

TEST(Matrix4x4, TransposeSwapsRowsAndColumns) {
  Matrix4x4 m = Matrix4x4::identity();
  m(0, 3) = 5;
  m(2, 1) = 7;
  const Matrix4x4 t = m.transpose();
  EXPECT_EQ(t(3, 0), 5.0f);
  EXPECT_EQ(t(1, 2), 7.0f);
  EXPECT_EQ(t(0, 3), 0.0f);
}

// The mirrored case has its negative scale on x because lossyScale reports mirroring there; a
// minus on y or z would not read back as given.
TEST(Matrix4x4, DecomposesTRS) {
  struct Case {
    Vector3 position, euler, scale;
  } cases[] = {{{1, 2, 3}, {10, 20, 30}, {2, 3, 4}},
               {{0, 0, 0}, {0, 30, 0}, {-2, 1, 1}},
               {{-5, 0, 1}, {80, 250, 5}, {0.5f, 0.5f, 0.5f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position << c.euler << c.scale);
    const Quaternion rotation = Quaternion::Euler(c.euler);
    const Matrix4x4 m = Matrix4x4::TRS(c.position, rotation, c.scale);
    EXPECT_EQ(m.GetPosition(), c.position);
    EXPECT_EQ(m.lossyScale(), c.scale);
    const Quaternion extracted = m.rotation();
    // A quaternion and its negation are the same rotation, so the extracted one is flipped to the
    // side of the expected one before the components are compared.
    const float sign = Quaternion::Dot(extracted, rotation) < 0.0f ? -1.0f : 1.0f;
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(extracted[i] * sign, rotation[i], 1e-5f) << extracted << " vs " << rotation;
  }
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToTheClipRange) {
  // fov 90: cot(45) = 1; depth terms -(11 + 1) / 10 and -2 * 11 * 1 / 10.
  const Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 11);
  EXPECT_EQ(p, Rows({0.5f, 0, 0, 0,  //
                     0, 1, 0, 0,     //
                     0, 0, -1.2f, -2.2f,  //
                     0, 0, -1, 0}))
      << p;
  // At z = -1 the clip depth is 1.2 - 2.2 = -1 with w = 1. At z = -11 it is 13.2 - 2.2 = 11 with w
  // = 11, which divides to 1.
  EXPECT_EQ(p.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1));
  EXPECT_EQ(p.MultiplyPoint(Vector3(0, 0, -11)), Vector3(0, 0, 1));
  // At distance 1 the view reaches 1 up and, with aspect 2, 2 sideways, so this point is a corner
  // of the near plane.
  EXPECT_EQ(p.MultiplyPoint(Vector3(2, 1, -1)), Vector3(1, 1, -1));
  // fov 60, 16:9: cot(30) = 1.7320508, over the aspect 0.9742786.
  const Matrix4x4 wide = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
  EXPECT_NEAR(wide(1, 1), 1.7320508f, 1e-6f);
  EXPECT_NEAR(wide(0, 0), 0.9742786f, 1e-6f);
  // (1000 + 0.3) / (0.3 - 1000), and below it 2 * 1000 * 0.3 / (0.3 - 1000).
  EXPECT_NEAR(wide(2, 2), -1.0006002f, 1e-6f);
  EXPECT_NEAR(wide(2, 3), -0.6001800f, 1e-6f);
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheClipCube) {
  const Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 100);
  EXPECT_FLOAT_EQ(o(0, 0), 0.5f);
  EXPECT_FLOAT_EQ(o(1, 1), 1.0f);
  EXPECT_FLOAT_EQ(o(2, 2), -2.0f / 99.9f);
  EXPECT_FLOAT_EQ(o(2, 3), -100.1f / 99.9f);
  // Opposite corners of the box. The camera looks down -z, so the near plane is at z = -0.1 and
  // maps to depth -1.
  EXPECT_EQ(o.MultiplyPoint(Vector3(2, 1, -0.1f)), Vector3(1, 1, -1));
  EXPECT_EQ(o.MultiplyPoint(Vector3(-2, -1, -100)), Vector3(-1, -1, 1));
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
  const Matrix4x4 m = Matrix4x4::LookAt(Vector3(1, 2, 3), Vector3(11, 2, 3), Vector3::up());
  EXPECT_EQ(m.GetPosition(), Vector3(1, 2, 3));
  // The target is 10 units away, yet forward comes out with length 1: the distance must not turn
  // into scale.
  EXPECT_EQ(m.MultiplyVector(Vector3::forward()), Vector3::right());
  EXPECT_EQ(m.MultiplyVector(Vector3::up()), Vector3::up());
  EXPECT_EQ(Matrix4x4::LookAt(Vector3(1, 2, 3), Vector3(1, 2, 4), Vector3::up()),
            Matrix4x4::Translate(Vector3(1, 2, 3)));
}

TEST(Matrix4x4, SetColumnAndSetRow) {
  Matrix4x4 m = Matrix4x4::identity();
  m.SetColumn(3, Vector4(1, 2, 3, 1));
  EXPECT_EQ(m, Matrix4x4::Translate(Vector3(1, 2, 3)));
  // Writes the last entry of each column, so column 2 gains a 1 while column 3 loses the one set
  // above.
  m.SetRow(3, Vector4(0, 0, 1, 0));
  EXPECT_EQ(m.GetColumn(2), Vector4(0, 0, 1, 1));
  EXPECT_EQ(m.GetColumn(3), Vector4(1, 2, 3, 0));
}

}  // namespace
}  // namespace Engine
