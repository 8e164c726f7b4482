/*
 * Checks both scaling functions on a real transform in a test engine. The first test runs a table
 * of poses and asks whether the pivot's local point still maps to the pivot after scaling; the
 * second compares the position of the offset form with a value worked out by hand.
 */
#include "plimora/editing/ExtTransform.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Transform.h"
#include "plimora/editing/EditGizmoTesting.h"

namespace Plimora {
namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Testing::ExpectNear;

TEST(ExtTransformTest, ScalingFromAPointKeepsThatPointWhereItWas) {
  Engine::TestEngine engine;
  struct Case {
    const char* what;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale, newScale, pivot;
  };
  // The last row by hand: 0.5 - 0.5 * 4 = -1.5 is the new y position, and -1.5 + 4 * 0.5 = 0.5 is
  // the pivot again.
  const Case cases[] = {
      {"about its own position", {1, 0, 0}, Quaternion::identity(), {1, 1, 1}, {2, 2, 2}, {1, 0, 0}},
      {"about a point beside it", {0, 0, 0}, Quaternion::identity(), {1, 1, 1}, {3, 1, 1}, {1, 0, 0}},
      {"turned and scaled", {2, 1, 0}, Quaternion::Euler(0, 90, 0), {2, 1, 1}, {4, 1, 3}, {2.5f, 1.5f, 1}},
      {"growing only along y", {0, 0, 0}, Quaternion::identity(), {1, 1, 1}, {1, 4, 1}, {0, 0.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::Transform* t = Engine::GameObject::Create("T")->transform();
    t->SetPositionAndRotation(c.position, c.rotation);
    t->SetLocalScale(c.scale);
    // Taken under the old scale; mapping the same local point back after the scaling shows whether
    // the pivot moved.
    const Vector3 local = t->InverseTransformPoint(c.pivot);
    ExtTransform::SetScaleFrom(*t, c.pivot, c.newScale);
    ExpectNear(t->localScale(), c.newScale);
    ExpectNear(t->TransformPoint(local), c.pivot);
  }
}

TEST(ExtTransformTest, TheOffsetFormMovesByTheOffsetInTheScaledAndTurnedFrame) {
  Engine::TestEngine engine;
  Engine::Transform* t = Engine::GameObject::Create("T")->transform();
  t->SetPositionAndRotation({1, 0, 0}, Quaternion::Euler(0, 90, 0));
  // Doubling the scale about a point one unit along local x gives the offset p - 2p, -1 along local x.
  const Vector3 pivot = t->TransformPoint({1, 0, 0});
  ExtTransform::SetScaleFromOffset(*t, pivot, {2, 2, 2});
  // The offset is measured at the old scale of 1; at the new scale of 2 the step would be 2 units
  // long.
  ExpectNear(t->position(), Vector3(1, 0, 0) + Quaternion::Euler(0, 90, 0) * Vector3(-1, 0, 0));
  ExpectNear(t->localScale(), {2, 2, 2});
}

}  // namespace
}  // namespace Plimora
