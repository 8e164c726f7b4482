/*
 * Checks that a screenshot taken at the end of a frame shows what that frame's cameras drew, while
 * one taken earlier does not. A behaviour captures twice from one coroutine, and the test compares
 * single pixels of both textures after one frame.
 */
#include "engine/render/ScreenCapture.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

class Shooter : public Behaviour {
 public:
  std::shared_ptr<Texture2D> early;
  std::shared_ptr<Texture2D> late;

  void Start() override { StartCoroutine(Shoot()); }

  Routine Shoot() {
    // The coroutine runs up to its first co_await, before the cameras render, so this captures the
    // untouched screen.
    early = ScreenCapture::CaptureScreenshotAsTexture();
    co_await WaitForEndOfFrame();
    late = ScreenCapture::CaptureScreenshotAsTexture();
  }
};

TEST(ScreenCaptureTest, EndOfFrameCaptureHoldsWhatTheCamerasRendered) {
  TestEngine engine;
  Screen::SetResolution(6, 4);
  auto* cam = GameObject::Create("Main")->AddComponent<Camera>();
  cam->SetClearFlags(CameraClearFlags::SolidColor);
  cam->SetBackgroundColor(Color(1, 0.5f, 0, 1));
  auto* overlay = GameObject::Create("Map")->AddComponent<Camera>();
  overlay->SetClearFlags(CameraClearFlags::SolidColor);
  overlay->SetBackgroundColor(Color::black());
  // Half of 6 x 4 is 3 x 2 pixels, covering x 0 to 2 and y 0 to 1. Pixels (2, 1) and (3, 1) below
  // therefore lie on either side of its edge.
  overlay->SetRect({0, 0, 0.5f, 0.5f});
  // The higher depth draws this camera after the main one, so its black is not painted over.
  overlay->SetDepth(2);
  auto* shooter = GameObject::Create("Shooter")->AddComponent<Shooter>();

  engine.Frames(1);
  ASSERT_TRUE(shooter->early && shooter->late);
  // Before the frame's rendering the screen still holds nothing.
  EXPECT_EQ(Color32(shooter->early->GetPixel(5, 3)), Color32(0, 0, 0, 0));
  const Texture2D& shot = *shooter->late;
  EXPECT_EQ(shot.width(), 6);
  EXPECT_EQ(shot.height(), 4);
  EXPECT_EQ(shot.format(), TextureFormat::RGBA32);
  EXPECT_EQ(shot.mipmapCount(), 1);
  // Green 0.5 is 127.5 of 255 and is stored as 128.
  EXPECT_EQ(Color32(shot.GetPixel(5, 3)), Color32(255, 128, 0, 255));
  EXPECT_EQ(Color32(shot.GetPixel(3, 1)), Color32(255, 128, 0, 255));
  EXPECT_EQ(Color32(shot.GetPixel(2, 1)), Color32(0, 0, 0, 255));
  EXPECT_EQ(Color32(shot.GetPixel(0, 0)), Color32(0, 0, 0, 255));
}

}  // namespace
}  // namespace Engine
