/*
 * Taps an object whose EventTrigger has callbacks for down, up and click, and reads from a string
 * which ran and in what order.
 */
#include "engine/ui/EventTrigger.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/TestEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITestScene.h"

namespace Engine {
namespace {

TEST(EventTriggerTest, ATapRunsTheEntriesOfEachPointerEventInOrderAndARemovedOneNoMore) {
  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(1000, 800);
  RectTransform* view = UITestScene::MakeRect("View", canvas->transform(), {300, 300});
  // The trigger draws nothing, so the image is what the tap hits.
  view->gameObject()->AddComponent<Image>();
  auto* trigger = view->gameObject()->AddComponent<EventTrigger>();
  std::string log;
  trigger->Add(EventTriggerType::PointerDown, [&](PointerEventData&) { log += "down;"; });
  // The handle is kept because it is the only way to name this entry for removal.
  const EventHandle up = trigger->Add(EventTriggerType::PointerUp, [&](PointerEventData&) { log += "up;"; });
  trigger->Add(EventTriggerType::PointerClick, [&](PointerEventData&) { log += "click;"; });
  ASSERT_TRUE(UIDriver::Click("Canvas/View"));
  EXPECT_EQ(log, "down;up;click;");

  trigger->Remove(up);
  // Only the entry with that handle goes; the other two still run on the next tap.
  EXPECT_EQ(trigger->EntryCount(), 2);
  log.clear();
  ASSERT_TRUE(UIDriver::Click("Canvas/View"));
  EXPECT_EQ(log, "down;click;");
}

}  // namespace
}  // namespace Engine
