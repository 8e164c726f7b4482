// What stands in the world, drawn by a camera: world-space canvases among the scene's meshes (in
// front of a wall, or hidden behind it) and 3D text through the font's atlas.
#include "engine/ui/WorldDrawing.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextMesh.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRegistry.h"
#include "engine/ui/UITestScene.h"

namespace Engine {
namespace {

constexpr int kSize = 32;
constexpr int kTolerance = 3;
constexpr int kLayer = 12;
const Color32 kBackground(0, 0, 0, 255);

class WorldDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PLIMORA_REQUIRE_GRAPHICS();
    UIRegistry::Get();  // the UI's painters
    TestCamera(target, Color(kBackground), 1 << kLayer);  // sees -1..1 in x and y, looking along +z
  }

  // A world-space canvas of 100 x 100 units at a hundredth of a unit each: a unit square.
  static Image* Tag(Vector3 at, Color color) {
    GameObject* go = GameObject::Create("Tag");
    go->SetLayer(kLayer);
    go->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
    go->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    RectTransform* fill = UITestScene::MakeRect("Fill", go->transform(), {100, 100});
    fill->gameObject()->SetLayer(kLayer);
    auto* image = fill->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
  }

  // An opaque wall over the left half of the view, at z = 0.
  static void Wall() {
    GameObject* wall = CreatePrimitive(PrimitiveType::Quad);
    wall->SetLayer(kLayer);
    wall->transform()->SetPosition({-0.5f, 0, 0});
    wall->transform()->SetLocalScale({1, 2, 1});
    auto material = std::make_shared<Material>(Shader::Find("Unlit/Color"));
    material->SetColor(Color::blue());
    wall->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
  }

  Texture2D Shot() {
    engine.Frames(1);
    return ReadBack(*target);
  }

  TestEngine engine;
  std::shared_ptr<RenderTexture> target = std::make_shared<RenderTexture>(kSize, kSize, 24);
};

// World -1..1 to pixels.
float Px(float world) { return (world + 1) * 0.5f * kSize; }

TEST_F(WorldDrawingTest, ATagInFrontOfAWallCoversItAndOneBehindItIsHiddenWhereTheWallStands) {
  Wall();
  Image* tag = Tag({0, 0, -1}, Color::red());
  const Color32 red(255, 0, 0, 255), blue(0, 0, 255, 255);
  ExpectedImage(kSize, kSize, kBackground)
      .Box(0, 0, Px(0), kSize, blue)
      .Box(Px(-0.5f), Px(-0.5f), Px(0.5f), Px(0.5f), red)
      .Compare(Shot(), kTolerance);
  tag->transform()->parent()->SetPosition({0, 0, 1});
  ExpectedImage(kSize, kSize, kBackground)
      .Box(Px(-0.5f), Px(-0.5f), Px(0.5f), Px(0.5f), red)
      .Box(0, 0, Px(0), kSize, blue)
      .Compare(Shot(), kTolerance);
  // Half see-through, it tints the wall; on a layer the camera does not see, it is gone.
  tag->SetColor(Color(1, 0, 0, 0.5f));
  tag->transform()->parent()->SetPosition({0, 0, -1});
  ExpectedImage(kSize, kSize, kBackground)
      .Box(0, 0, Px(0), kSize, blue)
      .Box(Px(-0.5f), Px(-0.5f), Px(0), Px(0.5f), Color32(128, 0, 128, 255))
      .Box(Px(0), Px(-0.5f), Px(0.5f), Px(0.5f), Color32(128, 0, 0, 255))
      .Compare(Shot(), kTolerance + 1);
  tag->transform()->parent()->gameObject()->SetLayer(kLayer + 1);
  ExpectedImage(kSize, kSize, kBackground).Box(0, 0, Px(0), kSize, blue).Compare(Shot(), kTolerance);
}

// Lit pixels of a picture: how many, and their box.
struct Ink {
  int count = 0, x0 = kSize, y0 = kSize, x1 = -1, y1 = -1;
};

Ink InkOf(const Texture2D& shot) {
  Ink ink;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (Color32(shot.GetPixel(x, y)).g > 100) {
        ++ink.count;
        ink.x0 = std::min(ink.x0, x), ink.y0 = std::min(ink.y0, y);
        ink.x1 = std::max(ink.x1, x), ink.y1 = std::max(ink.y1, y);
      }
  return ink;
}

TEST_F(WorldDrawingTest, A3DLabelShowsItsGlyphsAnchoredAroundItsPosition) {
  TextSettings::SetUseFont(true);
  GameObject* go = GameObject::Create("Label");
  go->SetLayer(kLayer);
  auto* label = go->AddComponent<TextMesh>();
  label->SetFontSize(6);  // 0.6 units tall: a fifth of the view
  label->SetColor(Color::green());
  for (const char* text : {"가나", "AB"}) {
    SCOPED_TRACE(text);
    label->SetText(text);
    label->SetAnchor(TextAnchor::MiddleCenter);
    const Ink centred = InkOf(Shot());
    ASSERT_GT(centred.count, 10) << "no glyphs drawn";
    EXPECT_NEAR((centred.x0 + centred.x1) / 2.0, kSize / 2.0, 2);
    EXPECT_NEAR((centred.y0 + centred.y1) / 2.0, kSize / 2.0, 3);
    EXPECT_LE(centred.y1 - centred.y0, Px(0.6f) - Px(0) + 1);
    // From the upper left corner the text runs right and down from the position.
    label->SetAnchor(TextAnchor::UpperLeft);
    const Ink corner = InkOf(Shot());
    EXPECT_GE(corner.x0, kSize / 2 - 1);
    EXPECT_LE(corner.y1, kSize / 2);
    label->SetAnchor(TextAnchor::LowerRight);
    const Ink lower = InkOf(Shot());
    EXPECT_LE(lower.x1, kSize / 2);
    EXPECT_GE(lower.y0, kSize / 2 - 1);
  }
  // Switched off it is gone.
  go->SetActive(false);
  EXPECT_EQ(InkOf(Shot()).count, 0);
}

}  // namespace
}  // namespace Engine
