/*
 * Covers what cameras leave in a render texture and how the active target and the pool behave.
 * Cameras come from a fixture helper and render either through an engine frame or by a direct
 * Render() call. Pixels are then checked through ReadPixels, pixels() or an end-of-frame capture.
 */
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

// Start() launches a coroutine that waits for the end of the frame, so the capture comes after the
// cameras have rendered. shot stays null until then.
class EndOfFrameShot : public Behaviour {
 public:
  std::shared_ptr<Texture2D> shot;
  void Start() override { StartCoroutine(Shoot()); }
  Routine Shoot() {
    co_await WaitForEndOfFrame();
    shot = ScreenCapture::CaptureScreenshotAsTexture();
  }
};

class RenderTextureTest : public ::testing::Test {
 protected:
  TestEngine engine;

  Camera* MakeCamera(Color background, std::shared_ptr<RenderTexture> target) {
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(background);
    cam->SetTargetTexture(std::move(target));
    return cam;
  }
};

TEST_F(RenderTextureTest, ReadPixelsCopiesWhatTheCamerasCleared) {
  auto rt = std::make_shared<RenderTexture>(8, 4, 24);
  Camera* back = MakeCamera(Color(0.2f, 0.4f, 0.6f, 1), rt);
  Camera* inset = MakeCamera(Color::red(), rt);
  // Fractions of the target: on 8x4 pixels this covers x 4 to 7 and y 2 to 3, so (3, 3) lies just
  // outside and (4, 2) is its first corner.
  inset->SetRect({0.5f, 0.5f, 0.5f, 0.5f});
  // The higher depth renders later; otherwise the full-size clear would cover the red.
  inset->SetDepth(1);
  back->SetDepth(0);
  engine.Frames(1);  // every enabled camera renders after LateUpdate, lowest depth first

  RenderTexture::SetActive(rt.get());
  Texture2D shot(8, 4, TextureFormat::RGB24, false);
  shot.ReadPixels(Rect(0, 0, 8, 4), 0, 0);
  RenderTexture::SetActive(nullptr);
  // 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153.
  EXPECT_EQ(Color32(shot.GetPixel(0, 0)), Color32(51, 102, 153, 255));
  EXPECT_EQ(Color32(shot.GetPixel(3, 3)), Color32(51, 102, 153, 255));
  EXPECT_EQ(Color32(shot.GetPixel(4, 2)), Color32(255, 0, 0, 255));
  EXPECT_EQ(Color32(shot.GetPixel(7, 3)), Color32(255, 0, 0, 255));

  // A block of the target into another place of a larger texture.
  Texture2D part(4, 4, TextureFormat::RGBA32, false);
  RenderTexture::SetActive(rt.get());
  // Source pixels x 3 to 4, y 1 to 2 land on x 1 to 2, y 1 to 2. Only source (4, 2) is in the red
  // inset, so only (2, 2) turns red, and (0, 0) is not written.
  part.ReadPixels(Rect(3, 1, 2, 2), 1, 1);
  EXPECT_EQ(Color32(part.GetPixel(1, 1)), Color32(51, 102, 153, 255));
  EXPECT_EQ(Color32(part.GetPixel(2, 1)), Color32(51, 102, 153, 255));
  EXPECT_EQ(Color32(part.GetPixel(2, 2)), Color32(255, 0, 0, 255));
  EXPECT_EQ(Color32(part.GetPixel(0, 0)), Color32(0, 0, 0, 0));

  LogCapture log;
  // Asks for x 6 to 9 of a target 8 wide. Columns 6 and 7 exist and land on x 0 and 1; the rest is
  // left unwritten and one error is logged.
  part.ReadPixels(Rect(6, 0, 4, 1), 0, 3);
  EXPECT_EQ(log.Count(LogType::Error), 1);
  EXPECT_EQ(Color32(part.GetPixel(1, 3)), Color32(51, 102, 153, 255));
  EXPECT_EQ(Color32(part.GetPixel(2, 3)), Color32(0, 0, 0, 0));
}

TEST_F(RenderTextureTest, OnlyColourClearsTouchThePixels) {
  auto rt = std::make_shared<RenderTexture>(2, 2, 0);
  Camera* cam = MakeCamera(Color::green(), rt);
  cam->Render();
  // With a new background, a wrongly made colour clear would turn the green pixel blue.
  cam->SetBackgroundColor(Color::blue());
  for (CameraClearFlags flags : {CameraClearFlags::Depth, CameraClearFlags::Nothing}) {
    cam->SetClearFlags(flags);
    cam->Render();
  }
  EXPECT_EQ(rt->pixels().Get(1, 1), Color32(0, 255, 0, 255));
  // No sky material is set, so this clear uses the background colour.
  cam->SetClearFlags(CameraClearFlags::Skybox);
  cam->Render();
  EXPECT_EQ(rt->pixels().Get(1, 1), Color32(0, 0, 255, 255));
}

// A camera draws a red quad over the left half of a render texture; a second camera shows that
// texture on a quad filling the screen, and the end-of-frame capture holds it.
TEST_F(RenderTextureTest, ASecondCameraShowsWhatTheFirstDrewIntoIt) {
  PLIMORA_REQUIRE_GRAPHICS();
  Screen::SetResolution(24, 24);
  auto rt = std::make_shared<RenderTexture>(16, 16, 24);
  // The masks keep each camera to its own quad: bit 3 matches layer 3, and bit 4 matches layer 4.
  TestCamera(rt, Color::blue(), 1 << 3);
  Camera* screen = TestCamera(nullptr, Color::black(), 1 << 4);
  screen->SetDepth(-5);  // render textures render first all the same

  auto red = std::make_shared<Material>(Shader::Find("Unlit/Color"));
  red->SetColor(Color::red());
  GameObject* left = CreatePrimitive(PrimitiveType::Quad);
  left->SetLayer(3);
  left->transform()->SetPosition({-0.5f, 0, 0});
  // A unit quad scaled to 1x2 around x = -0.5 spans x -1 to 0 and y -1 to 1, the left half of the
  // 2x2 area the board covers.
  left->transform()->SetLocalScale({1, 2, 1});
  left->GetComponent<MeshRenderer>()->SetSharedMaterial(red);
  auto shown = std::make_shared<Material>(Shader::Find("Unlit/Texture"));
  shown->SetMainTexture(rt);
  GameObject* board = CreatePrimitive(PrimitiveType::Quad);
  board->SetLayer(4);
  board->transform()->SetLocalScale({2, 2, 1});
  board->GetComponent<MeshRenderer>()->SetSharedMaterial(shown);

  auto* shooter = GameObject::Create("Shooter")->AddComponent<EndOfFrameShot>();
  engine.Frames(1);
  ASSERT_TRUE(shooter->shot);
  // Half of 24 columns is 12, so columns 0 to 11 are red.
  ExpectedImage(24, 24, Color32(0, 0, 255, 255)).Box(0, 0, 12, 24, Color32(255, 0, 0, 255)).Compare(*shooter->shot, 3);
}

TEST_F(RenderTextureTest, ActiveTargetReadsAsNullOnceTheTextureIsGone) {
  auto rt = std::make_shared<RenderTexture>(4, 4, 16, RenderTextureFormat::ARGB32);
  RenderTexture::SetActive(rt.get());
  EXPECT_EQ(RenderTexture::active(), rt.get());
  // Drops the only owner while the texture is still the active target.
  rt.reset();
  EXPECT_EQ(RenderTexture::active(), nullptr);
}

TEST_F(RenderTextureTest, TemporaryTargetsAreReusedAndDroppedWhenLeftFree) {
  auto a = RenderTexture::GetTemporary(64, 64, 24);
  auto b = RenderTexture::GetTemporary(64, 64, 24);
  // The first target is still in use, so an equal request has to make another.
  EXPECT_NE(a, b);
  RenderTexture* first = a.get();
  RenderTexture::ReleaseTemporary(first);
  EXPECT_EQ(RenderTexture::GetTemporary(64, 64, 24).get(), first);
  EXPECT_NE(RenderTexture::GetTemporary(64, 64, 0).get(), first);

  std::weak_ptr<RenderTexture> watch = b;
  RenderTexture::ReleaseTemporary(b.get());
  // Now only the pool holds this target, so the weak pointer expires when the pool drops it.
  b.reset();
  // 5 frames are within the 15 a free target is kept; the 20 that follow bring it to about 25.
  engine.Frames(5);
  EXPECT_FALSE(watch.expired());
  engine.Frames(20);
  EXPECT_TRUE(watch.expired());

  LogCapture log;
  // Built directly, so no pool entry has its address.
  RenderTexture stray(8, 8, 0);
  RenderTexture::ReleaseTemporary(&stray);
  EXPECT_TRUE(log.Contains(LogType::Error, "was not taken from the pool"));
}

}  // namespace
}  // namespace Engine
