#include "engine/render/CameraDrawing.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/GL.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace Engine {
namespace {

constexpr int kSize = 32;
// Channels may differ by this much: the driver's rounding of interpolated and blended values.
constexpr int kTolerance = 3;
const Color32 kBackground(20, 40, 60, 255);
// The tests' objects and cameras keep to their own layers, away from what other tests left.
constexpr int kLayer = 9, kOtherLayer = 10;

class CameraDrawingTest : public ::testing::Test {
 protected:
  TestEngine engine;
  std::shared_ptr<RenderTexture> target = std::make_shared<RenderTexture>(kSize, kSize, 24);
  Camera* camera = nullptr;

  void SetUp() override {
    PLIMORA_REQUIRE_GRAPHICS();
    camera = TestCamera(target, Color(kBackground), 1 << kLayer);  // the view spans -1..1 in x and y
  }

  static std::shared_ptr<Material> Flat(const char* shader, Color color) {
    auto m = std::make_shared<Material>(Shader::Find(shader));
    m->SetColor(color);
    return m;
  }

  static GameObject* Place(PrimitiveType type, std::shared_ptr<Material> material, Vector3 position,
                           Vector3 scale = Vector3::one()) {
    GameObject* go = CreatePrimitive(type);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(scale);
    go->SetLayer(kLayer);
    go->GetComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
  }

  Texture2D Shot() { return ReadBack(*target); }

  // World x or y in -1..1 to pixels.
  static float Px(float world) { return (world + 1) * 0.5f * kSize; }
};

// A cube turned 45 degrees shows two faces; the light falls square on the left one and grazes
// the right one, which only the ambient light reaches.
TEST_F(CameraDrawingTest, LitCubeShowsItsFacesByTheLight) {
  GameObject* cube = Place(PrimitiveType::Cube, Flat("Standard", Color(0.5f, 0.25f, 1, 0.3f)), Vector3::zero());
  cube->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
  auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
  sun->SetType(LightType::Directional);
  sun->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
  camera->Render();

  const float half = std::sqrt(0.5f);
  // Albedo x (ambient 0.2 + the light); opaque whatever the colour's alpha.
  ExpectedImage(kSize, kSize, kBackground)
      .Box(Px(-half), Px(-0.5f), Px(0), Px(0.5f), Color32(Color(0.6f, 0.3f, 1, 1)))
      .Box(Px(0), Px(-0.5f), Px(half), Px(0.5f), Color32(Color(0.1f, 0.05f, 0.2f, 1)))
      .Compare(Shot(), kTolerance);

  sun->SetEnabled(false);
  camera->Render();
  ExpectedImage(kSize, kSize, kBackground)
      .Box(Px(-half), Px(-0.5f), Px(half), Px(0.5f), Color32(Color(0.1f, 0.05f, 0.2f, 1)))
      .Compare(Shot(), kTolerance);
}

// A perspective camera with a 90-degree field of view sees a 2 x 2 quad one unit ahead edge to
// edge; the 2 x 2 texture's lower left pixel shows in the lower left quarter.
TEST_F(CameraDrawingTest, TexturedQuadShowsItsTextureTheRightWayUp) {
  camera->SetOrthographic(false);
  camera->SetFieldOfView(90);
  auto checker = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, false);
  const Color32 bl(255, 0, 0, 255), br(0, 255, 0, 255), tl(0, 0, 255, 255), tr(255, 255, 0, 255);
  checker->SetPixels32({bl, br, tl, tr});
  checker->SetFilterMode(FilterMode::Point);
  checker->Apply();
  auto material = std::make_shared<Material>(Shader::Find("Unlit/Texture"));
  material->SetMainTexture(checker);
  Place(PrimitiveType::Quad, material, {0, 0, -4}, {2, 2, 1});
  camera->Render();
  const float mid = kSize / 2.0f;
  ExpectedImage(kSize, kSize, kBackground)
      .Box(0, 0, mid, mid, bl)
      .Box(mid, 0, kSize, mid, br)
      .Box(0, mid, mid, kSize, tl)
      .Box(mid, mid, kSize, kSize, tr)
      .Compare(Shot(), kTolerance);

  // A change of the image reaches the device with Apply; tiling repeats it.
  checker->SetPixels32({tr, tr, tr, bl});
  checker->Apply();
  material->SetMainTextureScale({2, 2});
  camera->Render();
  const float q = kSize / 4.0f;
  ExpectedImage expected(kSize, kSize, tr);
  for (float x : {q, 3 * q})
    for (float y : {q, 3 * q}) expected.Box(x, y, x + q, y + q, bl);
  expected.Compare(Shot(), kTolerance);
}

// Half-transparent quads blend over the opaque one behind them, the farther first, whatever the
// order the renderers were made in.
TEST_F(CameraDrawingTest, TransparentDrawsAfterOpaqueBackToFront) {
  Place(PrimitiveType::Quad, Flat("Sprites/Default", Color(0, 1, 0, 0.5f)), {0, 0, 1});
  Place(PrimitiveType::Quad, Flat("Unlit/Color", Color::red()), {0, 0, 3});
  Place(PrimitiveType::Quad, Flat("Sprites/Default", Color(0, 0, 1, 0.5f)), {0, 0, 2});
  camera->Render();
  // Blue over red, then green over that; alpha blends the same way.
  ExpectedImage(kSize, kSize, kBackground)
      .Box(Px(-0.5f), Px(-0.5f), Px(0.5f), Px(0.5f), Color32(Color(0.25f, 0.5f, 0.25f, 0.625f)))
      .Compare(Shot(), kTolerance);
}

// The culling mask leaves out objects on other layers; the viewport draws and clears only its
// part of the target, what other cameras drew elsewhere stays.
TEST_F(CameraDrawingTest, CullingMaskAndViewportChooseWhatIsDrawnWhere) {
  Place(PrimitiveType::Quad, Flat("Unlit/Color", Color::red()), {-0.5f, 0, 0});
  GameObject* hidden = Place(PrimitiveType::Quad, Flat("Unlit/Color", Color::green()), {0.5f, 0, 0});
  hidden->SetLayer(kOtherLayer);
  auto* wide = GameObject::Create("Wide")->AddComponent<Camera>();
  wide->SetClearFlags(CameraClearFlags::SolidColor);
  wide->SetBackgroundColor(Color::white());
  wide->SetCullingMask(0);
  wide->SetTargetTexture(target);
  wide->Render();
  const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255), white(255, 255, 255, 255);

  struct Case {
    const char* name;
    int mask;
    Rect viewport;
    ExpectedImage expected;
  };
  const float h = kSize / 2.0f, q = kSize / 4.0f;
  const Case cases[] = {
      {"both layers", (1 << kLayer) | (1 << kOtherLayer), {0, 0, 1, 1},
       ExpectedImage(kSize, kSize, kBackground).Box(0, q, h, 3 * q, red).Box(h, q, kSize, 3 * q, green)},
      {"one layer", 1 << kLayer, {0, 0, 1, 1}, ExpectedImage(kSize, kSize, kBackground).Box(0, q, h, 3 * q, red)},
      // The right half shows the middle of the view: the aspect follows the viewport.
      {"right half", (1 << kLayer) | (1 << kOtherLayer), {0.5f, 0, 0.5f, 1},
       ExpectedImage(kSize, kSize, white).Box(h, 0, kSize, kSize, kBackground).Box(h, q, h + q, 3 * q, red).Box(
           h + q, q, kSize, 3 * q, green)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wide->Render();
    camera->SetCullingMask(c.mask);
    camera->SetRect(c.viewport);
    camera->Render();
    c.expected.Compare(Shot(), kTolerance);
  }
}

// What a post-render listener draws with GL goes over the camera's picture, blended by alpha and
// in front of everything; another camera's listener drawing does not reach this target.
TEST_F(CameraDrawingTest, ImmediateBatchesDrawOverThePicture) {
  Place(PrimitiveType::Quad, Flat("Unlit/Color", Color::red()), {0, 0, 0}, {2, 2, 1});
  auto* other = GameObject::Create("Other")->AddComponent<Camera>();
  other->SetTargetTexture(std::make_shared<RenderTexture>(4, 4, 0));
  auto lines = Flat("Unlit/Color", Color::white());
  Camera::onPostRender().Add([&](Camera* cam) {
    lines->SetPass(0);
    GL::Begin(GL::QUADS);
    GL::Color(cam == camera ? Color(0, 0, 1, 0.5f) : Color::green());
    for (Vector3 v : {Vector3(-1, -1, 0), Vector3(-1, 0, 0), Vector3(0, 0, 0), Vector3(0, -1, 0)}) GL::Vertex(v);
    GL::End();
  });
  camera->Render();
  other->Render();
  const float h = kSize / 2.0f;
  ExpectedImage(kSize, kSize, Color32(255, 0, 0, 255))
      .Box(0, 0, h, h, Color32(Color(0.5f, 0, 0.5f, 0.75f)))
      .Compare(Shot(), kTolerance);
}

// Frames nobody reads back still reach the driver each frame: a driver that queues work (the software
// rasteriser) would otherwise hold every frame's commands, and a headless run in a place that takes
// no pictures grew to gigabytes.
TEST_F(CameraDrawingTest, FramesNobodyReadsBackDoNotPileUpInTheDriver) {
  // One camera alone: a change of target would make the driver start anew by itself.
  camera->gameObject()->SetActive(false);
  TestCamera(std::make_shared<RenderTexture>(1024, 1024, 24), Color(kBackground), 1 << kLayer);
  for (int i = 0; i < 16; ++i)
    Place(PrimitiveType::Cube, Flat("Unlit/Color", Color::red()), {-0.9f + 0.12f * i, 0, 0}, {0.1f, 1.5f, 0.1f});
  const auto heldBytes = [] {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
  };
  if (heldBytes() == 0) GTEST_SKIP() << "the allocator keeps no count (a sanitizer's own)";
  engine.Frames(60);  // the driver's own first allocations
  const std::size_t before = heldBytes();
  // Piled up, about 18 MB; the driver's threads may still take a few MB of their own under load.
  engine.Frames(720);
  const std::size_t after = heldBytes();
  EXPECT_LT(after, before + 7'000'000) << "held " << (after - before) / 1000 << " kB more after 720 frames";
}

}  // namespace
}  // namespace Engine
