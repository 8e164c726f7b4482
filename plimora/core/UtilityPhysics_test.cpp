/*
 * Checks the overlap test and the layer change on real scene objects. The overlap test keeps one
 * cube at the origin and places a second one anew for each case, asking in both orders because the
 * answer must not depend on which comes first. The layer test gives a three-level tree a known
 * layer, then shows that a failed call leaves it in place and logs an error.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "plimora/core/UtilityTesting.h"

namespace Plimora {
namespace {

Engine::BoxCollider* Box(const char* name, Engine::Vector3 position) {
  Engine::GameObject* go = Engine::GameObject::Create(name);
  go->transform()->SetPosition(position);
  return go->AddComponent<Engine::BoxCollider>();  // a unit cube
}

TEST_F(UtilityTest, OverlapNeedsMoreThanAGrazeOnEveryAxis) {
  struct Case {
    const char* what;
    Engine::Vector3 other;
    bool overlaps;
  };
  const Case cases[] = {
      {"deep", {0.5f, 0.2f, -0.3f}, true},
      {"0.1 on x", {0.9f, 0, 0}, true},
      {"0.1 on x from the other side", {-0.9f, 0, 0}, true},
      {"0.04 on x", {0.96f, 0, 0}, false},
      {"touching on y", {0, 1, 0}, false},
      {"apart on z only", {0, 0, 3}, false},
  };
  // This cube spans -0.5 to 0.5 on each axis, so one centred at 0.9 shares 0.1 with it and one at
  // 0.96 shares 0.04.
  Engine::BoxCollider* a = Box("A", {0, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::BoxCollider* b = Box("B", c.other);
    EXPECT_EQ(Utility::CalculateOverlap(a, b), c.overlaps);
    EXPECT_EQ(Utility::CalculateOverlap(b, a), c.overlaps);
    // Removes this case's cube at once, so cubes don't pile up in the scene over the loop.
    Engine::DestroyImmediate(b->gameObject());
  }
  EXPECT_FALSE(Utility::CalculateOverlap(a, nullptr));
}

TEST_F(UtilityTest, LayerGoesToEveryObjectBelowAndAnUnknownNameChangesNothing) {
  Engine::GameObject* root = Engine::GameObject::Create("Root");
  Engine::GameObject* child = Engine::GameObject::Create("Child", root->transform());
  Engine::GameObject* grandchild = Engine::GameObject::Create("Grandchild", child->transform());
  Utility::ChangeToLayerWithAllChild(root, "Ignore Raycast");
  for (Engine::GameObject* go : {root, child, grandchild}) EXPECT_EQ(go->layer(), 2) << go->name();

  // The capture has to exist before the failing call to hold its message.
  Engine::LogCapture logs;
  Utility::ChangeToLayerWithAllChild(child, "NoSuchLayer");
  EXPECT_EQ(grandchild->layer(), 2);
  EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "NoSuchLayer"));
}

}  // namespace
}  // namespace Plimora
