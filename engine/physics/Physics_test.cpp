/*
 * Checks the physics queries against small scenes whose answers can be worked out by hand. The
 * fixture builds an object, places it and then adds the collider, so a query sees it at that place
 * without a sync; a test that moves, turns or scales it afterwards calls SyncTransforms or turns
 * automatic syncing on. Ray results are compared with a tight tolerance and sweeps with a looser
 * one. Distances run from the ray's origin, or from the centre of a swept shape, to where it
 * stops.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {
namespace {

constexpr float kPhysicsTol = 1e-4f;
constexpr float kSweepTol = 2e-3f;  // Bullet's sweeps converge to about a millimetre

void ExpectNearVector(Vector3 actual, Vector3 expected, float tol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

// GoogleTest builds a new fixture for each test, so every test has its own TestEngine and starts
// with none of another test's local pointers.
class PhysicsTest : public ::testing::Test {
 protected:
  template <class T>
  T* Make(const char* name, Vector3 position, int layer = 0) {
    auto* go = GameObject::Create(name);
    // Position and layer are set before the component is added, so the collider already joins the
    // world with both.
    go->transform()->SetPosition(position);
    go->SetLayer(layer);
    return go->AddComponent<T>();
  }
  BoxCollider* Box(Vector3 position, Vector3 size, int layer = 0) {
    auto* box = Make<BoxCollider>("box", position, layer);
    box->SetSize(size);
    return box;
  }
  SphereCollider* Ball(Vector3 position, float radius, int layer = 0) {
    auto* ball = Make<SphereCollider>("ball", position, layer);
    ball->SetRadius(radius);
    return ball;
  }
  // A 2 x 2 square in the plane z = 0 that faces -z, made of two triangles.
  MeshCollider* Quad(Vector3 position) {
    auto mesh = std::make_shared<Mesh>("quad");
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    // The winding decides the facing: in each triangle the cross product of the first two edges
    // points along -z. Reversing the indices would turn the quad around and break the one-sided
    // tests.
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});
    auto* quad = Make<MeshCollider>("quad", position);
    quad->SetSharedMesh(mesh);
    return quad;
  }

  TestEngine engine;
};

TEST_F(PhysicsTest, RaycastReportsThePointNormalAndDistanceOfEachShape) {
  Box({0, 0, 10}, {2, 2, 2});
  Ball({10, 0, 10}, 1.5f);
  auto* capsule = Make<CapsuleCollider>("capsule", {20, 0, 10});
  capsule->SetDirection(0);  // along x: ends at 19 and 21
  Quad({30, 0, 10});
  auto* turned = Box({40, 0, 10}, {2, 2, 2});
  turned->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
  // The box was turned after its collider had joined the world, so without this sync the rays
  // would still meet it unturned.
  Physics::SyncTransforms();
  // Turned by 45 degrees, the box has its nearest edge sqrt(2) before its centre, at z = 8.586.
  // The ray passes 0.3 to the side, where the sloping face lies 0.3 further back, at 8.886.
  const float diag = 10.3f - std::sqrt(2.0f);
  // The off-centre sphere row uses a 3-4-5 triangle: with radius 1.5 and height 0.9 the surface
  // lies 1.2 before the centre, so the hit is at 10 - 1.2 = 8.8 and the normal is (0, 0.9 / 1.5,
  // -1.2 / 1.5).
  struct Case {
    const char* name;
    Vector3 origin, direction, point, normal;
    float distance;
  } cases[] = {
      {"box face", {0.5f, 0.5f, 0}, {0, 0, 1}, {0.5f, 0.5f, 9}, {0, 0, -1}, 9},
      {"box from above", {0, 5, 10}, {0, -1, 0}, {0, 1, 10}, {0, 1, 0}, 4},
      {"sphere", {10, 0, 0}, {0, 0, 1}, {10, 0, 8.5f}, {0, 0, -1}, 8.5f},
      {"sphere off centre", {10, 0.9f, 0}, {0, 0, 1}, {10, 0.9f, 8.8f}, {0, 0.6f, -0.8f}, 8.8f},
      {"capsule side", {20, 0, 0}, {0, 0, 1}, {20, 0, 9.5f}, {0, 0, -1}, 9.5f},
      {"capsule end", {25, 0, 10}, {-1, 0, 0}, {21, 0, 10}, {1, 0, 0}, 4},
      {"mesh", {30.5f, -0.5f, 0}, {0, 0, 1}, {30.5f, -0.5f, 10}, {0, 0, -1}, 10},
      {"turned box", {40.3f, 0, 0}, {0, 0, 1}, {40.3f, 0, diag}, {0.70710678f, 0, -0.70710678f}, diag},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit));
    ExpectNearVector(hit.point, c.point, kPhysicsTol);
    EXPECT_NEAR(hit.distance, c.distance, kPhysicsTol);
    ExpectNearVector(hit.normal, c.normal, kPhysicsTol);
    ASSERT_NE(hit.collider(), nullptr);
    EXPECT_EQ(hit.transform(), hit.collider()->transform());
  }
}

// A ray that starts on the surface counts as starting inside, and a collider holding the origin is
// not reported. This lets a character probe from its own feet without hitting itself.
TEST_F(PhysicsTest, RaysFromACapsulesSurfaceStartInsideIt) {
  auto* capsule = Make<CapsuleCollider>("capsule", {0, 1, 0});  // upright, its lowest point at the origin
  capsule->SetRadius(0.5f);
  capsule->SetHeight(2);
  Physics::SyncTransforms();
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f)) << "along the ground from the feet";
  EXPECT_FALSE(Physics::Raycast({0, 1, -0.5f}, {0, 0, 1}, 4.0f)) << "from the side's surface";
  RaycastHit hit;
  // The side is at z = -0.5, so from -0.6 the ray travels 0.1.
  ASSERT_TRUE(Physics::Raycast({0, 1, -0.6f}, {0, 0, 1}, hit, 4.0f)) << "a little way out";
  EXPECT_NEAR(hit.distance, 0.1f, kPhysicsTol);
}

// The near box has its front face at z = 4.5, which the lengths 4.4 and 4.6 bracket.
TEST_F(PhysicsTest, RaycastTakesTheNearestAndMissesWhatItCannotReach) {
  auto* near = Box({0, 0, 5}, {1, 1, 1});
  Box({0, 0, 10}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider(), near);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.4f));  // too short
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.6f));
  // The far box's face at 9.5 is 4.5 away from this origin, beyond the length of 2, so it cannot
  // supply a hit in place of the skipped near box.
  EXPECT_FALSE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, 2.0f));  // starts inside the near box
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}));       // behind
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));        // no direction
}

// Runs each mask and trigger choice through all the query kinds, which must agree on what is
// nearest and how many colliders qualify. The three slabs are stacked below the ray's start at y =
// 5, so their tops at 2.1, 1.1 and -0.5 give distances of 2.9, 3.9 and 5.5.
TEST_F(PhysicsTest, LayerMasksAndTriggerChoiceFilterEveryQuery) {
  LayerMask::SetLayerName(8, "Floor");
  auto* floor = Box({0, -1, 0}, {10, 1, 10}, 8);     // top at -0.5
  auto* ignored = Box({0, 2, 0}, {10, 0.2f, 10}, 2);  // "Ignore Raycast", top at 2.1
  auto* trigger = Box({0, 1, 0}, {10, 0.2f, 10});     // top at 1.1
  trigger->SetIsTrigger(true);
  const Vector3 top{0, 5, 0}, down{0, -1, 0}, cube{0.5f, 0.5f, 0.5f};
  struct Case {
    const char* name;
    int mask;
    QueryTriggerInteraction query;
    // Matters only for rows with UseGlobal; the Ignore and Collide rows must give the same answer
    // whatever it holds.
    bool globalHitsTriggers;
    Collider* nearest;
    float distance;  // of the ray
    std::size_t count;
  } cases[] = {
      {"default layers skip Ignore Raycast", Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true,
       trigger, 3.9f, 2},
      {"all layers", Physics::AllLayers, QueryTriggerInteraction::UseGlobal, true, ignored, 2.9f, 3},
      {"global setting off", Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, false, floor, 5.5f, 1},
      {"ignore triggers", Physics::AllLayers, QueryTriggerInteraction::Ignore, true, ignored, 2.9f, 2},
      {"collide overrides the setting", Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide, false,
       trigger, 3.9f, 2},
      {"floor only", LayerMask::GetMask("Floor"), QueryTriggerInteraction::Collide, true, floor, 5.5f, 1},
      {"no layers", 0, QueryTriggerInteraction::Collide, true, nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set anew for each row, so that no row depends on the one before it.
    Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
    RaycastHit ray, sphere, box;
    const bool any = Physics::Raycast(top, down, ray, Mathf::Infinity, c.mask, c.query);
    EXPECT_EQ(any ? ray.collider() : nullptr, c.nearest);
    if (any) {
      EXPECT_NEAR(ray.distance, c.distance, kPhysicsTol);
    }
    const bool swept = Physics::SphereCast(top, 0.5f, down, sphere, Mathf::Infinity, c.mask, c.query);
    EXPECT_EQ(swept ? sphere.collider() : nullptr, c.nearest);
    if (swept) {
      // The sphere's centre stops one radius short of the surface: 3.9 for the ray becomes 3.4
      // here.
      EXPECT_NEAR(sphere.distance, c.distance - 0.5f, kSweepTol);
    }
    const bool boxed = Physics::BoxCast(top, cube, down, box, Quaternion::identity(), Mathf::Infinity, c.mask, c.query);
    EXPECT_EQ(boxed ? box.collider() : nullptr, c.nearest);
    // Has room for more than the largest expected count of 3, so the buffer never cuts a result
    // short.
    RaycastHit buffer[4];
    EXPECT_EQ(Physics::RaycastAll(top, down, Mathf::Infinity, c.mask, c.query).size(), c.count);
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray(top, down), buffer, Mathf::Infinity, c.mask, c.query), int(c.count));
    EXPECT_EQ(Physics::SphereCastAll(top, 0.5f, down, Mathf::Infinity, c.mask, c.query).size(), c.count);
    EXPECT_EQ(Physics::BoxCastAll(top, cube, down, Quaternion::identity(), Mathf::Infinity, c.mask, c.query).size(),
              c.count);
    // The box spans y from -3 to 3 and so reaches all three slabs, as does the sphere of radius 3
    // below. Overlap counts can therefore be compared with the ray counts.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {6, 3, 6}, Quaternion::identity(), c.mask, c.query).size(), c.count);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 3, c.mask, c.query).size(), c.count);
    std::vector<Collider*> reused(7, nullptr);  // what a caller kept from the frame before is dropped
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 3, reused, c.mask, c.query), int(c.count));
    EXPECT_EQ(reused, Physics::OverlapSphere({0, 0, 0}, 3, c.mask, c.query));
    EXPECT_EQ(Physics::CheckSphere({0, 0, 0}, 3, c.mask, c.query), c.count > 0);
  }
}

// The boxes are created far, near, mid on purpose: the expected order is neither nearest first nor
// farthest first, so a result sorted by distance would fail.
TEST_F(PhysicsTest, AllHitsComeOncePerColliderInInstanceOrder) {
  auto* far = Box({0, 0, 10}, {1, 1, 1});
  auto* near = Box({0, 0, 5}, {1, 1, 1});
  auto* mid = Ball({0, 0, 7}, 0.5f);
  const auto hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider(), far);
  EXPECT_EQ(hits[1].collider(), near);
  EXPECT_EQ(hits[2].collider(), mid);
  EXPECT_NEAR(hits[0].distance, 9.5f, kPhysicsTol);
  EXPECT_NEAR(hits[2].distance, 6.5f, kPhysicsTol);
  RaycastHit buffer[2];
  // A full buffer keeps the first hits in instance order, not the nearest ones: far and near fit,
  // and mid is left out although it is closer than far.
  EXPECT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, 0}, {0, 0, 1}), buffer), 2);
  EXPECT_EQ(buffer[1].collider(), near);
  // Within 8 units lie near at 4.5 and mid at 6.5; far at 9.5 is out of reach.
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 8.0f).size(), 2u);
}

// There is no sync anywhere in this test: enabling, disabling, activating and destroying must
// change what queries see at once.
TEST_F(PhysicsTest, DisabledAndInactiveCollidersAreInvisible) {
  auto* box = Box({0, 0, 5}, {1, 1, 1});
  box->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  box->SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  box->gameObject()->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, 1).empty());
  box->gameObject()->SetActive(true);
  DestroyImmediate(box->gameObject());
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(PhysicsTest, MeshTrianglesAreOneSidedUnlessBackfacesAreAsked) {
  Quad({0, 0, 5});
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  // The quad faces -z, so a ray coming from z = 10 meets its back.
  EXPECT_FALSE(Physics::Raycast({0, 0, 10}, {0, 0, -1}));
  Physics::SetQueriesHitBackfaces(true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 10}, {0, 0, -1}, hit));
  EXPECT_NEAR(hit.distance, 5, kPhysicsTol);
}

// Scale applies before rotation: the half width of 3 ends up along z, covering 2 to 8, and the
// half height of 2 stays along y. The ray at y = 1.5, z = 7 would miss the unscaled quad on both
// axes.
TEST_F(PhysicsTest, ScaledAndTurnedMeshIsHitWhereItStands) {
  auto* quad = Quad({0, 0, 5});
  quad->transform()->SetLocalScale({3, 2, 1});
  quad->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // now faces -x at x = 0
  Physics::SyncTransforms();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-4, 1.5f, 7}, {1, 0, 0}, hit));
  ExpectNearVector(hit.point, {0, 1.5f, 7}, kPhysicsTol);
  ExpectNearVector(hit.normal, {-1, 0, 0}, kPhysicsTol);
  EXPECT_GE(hit.triangleIndex, 0);
  EXPECT_FALSE(Physics::Raycast({-4, 2.5f, 7}, {1, 0, 0}));  // above the scaled height of 2
}

// The expected distance is how far the centre moves, while the point lies on the surface that was
// hit: a sphere of radius 0.5 meets the face at z = 9 after 8.5.
TEST_F(PhysicsTest, SphereAndBoxSweepsStopAtTheFirstContact) {
  Box({0, 0, 10}, {2, 2, 2});
  Ball({10, 0, 10}, 1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 8.5f, kSweepTol);
  ExpectNearVector(hit.point, {0, 0, 9}, kSweepTol);
  ExpectNearVector(hit.normal, {0, 0, -1}, kSweepTol);
  ASSERT_TRUE(Physics::SphereCast(Ray({10, 0, 0}, {0, 0, 1}), 0.5f, hit));
  EXPECT_NEAR(hit.distance, 8.5f, kSweepTol);
  ExpectNearVector(hit.point, {10, 0, 9}, kSweepTol);
  ASSERT_TRUE(Physics::BoxCast({0.5f, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 8.5f, kSweepTol);
  // The limit is 0.1 short of the 8.5 needed to touch.
  EXPECT_FALSE(Physics::BoxCast({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, Quaternion::identity(), 8.4f));
  // At its lowest the sphere is at y = 2.5, well over the box's top at 1.
  EXPECT_FALSE(Physics::SphereCast(Ray({0, 3, 0}, {0, 0, 1}), 0.5f));  // passes over the box
  Quad({20, 1, 10});
  ASSERT_TRUE(Physics::SphereCast({20.5f, 1, 0}, 0.5f, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 9.5f, kSweepTol);
  ExpectNearVector(hit.point, {20.5f, 1, 10}, kSweepTol);
  ExpectNearVector(hit.normal, {0, 0, -1}, kSweepTol);
}

// A single cast passes over a collider it already overlaps and reports the next one, whereas the
// variant returning all hits includes the overlapped one.
TEST_F(PhysicsTest, SweepsStartingInsideSkipOrReportTheOverlap) {
  auto* start = Box({0, 0, 0}, {2, 2, 2});
  auto* ahead = Box({0, 0, 10}, {2, 2, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider(), ahead);
  const auto all = Physics::BoxCastAll({0, 0, 0}, {0.25f, 0.25f, 0.25f}, {0, 0, 1});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider(), start);
  // An initial overlap has no contact to measure, so it is reported with exactly zero distance and
  // a normal opposite to the sweep.
  EXPECT_EQ(all[0].distance, 0);
  ExpectNearVector(all[0].normal, {0, 0, -1}, kPhysicsTol);
  EXPECT_EQ(all[1].collider(), ahead);
  // The face at z = 9 less the half size of 0.25.
  EXPECT_NEAR(all[1].distance, 8.75f, kSweepTol);
}

TEST_F(PhysicsTest, OverlapsFindWhatTheShapeTouches) {
  auto* a = Box({0, 0, 0}, {1, 1, 1});
  auto* b = Ball({3, 0, 0}, 1);
  Box({10, 0, 0}, {1, 1, 1});
  // From x = 1.5 the box's face is 1.0 away and the ball's surface 0.5, so a radius of 1.1 reaches
  // both. The radius of 0.4 used further down reaches neither.
  const auto found = Physics::OverlapSphere({1.5f, 0, 0}, 1.1f);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], a);
  EXPECT_EQ(found[1], b);
  EXPECT_TRUE(Physics::OverlapSphere({1.5f, 0, 0}, 0.4f).empty());
  // The box's top is at y = 0.5: a sphere at 0.9 reaches down to 0.4 and touches, one at 1.1 stops
  // at 0.6.
  EXPECT_TRUE(Physics::CheckSphere({0, 0.9f, 0}, 0.5f));
  EXPECT_FALSE(Physics::CheckSphere({0, 1.1f, 0}, 0.5f));
  // A box turned 45 degrees reaches sqrt(2) / 2 along x.
  EXPECT_EQ(Physics::OverlapBox({1.2f, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Euler(0, 45, 0)).size(), 1u);
  // Without the turn the query box reaches only to 0.8, short of the face at 0.5.
  EXPECT_TRUE(Physics::OverlapBox({1.3f, 0, 0}, {0.5f, 0.5f, 0.5f}).empty());
}

// The front face is half a unit before the centre, so a distance of 4.5 shows the old pose at z =
// 5 and 7.5 the new one at z = 8.
TEST_F(PhysicsTest, QueriesSeeMovedTransformsOnlyAfterASync) {
  auto* box = Box({0, 0, 5}, {1, 1, 1});
  box->transform()->SetPosition({0, 0, 8});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 4.5f, kPhysicsTol);
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 7.5f, kPhysicsTol);
  // From here on the query syncs by itself, so the move to z = 3 shows without an explicit call.
  Physics::SetAutoSyncTransforms(true);
  box->transform()->parent();
  box->transform()->SetPosition({0, 0, 3});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 2.5f, kPhysicsTol);
}

// The poses passed in are used in place of the transforms: the boxes stand 5 apart in the scene
// but overlap in the first call.
TEST_F(PhysicsTest, ComputePenetrationSaysHowToSeparate) {
  auto* a = Box({0, 0, 0}, {2, 2, 2});
  auto* b = Box({5, 0, 0}, {2, 2, 2});
  Vector3 direction;
  float distance;
  // The first box ends at x = 2.5 and the second begins at 2, so the overlap is 0.5. The direction
  // is the way to push the first box out, here along -x.
  ASSERT_TRUE(Physics::ComputePenetration(*a, {1.5f, 0, 0}, Quaternion::identity(), *b, {3, 0, 0},
                                          Quaternion::identity(), direction, distance));
  ExpectNearVector(direction, {-1, 0, 0}, 5e-3f);
  EXPECT_NEAR(distance, 0.5f, 5e-3f);
  // Here the faces are at x = 1 and x = 4, leaving a gap of 3.
  EXPECT_FALSE(Physics::ComputePenetration(*a, {0, 0, 0}, Quaternion::identity(), *b, {5, 0, 0},
                                           Quaternion::identity(), direction, distance));
}

}  // namespace
}  // namespace Engine
