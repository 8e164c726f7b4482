/*
 * Checks transforms through GameObjects made in a running test engine: world values derived
 * through the parent chain, reparenting, sibling order, the changed flag and the movement calls.
 * Vector results come out of float quaternion and matrix math, so they are compared with a small
 * tolerance, while hierarchy and flags are compared exactly.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
 protected:
  // The framework builds a new fixture for each test, so no hierarchy or flag carries over between
  // them.
  TestEngine engine;
};

TEST_F(TransformTest, WorldValuesFollowTheParentChain) {
  Transform* parent = GameObject::Create("P")->transform();
  Transform* child = GameObject::Create("C", parent)->transform();
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));  // forward turns to +x
  parent->SetLocalScale({2, 2, 2});
  child->SetLocalPosition({0, 0, 1});

  // The child's local (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0), then moved
  // by the parent's 10 to x = 12.
  ExpectNear(child->position(), {12, 0, 0});
  ExpectNear(child->forward(), {1, 0, 0});
  ExpectNear(child->lossyScale(), {2, 2, 2});
  ExpectNear(parent->TransformPoint({0, 0, 1}), {12, 0, 0});
  ExpectNear(parent->InverseTransformPoint({12, 0, 0}), {0, 0, 1});
  ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});

  child->SetPosition({10, 4, 0});
  // The world offset from the parent is (0, 4, 0). The yaw leaves y alone and undoing the scale of
  // 2 halves it.
  ExpectNear(child->localPosition(), {0, 2, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
  Transform* parent = GameObject::Create("P")->transform();
  parent->SetPosition({5, 0, 0});
  Transform* a = GameObject::Create("A")->transform();
  a->SetPosition({1, 0, 0});
  a->SetParent(parent, true);
  ExpectNear(a->position(), {1, 0, 0});
  // Keeping the world pose rewrites the local value: 1 - 5 = -4.
  ExpectNear(a->localPosition(), {-4, 0, 0});

  Transform* b = GameObject::Create("B")->transform();
  b->SetPosition({1, 0, 0});
  b->SetParent(parent, false);
  // Here the local (1, 0, 0) is kept, so the world x becomes 5 + 1 = 6.
  ExpectNear(b->position(), {6, 0, 0});

  parent->SetParent(a);  // would make a cycle: refused
  EXPECT_EQ(parent->parent(), nullptr);
}

TEST_F(TransformTest, SiblingOrderAndReparentingChangesActivity) {
  Transform* parent = GameObject::Create("P")->transform();
  Transform* a = GameObject::Create("A", parent)->transform();
  Transform* b = GameObject::Create("B", parent)->transform();
  Transform* c = GameObject::Create("C", parent)->transform();
  c->SetSiblingIndex(0);
  EXPECT_EQ(parent->GetChild(0), c);
  // The order is now C, A, B.
  EXPECT_EQ(b->GetSiblingIndex(), 2);
  c->SetAsLastSibling();
  EXPECT_EQ(parent->GetChild(2), c);
  EXPECT_EQ(parent->GetChild(0), a);

  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  a->SetParent(hidden->transform());
  // A's own active flag was not touched; the inactive new parent alone makes it inactive in the
  // hierarchy.
  EXPECT_FALSE(a->gameObject()->activeInHierarchy());
  EXPECT_EQ(parent->childCount(), 2);
}

// The flag the physics sync reads and clears: a move of any ancestor sets it on the whole subtree.
TEST_F(TransformTest, AMoveSetsTheChangedFlagOfTheMovedSubtreeOnlyUntilCleared) {
  Transform* root = GameObject::Create("Root")->transform();
  Transform* moved = GameObject::Create("Moved", root)->transform();
  Transform* leaf = GameObject::Create("Leaf", moved)->transform();
  Transform* aside = GameObject::Create("Aside", root)->transform();
  for (Transform* t : {root, moved, leaf, aside}) {
    EXPECT_TRUE(t->hasChanged()) << "new transforms count as changed";
    t->SetHasChanged(false);
  }
  moved->SetLocalPosition({1, 0, 0});
  EXPECT_TRUE(moved->hasChanged());
  EXPECT_TRUE(leaf->hasChanged());
  EXPECT_FALSE(root->hasChanged());
  EXPECT_FALSE(aside->hasChanged());
  leaf->SetHasChanged(false);
  EXPECT_FALSE(leaf->hasChanged());
  EXPECT_TRUE(moved->hasChanged()) << "cleared on the leaf alone";
  root->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  EXPECT_TRUE(leaf->hasChanged());
  EXPECT_TRUE(aside->hasChanged());
  // Cleared first, so that only the SetParent below can set the flag again.
  leaf->SetHasChanged(false);
  leaf->SetParent(aside);
  EXPECT_TRUE(leaf->hasChanged()) << "a new parent is a change";
}

TEST_F(TransformTest, LookAtRotateAndTranslate) {
  Transform* t = GameObject::Create("T")->transform();
  t->LookAt(Vector3(0, 0, -5));
  ExpectNear(t->forward(), {0, 0, -1});
  t->SetRotation(Quaternion::identity());
  t->Rotate({0, 90, 0});
  // A yaw of 90 degrees turns +z to +x, so the self-space move that follows adds to x.
  ExpectNear(t->forward(), {1, 0, 0});
  t->Translate({0, 0, 2});  // along its own forward
  ExpectNear(t->position(), {2, 0, 0});
  t->Translate({0, 0, 2}, Space::World);
  // World space ignores the rotation, so this move adds to z.
  ExpectNear(t->position(), {2, 0, 2});
}

}  // namespace
}  // namespace Engine
