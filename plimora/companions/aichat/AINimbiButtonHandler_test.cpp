/*
 * Checks where FindSpot lets a mascot stand: straight ahead at the asked distance, nearer when the
 * floor ends, or nowhere. Each test builds a small world of box colliders, runs a frame and then
 * queries from the avatar's position, so boxes must be added before the query.
 */
#include "plimora/companions/aichat/AINimbiButtonHandler.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"

namespace Plimora {
namespace {

// A floor on the layer "Floor" whose top is y = 0, the avatar at (0, 1, 0) facing +z.
class AINimbiButtonHandlerTest : public ::testing::Test {
 protected:
  static constexpr int kFloorLayer = 8;
  void SetUp() override { ASSERT_TRUE(Engine::LayerMask::SetLayerName(kFloorLayer, "Floor")); }
  static void Box(const char* name, Engine::Vector3 center, Engine::Vector3 size, int layer = 0) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(center);
    go->AddComponent<Engine::BoxCollider>()->SetSize(size);
  }
  // A floor from z = -10 to z = `edge`.
  static void Floor(float edge) { Box("Floor", {0, -0.5f, (edge - 10) / 2}, {20, 1, edge + 10}, kFloorLayer); }
  std::optional<Engine::Vector3> Spot() {
    engine.Frames(1);
    return AINimbiButtonHandler::FindSpot({0, 1, 0}, {0, 0, 1}, 4);
  }

  Engine::TestEngine engine;
};

TEST_F(AINimbiButtonHandlerTest, TheSpotIsFourAheadOnTheFloorOrTheTopOfWhatStandsThere) {
  Floor(10);
  EXPECT_EQ(Spot(), Engine::Vector3(0, 0, 4));
  // Centred at 0.4 and 0.8 high, the table reaches from y = 0 to 0.8, so a downward hit lands on
  // 0.8 instead of the floor.
  Box("Table", {0, 0.4f, 4}, {1, 0.8f, 1});
  const std::optional<Engine::Vector3> onTable = Spot();
  ASSERT_TRUE(onTable);
  EXPECT_NEAR(onTable->y, 0.8f, 1e-4f) << "on the table top";
  EXPECT_NEAR(onTable->z, 4, 1e-4f);
}

TEST_F(AINimbiButtonHandlerTest, AtAFloorsEdgeTheSpotStepsBackUnitByUnit) {
  // From 4 ahead the distance drops 4, 3, 2, 1: an edge at 2.5 first holds 2, one at 1.5 holds 1.
  // With 0.5 only the avatar's own place is left, which does not count.
  const struct Case {
    float edge;
    std::optional<float> z;
  } cases[] = {{2.5f, 2}, {1.5f, 1}, {0.5f, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edge);
    // A longer floor left from the previous case would hold a farther spot and hide the step back.
    Engine::TestEngine fresh;
    ASSERT_TRUE(Engine::LayerMask::SetLayerName(kFloorLayer, "Floor"));
    Floor(c.edge);
    fresh.Frames(1);
    const std::optional<Engine::Vector3> spot = AINimbiButtonHandler::FindSpot({0, 1, 0}, {0, 0, 1}, 4);
    ASSERT_EQ(spot.has_value(), c.z.has_value());
    if (spot) {
      EXPECT_NEAR(spot->z, *c.z, 1e-4f);
    }
  }
}

TEST_F(AINimbiButtonHandlerTest, AWallOneUnitAheadLeavesNoSpot) {
  Floor(10);
  // The near face is at 1.25 - 0.25 = 1, and the wall spans y = 0 to 2, across the avatar's
  // height.
  Box("Wall", {0, 1, 1.25f}, {4, 2, 0.5f});
  EXPECT_EQ(Spot(), std::nullopt);
}

}  // namespace
}  // namespace Plimora
