#include "engine/render/MultiLineRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/render/DrawingTest.h"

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

// A camera draws each segment as a quad as wide as the line, facing the camera, without caps at
// the joints; its colour is lit as much as the light factor says (no lights here: only the
// ambient 0.2 reaches the lit share).
TEST(MultiLineRendererTest, CameraDrawsEachSegmentAsARibbonFacingIt) {
  TestEngine engine;
  PLIMORA_REQUIRE_GRAPHICS();
  constexpr int kSize = 32, kLayer = 11;
  const Color32 background(20, 40, 60, 255);
  const Color color(1, 0.5f, 0, 1);
  auto target = std::make_shared<RenderTexture>(kSize, kSize, 24);
  Camera* camera = TestCamera(target, Color(background), 1 << kLayer);  // sees -1..1
  GameObject* go = GameObject::Create("Route");
  go->SetLayer(kLayer);
  auto* lines = go->AddComponent<MultiLineRenderer>();
  lines->SetLineVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}});
  lines->SetLineWidth(0.5f);
  lines->SetLineColor(color);
  const auto px = [](float world) { return (world + 1) * 0.5f * kSize; };
  for (float light : {0.0f, 1.0f, 0.5f}) {
    SCOPED_TRACE(light);
    lines->SetLightFactor(light);
    camera->Render();
    const Color32 shade(Color(color.r * (1 - 0.8f * light), color.g * (1 - 0.8f * light), 0, 1));
    ExpectedImage(kSize, kSize, background)
        .Box(px(-0.5f), px(-0.75f), px(0.5f), px(-0.25f), shade)
        .Box(px(0.25f), px(-0.5f), px(0.75f), px(0.5f), shade)
        .Compare(ReadBack(*target), 3);
  }
}

}  // namespace
}  // namespace Engine
