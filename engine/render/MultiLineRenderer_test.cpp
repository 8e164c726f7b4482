#include "engine/render/MultiLineRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

TEST(MultiLineRendererTest, SegmentsAndWorldBoundsFollowThePoints) {
  TestEngine engine;
  GameObject* go = GameObject::Create("Route");
  go->transform()->SetPosition({10, 0, 0});
  auto* lines = go->AddComponent<MultiLineRenderer>();
  EXPECT_EQ(lines->segmentCount(), 0);
  EXPECT_EQ(lines->bounds().center, Vector3(10, 0, 0));  // no points: an empty box at the object

  lines->SetLineVertices({{0, 0, 0}});
  EXPECT_EQ(lines->segmentCount(), 0);
  lines->SetLineVertices({{0, 0, 0}, {2, 0, 0}, {2, 4, -2}});
  EXPECT_EQ(lines->segmentCount(), 2);
  const Bounds b = lines->bounds();
  EXPECT_EQ(b.min(), Vector3(10, 0, -2));
  EXPECT_EQ(b.max(), Vector3(12, 4, 0));

  lines->SetLineColor(Color::red());
  lines->SetLineWidth(30);
  lines->SetLightFactor(0.5f);
  const MultiLineRenderer* copy = Instantiate(go)->GetComponent<MultiLineRenderer>();
  EXPECT_EQ(copy->lineVertices(), lines->lineVertices());
  EXPECT_EQ(copy->lineColor(), Color::red());
  EXPECT_EQ(copy->lineWidth(), 30.0f);
  EXPECT_EQ(copy->lightFactor(), 0.5f);
}

}  // namespace
}  // namespace Engine
