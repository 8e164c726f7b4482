/*
 * Exercises the lookups and the bounds on a small tree: a root with three children whose names
 * begin with their index, and a Leaf below the second. SetUp builds the tree for each test, and
 * Box adds a cube where a test needs a renderer.
 */
#include "plimora/space/UtilHierarchy.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace ZARARezaz {
namespace {

class UtilHierarchyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = Engine::GameObject::Create("Layer");
    // Creation order gives the child index, so children[i] is expected at index i; the index
    // checks lean on that.
    for (const char* name : {"0>Text", "1>Door", "2>Sofa"}) children.push_back(Engine::GameObject::Create(name, root->transform()));
    Engine::GameObject::Create("Leaf", children[1]->transform());
  }

  Engine::GameObject* Box(Engine::Transform* parent, Engine::Vector3 at) {
    Engine::GameObject* box = Engine::GameObject::Create("Box", parent);
    box->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(Engine::PrimitiveType::Cube));
    box->AddComponent<Engine::MeshRenderer>();
    box->transform()->SetPosition(at);
    return box;
  }

  Engine::TestEngine engine;
  Engine::GameObject* root = nullptr;
  std::vector<Engine::GameObject*> children;
};

TEST_F(UtilHierarchyTest, ChildrenAreFoundByNameIndexAndComponent) {
  EXPECT_EQ(UtilHierarchy::GetChild(root, "1>Door"), children[1]);
  EXPECT_EQ(UtilHierarchy::GetChild(root, "1>Door/Leaf")->name(), "Leaf");
  EXPECT_EQ(UtilHierarchy::GetChild(root, 2), children[2]);
  EXPECT_EQ(UtilHierarchy::GetChild(root, 1, "1>Door"), children[1]);
  // Names compare exactly: the lower-case d is enough to miss.
  EXPECT_EQ(UtilHierarchy::GetChild(root, 1, "1>door"), nullptr);
  EXPECT_EQ(UtilHierarchy::GetChild(root, 3, "2>Sofa"), nullptr);
  EXPECT_EQ(UtilHierarchy::GetChild(root, -1), nullptr);
  EXPECT_EQ(UtilHierarchy::GetChild(nullptr, 0), nullptr);
  EXPECT_EQ(UtilHierarchy::GetChild(nullptr, "x"), nullptr);
  EXPECT_FALSE(UtilHierarchy::isValidChildID(root, 3));
  EXPECT_TRUE(UtilHierarchy::isValidChildID(root, 2));
  EXPECT_EQ(UtilHierarchy::GetChildren(*root), children);

  // No renderer exists yet, so the lookup answers null and leaves the pointer null. Box then
  // becomes the fourth child and is the one found.
  Engine::MeshRenderer* renderer = nullptr;
  EXPECT_EQ(UtilHierarchy::GetChild(root, renderer), nullptr);
  EXPECT_EQ(renderer, nullptr);
  Engine::GameObject* box = Box(root->transform(), {});
  EXPECT_EQ(UtilHierarchy::GetChild(root, renderer), box);
  EXPECT_EQ(renderer, box->GetComponent<Engine::MeshRenderer>());
}

TEST_F(UtilHierarchyTest, BoundsGrowFromTheFirstRendererNotFromTheOrigin) {
  // Has to run before the boxes are added, while the tree has no renderer.
  EXPECT_EQ(UtilHierarchy::GetParentBounds(*root).status().code(), Engine::StatusCode::NotFound);
  Box(children[0]->transform(), {10, 0, 0});
  Box(children[2]->transform(), {14, 0, 0});
  Engine::Result<Engine::Bounds> bounds = UtilHierarchy::GetParentBounds(*root);
  ASSERT_TRUE(bounds);
  // Cubes of side 1 centred at x 10 and 14 reach from 10 - 0.5 = 9.5 to 14 + 0.5 = 14.5; a box
  // grown from the origin would have a minimum x of 0 or less.
  EXPECT_EQ(bounds->min(), Engine::Vector3(9.5f, -0.5f, -0.5f));
  EXPECT_EQ(bounds->max(), Engine::Vector3(14.5f, 0.5f, 0.5f));
}

}  // namespace
}  // namespace ZARARezaz
