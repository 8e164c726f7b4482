/*
 * Checks colliders through their public calls and through raycasts: world bounds, closest points,
 * the body they belong to, mesh sharing and copies made by Instantiate. The fixture supplies a
 * TestEngine and a helper that places objects, and the tests with many shapes run tables of cases.
 * Expected values are worked out by hand from the default sizes, such as a unit box, a ball of
 * radius 0.5 and a capsule 2 high.
 */
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"

namespace Engine {
namespace {

// Absolute tolerance for each component, in world units.
constexpr float kColliderTol = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected, float tol = kColliderTol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

// Three edges of length 1 meet at a right angle at the origin, so the local bounds run from 0 to 1
// on each axis and the bottom face lies at y = 0. The raycast distances below depend on that.
std::shared_ptr<Mesh> Tetrahedron() {
  auto mesh = std::make_shared<Mesh>("tetra");
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  mesh->SetTriangles({0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3});
  return mesh;
}

// GoogleTest builds a new fixture for each test, so each one gets its own TestEngine.
class ColliderTest : public ::testing::Test {
 protected:
  GameObject* Object(Vector3 position, Vector3 scale = Vector3::one(), Quaternion rotation = Quaternion::identity()) {
    auto* go = GameObject::Create("thing");
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(scale);
    go->transform()->SetRotation(rotation);
    return go;
  }
  TestEngine engine;
};

TEST_F(ColliderTest, BoundsFollowShapeScaleRotationAndCentre) {
  auto* box = Object({1, 2, 3}, {2, 1, 1})->AddComponent<BoxCollider>();
  box->SetCenter({1, 0, 0});
  box->SetSize({1, 2, 3});
  auto* turned = Object({0, 0, 0}, Vector3::one(), Quaternion::Euler(0, 90, 0))->AddComponent<BoxCollider>();
  turned->SetSize({1, 2, 3});
  auto* ball = Object({0, 1, 0}, {1, 3, 2})->AddComponent<SphereCollider>();
  auto* capsule = Object({0, 0, 0}, {1, 2, 1})->AddComponent<CapsuleCollider>();
  capsule->SetDirection(2);
  capsule->SetRadius(0.25f);
  auto* controller = Object({0, 0, 0})->AddComponent<CharacterController>();
  controller->SetCenter({0, 1, 0});
  auto* mesh = Object({5, 0, 0}, {2, 2, 2})->AddComponent<MeshCollider>();
  mesh->SetSharedMesh(Tetrahedron());
  // For the scaled box, the local centre 1 times scale 2 plus position 1 gives x = 3. The quarter
  // turn swaps the x and z sizes, and the ball's diameter 1 grows by its largest scale, 3. The
  // capsule lies along z, so its radius 0.25 takes the y scale 2 and becomes 0.5, while its length
  // 2 keeps the z scale 1. The mesh is centred at 5 + 2 * 0.5 = 6.
  struct Case {
    const char* name;
    Collider* collider;
    Vector3 center, size;
  } cases[] = {
      {"scaled box with centre", box, {3, 2, 3}, {2, 2, 3}},
      {"turned box", turned, {0, 0, 0}, {3, 2, 1}},
      {"sphere takes the largest scale", ball, {0, 1, 0}, {3, 3, 3}},
      {"capsule along z, radius from the larger other axis", capsule, {0, 0, 0}, {1, 1, 2}},
      {"controller stands upright", controller, {0, 1, 0}, {1, 2, 1}},
      {"mesh", mesh, {6, 1, 1}, {2, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectNear(c.collider->bounds().center, c.center);
    ExpectNear(c.collider->bounds().size(), c.size);
  }
}

TEST_F(ColliderTest, BoundsMoveWithTheTransformAtTheNextSync) {
  auto* parent = Object({0, 0, 0});
  auto* child = GameObject::Create("child", parent->transform());
  child->transform()->SetLocalPosition({1, 0, 0});
  auto* box = child->AddComponent<BoxCollider>();
  ExpectNear(box->bounds().center, {1, 0, 0});
  parent->transform()->SetPosition({0, 5, 0});
  // The parent has moved but nothing has synced yet, so the old box is still expected.
  ExpectNear(box->bounds().center, {1, 0, 0});
  Physics::SyncTransforms();
  ExpectNear(box->bounds().center, {1, 5, 0});
  parent->transform()->SetPosition({0, 7, 0});
  engine.Frames(2);  // the fixed step syncs too
  ExpectNear(box->bounds().center, {1, 7, 0});
  // Unlike a moved transform, a changed size must show without a sync call.
  box->SetSize({4, 4, 4});
  ExpectNear(box->bounds().size(), {4, 4, 4});
}

TEST_F(ColliderTest, DisabledColliderHasEmptyBoundsAndKeepsPointsAsTheyAre) {
  auto* box = Object({3, 3, 3})->AddComponent<BoxCollider>();
  box->SetEnabled(false);
  ExpectNear(box->bounds().center, Vector3::zero());
  ExpectNear(box->bounds().size(), Vector3::zero());
  // Out of the world the point comes back unchanged; once enabled, the same query gives the face
  // at 3 + 0.5 = 3.5.
  ExpectNear(box->ClosestPoint({10, 3, 3}), {10, 3, 3});
  box->SetEnabled(true);
  ExpectNear(box->ClosestPoint({10, 3, 3}), {3.5f, 3, 3});
}

TEST_F(ColliderTest, ClosestPointLiesOnTheSurfaceOrIsThePointInside) {
  auto* box = Object({0, 0, 0}, Vector3::one(), Quaternion::Euler(0, 45, 0))->AddComponent<BoxCollider>();
  auto* ball = Object({10, 0, 0})->AddComponent<SphereCollider>();
  auto* capsule = Object({20, 0, 0})->AddComponent<CapsuleCollider>();
  auto* hull = Object({30, 0, 0})->AddComponent<MeshCollider>();
  hull->SetSharedMesh(Tetrahedron());
  // The hull and the open mesh share one shape, so only the convex setting can explain their
  // different answers.
  hull->SetConvex(true);
  auto* open = Object({40, 0, 0})->AddComponent<MeshCollider>();
  open->SetSharedMesh(Tetrahedron());
  // Half the diagonal of a unit square, about 0.707: turned by 45 degrees, the box points an edge
  // along x at that distance.
  const float h = std::sqrt(0.5f);
  struct Case {
    const char* name;
    Collider* collider;
    Vector3 point, expected;
    float tol;
  } cases[] = {
      {"turned box corner", box, {5, 0, 0}, {h, 0, 0}, kColliderTol},
      {"inside the box", box, {0.1f, 0.2f, 0.1f}, {0.1f, 0.2f, 0.1f}, kColliderTol},
      {"sphere", ball, {10, 0, 4}, {10, 0, 0.5f}, kColliderTol},
      {"capsule side", capsule, {23, 0.3f, 0}, {20.5f, 0.3f, 0}, kColliderTol},
      {"capsule end", capsule, {20, 5, 0}, {20, 1, 0}, kColliderTol},
      {"convex hull face", hull, {30.2f, -3, 0.2f}, {30.2f, 0, 0.2f}, 3e-3f},
      {"open mesh answers the point", open, {40.2f, -3, 0.2f}, {40.2f, -3, 0.2f}, kColliderTol},
  };
  // The capsule rows follow from its sizes: the side lies at 20 + 0.5 and the tip at half the
  // height, 1. The hull row allows a wider error than the others.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectNear(c.collider->ClosestPoint(c.point), c.expected, c.tol);
  }
}

TEST_F(ColliderTest, AttachedRigidbodyIsTheNearestEnabledOneAbove) {
  auto* root = Object({0, 0, 0});
  auto* body = root->AddComponent<Rigidbody>();
  auto* child = GameObject::Create("child", root->transform());
  auto* box = child->AddComponent<BoxCollider>();
  EXPECT_EQ(box->attachedRigidbody(), body);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.rigidbody(), body);
  EXPECT_EQ(hit.transform(), root->transform());  // a hit names the body's transform
  auto* own = child->AddComponent<Rigidbody>();
  EXPECT_EQ(box->attachedRigidbody(), own);
  // A disabled body must be passed over in favour of the parent's, not hide it.
  own->SetEnabled(false);
  EXPECT_EQ(box->attachedRigidbody(), body);
  // Cut loose from the root, the child has only its own disabled body left, hence null.
  child->transform()->SetParent(nullptr);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
}

TEST_F(ColliderTest, MeshColliderTakesTheFilterMeshAndKeepsItsCopy) {
  auto* go = Object({0, 0, 0});
  auto mesh = Tetrahedron();
  go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  auto* collider = go->AddComponent<MeshCollider>();
  EXPECT_EQ(collider->sharedMesh(), mesh);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0.2f, -1, 0.2f}, {0, 1, 0}, hit));
  EXPECT_NEAR(hit.distance, 1, kColliderTol);
  // Changes the vertices of the shared mesh in place. The next ray still has to meet the old
  // bottom face at y = 0, 2 units above its start.
  mesh->SetVertices({{0, -1, 0}, {1, -1, 0}, {0, 1, 0}, {0, 0, 1}});  // not seen until assigned again
  ASSERT_TRUE(Physics::Raycast({0.2f, -2, 0.2f}, {0, 1, 0}, hit));
  EXPECT_NEAR(hit.distance, 2, kColliderTol);
  collider->SetSharedMesh(mesh);
  ASSERT_TRUE(Physics::Raycast({0.2f, -2, 0.2f}, {0, 1, 0}, hit));
  // With the new vertices the lower face is at y = -0.8 where z = 0.2, so the ray should now
  // travel about 1.2.
  EXPECT_LT(hit.distance, 2);
  collider->SetSharedMesh(nullptr);
  EXPECT_FALSE(Physics::Raycast({0.2f, -2, 0.2f}, {0, 1, 0}));
}

TEST_F(ColliderTest, CopiesMadeByInstantiateTakePartOnTheirOwn) {
  auto* original = Object({0, 0, 5});
  auto* box = original->AddComponent<BoxCollider>();
  // The box reaches from z = 4.75 to 5.25 while the mesh starts at z = 5, so a ray along +z meets
  // the box first. That is what lets the check on hit.collider() name the copied box, trigger
  // though it is.
  box->SetSize({1, 1, 0.5f});
  box->SetIsTrigger(true);
  auto* mesh = original->AddComponent<MeshCollider>();
  mesh->SetSharedMesh(Tetrahedron());
  GameObject* copy = Instantiate(original, Vector3(10, 0, 5), Quaternion::identity());
  auto* copied = copy->GetComponent<BoxCollider>();
  ASSERT_NE(copied, box);
  EXPECT_TRUE(copied->isTrigger());
  ExpectNear(copied->bounds().center, {10, 0, 5});
  ExpectNear(copied->bounds().size(), {1, 1, 0.5f});
  EXPECT_EQ(copy->GetComponent<MeshCollider>()->sharedMesh(), mesh->sharedMesh());
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({10, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider(), copied);
  // Destroying the original must take its own shapes out of the world and leave those of the copy.
  DestroyImmediate(original);
  EXPECT_TRUE(Physics::Raycast({10, 0, 0}, {0, 0, 1}));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

}  // namespace
}  // namespace Engine
