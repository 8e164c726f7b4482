/*
 * Checks how Create turns a relative pivot into pixels and world bounds, and that a bad rectangle,
 * texture or scale gives null and an error.
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

TEST(SpriteTest, PivotIsKeptInPixelsAndBoundsSitAroundIt) {
  TestEngine engine;
  auto atlas = std::make_shared<Texture2D>(256, 128);
  atlas->SetName("Atlas");
  auto icon = Sprite::Create(atlas, Rect(64, 0, 100, 50), Vector2(0.25f, 0), 50);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->texture(), atlas);
  EXPECT_EQ(icon->name(), "Atlas");
  // 0.25 of the width 100 is 25; the rectangle's own x of 64 plays no part.
  EXPECT_EQ(icon->pivot(), Vector2(25, 0));
  EXPECT_EQ(icon->bounds().size(), Vector3(2, 1, 0));
  EXPECT_EQ(icon->bounds().center, Vector3(0.5f, 0.5f, 0));

  LogCapture log;
  // 200 + 100 = 300 passes the atlas's width of 256.
  EXPECT_EQ(Sprite::Create(atlas, Rect(200, 0, 100, 50), Vector2(0.5f, 0.5f)), nullptr);
  EXPECT_EQ(Sprite::Create(nullptr, Rect(0, 0, 1, 1), Vector2()), nullptr);
  EXPECT_EQ(Sprite::Create(atlas, Rect(0, 0, 1, 1), Vector2(), 0), nullptr);
  EXPECT_EQ(log.Count(LogType::Error), 3);
}

}  // namespace
}  // namespace Engine
