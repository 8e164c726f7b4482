// What the drawing tests share. ExpectedImage: a small picture a test expects a camera to draw,
// made of a background and boxes (later boxes over earlier ones), compared with a read-back
// texture pixel by pixel within a tolerance per channel. Pixels whose centre lies near a box's
// edge are not compared, as where rasterization puts an edge's half-covered pixels is the
// driver's choice. Also a test camera and the read-back of a render texture. Tests only.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture2D.h"

namespace Engine {

class ExpectedImage {
 public:
  ExpectedImage(int width, int height, Color32 background) : width_(width), height_(height), background_(background) {}

  // In pixels from the lower left corner; the box covers [x0, x1) x [y0, y1).
  ExpectedImage& Box(float x0, float y0, float x1, float y1, Color32 color) {
    boxes_.push_back({x0, y0, x1, y1, color});
    return *this;
  }

  // Fails the test with the first few differing pixels.
  void Compare(const Texture2D& actual, int tolerance, float margin = 1.0f) const {
    ASSERT_EQ(actual.width(), width_);
    ASSERT_EQ(actual.height(), height_);
    int wrong = 0;
    std::string first;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        Color32 want = background_;
        bool edge = false;
        for (const Area& b : boxes_) {
          const float cx = x + 0.5f, cy = y + 0.5f;
          if (cx > b.x0 - margin && cx < b.x1 + margin && cy > b.y0 - margin && cy < b.y1 + margin &&
              !(cx > b.x0 + margin && cx < b.x1 - margin && cy > b.y0 + margin && cy < b.y1 - margin))
            edge = true;
          if (cx > b.x0 && cx < b.x1 && cy > b.y0 && cy < b.y1) want = b.color;
        }
        if (edge) continue;
        const Color32 got(actual.GetPixel(x, y));
        if (Near(got, want, tolerance)) continue;
        if (++wrong <= 4)
          first += " (" + std::to_string(x) + "," + std::to_string(y) + ") is " + Text(got) + " not " + Text(want);
      }
    }
    EXPECT_EQ(wrong, 0) << "pixels differ:" << first;
  }

 private:
  struct Area {
    float x0, y0, x1, y1;
    Color32 color;
  };
  static bool Near(Color32 a, Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
  }
  static std::string Text(Color32 c) {
    return std::to_string(c.r) + "/" + std::to_string(c.g) + "/" + std::to_string(c.b) + "/" + std::to_string(c.a);
  }

  int width_, height_;
  Color32 background_;
  std::vector<Area> boxes_;
};

// An orthographic camera five units before the origin, looking down +z at -1..1 in y (and x on a
// square target), clearing the target to the background, seeing only the layers of the mask (a
// test's own layers keep it away from what other tests left).
inline Camera* TestCamera(std::shared_ptr<RenderTexture> target, Color background, int mask) {
  auto* camera = GameObject::Create("Test Camera")->AddComponent<Camera>();
  camera->transform()->SetPosition({0, 0, -5});
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(1);
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(background);
  camera->SetCullingMask(mask);
  camera->SetTargetTexture(std::move(target));
  return camera;
}

// The target's pixels through ReadPixels, as the app reads them.
inline Texture2D ReadBack(RenderTexture& target) {
  RenderTexture* previous = RenderTexture::active();
  RenderTexture::SetActive(&target);
  Texture2D shot(target.width(), target.height(), TextureFormat::RGBA32, false);
  shot.ReadPixels(Rect(0, 0, static_cast<float>(target.width()), static_cast<float>(target.height())), 0, 0);
  RenderTexture::SetActive(previous);
  return shot;
}

// Tests that need drawn pixels fail, with the reason, where the device cannot start.
#define PLIMORA_REQUIRE_GRAPHICS() \
  ASSERT_TRUE(::Engine::GraphicsDevice::Start()) << "no graphics device: " << ::Engine::GraphicsDevice::failureReason()

}  // namespace Engine
