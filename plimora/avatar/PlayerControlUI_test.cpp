/*
 * Drives the controls through simulated touches and stored preferences and checks the joystick's
 * output, its handle and the controls' rectangles. The touch tests place a finger relative to the
 * joystick's centre, step the engine so that the input is processed, then check what the joystick
 * reports. The layout test stores a type, calls Refresh and compares positions and sizes.
 */
#include "plimora/avatar/PlayerControlUI.h"

#include <gtest/gtest.h>

#include "plimora/avatar/ControllerManager.h"
#include "plimora/avatar/PlayerRigTesting.h"

namespace Plimora {
namespace {

using Engine::Vector2;

// Adds shorthands for the rig's controls. kRange comes to (250 - 116) / 2 = 67 pixels, so a finger
// 33.5 pixels off the centre should give 0.5. The touch tests therefore need the rig to start with
// the first layout.
class PlayerControlUITest : public Testing::PlayerRigTest {
 protected:
  PlayerControlUI* Controls() const { return client->PlayerControlUI(); }
  JoystickController* Joystick() const { return client->Joystick(); }
  Vector2 Output() const { return {Joystick()->GetHorizontalValue(), Joystick()->GetVerticalValue()}; }
  Vector2 Centre() const {
    const Engine::Vector3 at = Joystick()->transform()->position();
    return {at.x, at.y};
  }
  // Half the room the handle has on each side, in pixels (the first layout at scale 1).
  static constexpr float kRange = (250 - 116) * 0.5f;
  static Engine::RectTransform* Rect(Engine::Component* c) { return Engine::RectTransform::Of(c->transform()); }
};

// The drag to (300, 300) is about 424 pixels long, far beyond 67, so the output keeps its
// direction but is cut to length 1, which is 0.7071 on each axis.
TEST_F(PlayerControlUITest, TheJoystickOutputsTheFingerOffsetUpToTheRimWithNoDeadZone) {
  const struct {
    const char* name;
    Vector2 press, drag;  // offsets from the centre, in pixels
    Vector2 output;
  } cases[] = {{"tap at half", {kRange / 2, 0}, {kRange / 2, 0}, {0.5f, 0}},
               {"one pixel", {0, 1}, {0, 1}, {0, 1 / kRange}},
               {"past the rim", {10, 10}, {300, 300}, {0.70710678f, 0.70710678f}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::InputDriver::BeginTouch(0, Centre() + c.press);
    engine.Frames(1);
    EXPECT_TRUE(Joystick()->IsPressing()) << "a tap gives input before any drag";
    // Checked before any MoveTouch: the press at (10, 10) must already give 10 / 67, about 0.149,
    // on each axis.
    EXPECT_NEAR(Output().x, c.press.x / kRange, 1e-4);
    EXPECT_NEAR(Output().y, c.press.y / kRange, 1e-4);
    Engine::InputDriver::MoveTouch(0, Centre() + c.drag);
    engine.Frames(1);
    EXPECT_NEAR(Output().x, c.output.x, 1e-4);
    EXPECT_NEAR(Output().y, c.output.y, 1e-4);
    EXPECT_LE(Output().magnitude(), 1.0f + 1e-5f);
    // In the rim case the handle must stop 0.7071 * 67, about 47.4 pixels, from the centre on each
    // axis.
    const Engine::Vector3 handle = Joystick()->Handle()->position();
    EXPECT_NEAR(handle.x, Centre().x + c.output.x * kRange, 1e-2) << "the handle follows the finger to the rim";
    EXPECT_NEAR(handle.y, Centre().y + c.output.y * kRange, 1e-2);
    Engine::InputDriver::EndTouch(0);
    engine.Frames(2);
    EXPECT_EQ(Output(), Vector2::zero());
    EXPECT_FALSE(Joystick()->IsPressing());
  }
}

TEST_F(PlayerControlUITest, SwitchingTheHandleOffStopsTheInputOfAFingerHeldStill) {
  Engine::InputDriver::BeginTouch(0, Centre() + Vector2(kRange / 2, 0));
  engine.Frames(2);
  ASSERT_NEAR(Output().x, 0.5f, 1e-4);
  Controls()->OnStopDragging();  // a popup opens under the finger
  // No frame runs between the call and this check, so OnStopDragging itself must zero the output
  // while the finger is still down.
  EXPECT_EQ(Output(), Vector2::zero());
  EXPECT_FALSE(Joystick()->IsHandleActivated());
  const Engine::Vector3 before = player->transform()->position();
  engine.Frames(5);
  EXPECT_NEAR((player->transform()->position() - before).magnitude(), 0, 1e-4) << "the player stands";

  Engine::InputDriver::MoveTouch(0, Centre() + Vector2(kRange, 0));
  engine.Frames(1);
  EXPECT_EQ(Output(), Vector2::zero()) << "a switched-off handle yields nothing";
  EXPECT_FALSE(Joystick()->IsPressing());
  Engine::InputDriver::EndTouch(0);
  engine.Frames(1);
  Controls()->OnActivateHandle();
  EXPECT_TRUE(Joystick()->IsHandleActivated());
}

// Stored values outside 0 to 3, here -1 and 7, must fall back to the first layout. The emote
// button is checked too, because Refresh also passes on to the ControllerEventManager.
TEST_F(PlayerControlUITest, TheStoredLayoutPlacesAndSizesTheControls) {
  struct Layout {
    Vector2 joystick, joystickSize, handleSize, jump, jumpSize, emote;
  };
  const Layout type1{{283, 170}, {250, 250}, {116, 116}, {-198, 48}, {200, 200}, {-298, 278}};
  const struct {
    int stored;
    Layout layout;
  } cases[] = {{0, type1},
               {1, {{280, 239}, {300, 300}, {136, 136}, {-173, 132}, {250, 250}, {-298, 412}}},
               {2, {{324, 284}, {340, 340}, {158, 158}, {-162, 132}, {272, 272}, {-298, 434}}},
               {3, {{-283, 170}, {250, 250}, {116, 116}, {198, 48}, {200, 200}, {-175, 207}}},
               {-1, type1},  // what a bare confirm once stored
               {7, type1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Engine::PlayerPrefs::SetInt(ControllerManager::kControllerTypeKey, c.stored);
    Controls()->Refresh();
    EXPECT_EQ(Rect(Joystick())->anchoredPosition(), c.layout.joystick);
    EXPECT_EQ(Rect(Joystick())->sizeDelta(), c.layout.joystickSize);
    EXPECT_EQ(Joystick()->Handle()->sizeDelta(), c.layout.handleSize);
    EXPECT_EQ(Rect(Controls()->_jumpButton.get())->anchoredPosition(), c.layout.jump);
    EXPECT_EQ(Rect(Controls()->_jumpButton.get())->sizeDelta(), c.layout.jumpSize);
    EXPECT_EQ(Rect(client->EmotionButton())->anchoredPosition(), c.layout.emote);
  }
}

}  // namespace
}  // namespace Plimora
