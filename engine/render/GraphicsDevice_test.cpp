/*
 * Checks that the device starts headless, and that refusing it stops camera drawing until the
 * refusal is lifted. The second test sets up a red quad on a blue background, renders while the
 * device is refused, then renders with it back, reading the target's pixels each time.
 */
#include "engine/render/GraphicsDevice.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace Engine {
namespace {

TEST(GraphicsDeviceTest, StartsHeadlessAndNamesItsRenderer) {
  PLIMORA_REQUIRE_GRAPHICS();
  EXPECT_TRUE(GraphicsDevice::failureReason().empty());
  EXPECT_FALSE(GraphicsDevice::rendererName().empty());
}

// Without a device the engine says so once, with the reason, and cameras only clear; with the
// device back they draw again.
TEST(GraphicsDeviceTest, WithoutADeviceCamerasOnlyClear) {
  TestEngine engine;
  PLIMORA_REQUIRE_GRAPHICS();
  auto target = std::make_shared<RenderTexture>(8, 8, 24);
  // 1 << 9 is the mask bit of layer 9, the layer the quad is moved to below.
  Camera* camera = TestCamera(target, Color::blue(), 1 << 9);
  GameObject* quad = CreatePrimitive(PrimitiveType::Quad);
  quad->SetLayer(9);
  auto material = std::make_shared<Material>(Shader::Find("Unlit/Color"));
  material->SetColor(Color::red());
  quad->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
  const auto shot = [&target] { return ReadBack(*target); };
  const Color32 blue(0, 0, 255, 255), red(255, 0, 0, 255);

  LogCapture log;
  GraphicsDevice::TEST_Refuse("no display in this test");
  camera->Render();
  // The second render meets the same refusal, so the count of one below shows that the warning
  // isn't repeated.
  camera->Render();
  EXPECT_EQ(log.Count(LogType::Warning), 1);
  EXPECT_TRUE(log.Contains(LogType::Warning, "no display in this test"));
  EXPECT_EQ(GraphicsDevice::failureReason(), "no display in this test");
  ExpectedImage(8, 8, blue).Compare(shot(), 0);

  GraphicsDevice::TEST_Refuse("");
  camera->Render();
  ExpectedImage(8, 8, blue).Box(2, 2, 6, 6, red).Compare(shot(), 3);
  // Coming back adds no warning to the one already counted.
  EXPECT_EQ(log.Count(LogType::Warning), 1);
}

}  // namespace
}  // namespace Engine
