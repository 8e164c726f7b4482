/*
 * Takes one button through three states, hidden, covered and free, and checks what UIDriver finds,
 * returns and warns about in each. The same path is clicked each time, so the difference comes
 * only from which objects are active.
 */
#include "engine/ui/UIDriver.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITestScene.h"

namespace Engine {
namespace {

TEST(UIDriver, FindsByPathAndTellsWhenATapMissesItsTarget) {
  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(1000, 800);
  RectTransform* panel = UITestScene::MakeRect("Panel", canvas->transform(), {400, 300});
  RectTransform* ok = UITestScene::MakeRect("OkButton", panel, {100, 50});
  ok->gameObject()->AddComponent<Image>();
  int clicks = 0;
  ok->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  panel->gameObject()->SetActive(false);

  EXPECT_EQ(UIDriver::Find("Canvas/Panel/OkButton"), ok->gameObject()) << "inactive objects are found";
  EXPECT_EQ(UIDriver::Find("Canvas/Nope"), nullptr);
  // Both rects are centred on the 1000 by 800 canvas, and an inactive object still has a rect to
  // measure.
  EXPECT_EQ(UIDriver::ScreenCenter(ok->gameObject()), Vector2(500, 400));

  LogCapture log;
  EXPECT_FALSE(UIDriver::Click("Canvas/Panel/OkButton"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "lands on nothing"));
  panel->gameObject()->SetActive(true);
  // Made after the panel and as large as the canvas, so it takes the tap in front of the button.
  RectTransform* cover = UITestScene::MakeRect("Cover", canvas->transform(), {1000, 800});
  cover->gameObject()->AddComponent<Image>();
  EXPECT_FALSE(UIDriver::Click("Canvas/Panel/OkButton"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "lands on 'Cover'"));
  cover->gameObject()->SetActive(false);
  EXPECT_TRUE(UIDriver::Click("Canvas/Panel/OkButton"));
  // Click taps even when it returns false, so a count of 1 shows that the two earlier taps did not
  // reach the button.
  EXPECT_EQ(clicks, 1);
  // Type returns before it taps when there is no input field.
  EXPECT_FALSE(UIDriver::Type("Canvas/Panel/OkButton", "x")) << "not a field";
}

}  // namespace
}  // namespace Engine
