/*
 * Drives one slider by its setters and then by simulated pointer input, checking value,
 * notifications and fill anchors together.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITestScene.h"

namespace Engine {
namespace {

TEST(Slider, ValueFromCodeAndFromThePointer) {
  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(1000, 800);
  RectTransform* rt = UITestScene::MakeRect("Volume", canvas->transform(), {200, 40});  // x 400..600
  rt->gameObject()->AddComponent<Image>();
  RectTransform* fill = UITestScene::MakeRect("Fill", rt, {0, 0}, {}, {0, 0}, {1, 1});
  auto* slider = rt->gameObject()->AddComponent<Slider>();
  slider->SetFillRect(fill);
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

  // 3.4 rounds to 3 and notifies; 3.2 rounds to 3 again and stays silent; 12 clamps to 10; the
  // last 5 changes the value without an event.
  slider->SetValue(3.4f);
  slider->SetValue(3.2f);
  slider->SetValue(12);
  slider->SetValueWithoutNotify(5);
  EXPECT_EQ(seen, (std::vector<float>{3, 10}));
  EXPECT_EQ(slider->normalizedValue(), 0.5f);
  EXPECT_EQ(fill->anchorMax(), Vector2(0.5f, 1));

  seen.clear();
  UIDriver::TapAt({460, 400});  // 30% along
  // The press at 460 gives 3 again, so no event; 525 is 62.5% along, 6.25, rounded to 6; 590 gives
  // 9.5, rounded to 10.
  UIDriver::Drag({460, 400}, {590, 400}, 2);
  EXPECT_EQ(slider->value(), 10);
  EXPECT_EQ(seen, (std::vector<float>{3, 6, 10})) << "a press sets it, a drag follows without a threshold";
}

}  // namespace
}  // namespace Engine
