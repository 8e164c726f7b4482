/*
 * Drives the overlay's minimap toggle from both sides: a click must open the minimap, and changes
 * made through the panel, the controller or the player's store state must show on the toggle. A
 * frame is run before most of the toggle's checks so that it can catch up.
 */
#include "plimora/ui/MinimapToggleHandler.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/avatar/Player.h"
#include "plimora/ui/MinimapTesting.h"

namespace Plimora::UI {
namespace {

class MinimapToggleHandlerTest : public Testing::MinimapTest {};

TEST_F(MinimapToggleHandlerTest, TheOverlayToggleShowsHidesAndFollowsTheMinimap) {
  Engine::Toggle* toggle = client->MinimapToggle();
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(toggle->gameObject()));
  EXPECT_TRUE(controller->IsShow());
  EXPECT_TRUE(toggle->isOn());
  panel->OnCloseButtonClicked();
  engine.Frames(1);
  EXPECT_FALSE(toggle->isOn()) << "follows the minimap";

  ASSERT_TRUE(controller->Show());
  int changes = 0;
  // Counting starts here, so the click above is not in the count.
  toggle->onValueChanged.AddListener([&](bool) { ++changes; });
  client->Player()->OnEnterStore();
  engine.Frames(1);
  EXPECT_FALSE(controller->IsShow());
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(toggle->enabled());
  EXPECT_EQ(changes, 0) << "switched off without raising a change";

  client->Player()->OnExitStore();
  engine.Frames(1);
  EXPECT_TRUE(toggle->enabled());
  ASSERT_TRUE(controller->Show());
  engine.Frames(1);
  EXPECT_TRUE(toggle->isOn());
  // No frame follows, so the minimap must be hidden within this call.
  toggle->GetComponent<MinimapToggleHandler>()->SetEnabled(false);
  EXPECT_FALSE(controller->IsShow()) << "disabling switches the toggle off first";
}

}  // namespace
}  // namespace Plimora::UI
