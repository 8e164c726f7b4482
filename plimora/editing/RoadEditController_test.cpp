/*
 * Plays a finger on the road arrows against a stepped clock and judges the controller by the
 * pieces the editor reports as created. Typically a test selects a road piece, presses with Down,
 * may drag with MoveFinger and lets go with Up, while engine.Frames runs the updates in between.
 * The times gathered in made give both the count and the rhythm. Expected places are in world
 * units, where one step to the screen's right is 3 units toward negative x.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/PointerEventData.h"
#include "plimora/editing/TownDecorateTesting.h"

namespace Plimora::Testing {
namespace {

using Codes = TownItemCategoryCodes;
using Engine::Vector2;
using Engine::Vector3;

class RoadEditControllerTest : public TownDecorateTest {
 protected:
  static constexpr Vector2 kFinger{900, 500};

  void SetUp() override {
    TownDecorateTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(StartSession());
    ChooseTab(Codes::Road);
    // Closing the guide also stores this user's key, so coming back to the road tab later in a
    // test doesn't open it again.
    Tooltip()->OnCloseOrConfirmButtonClicked();
    editor->OnCreatedEvent.Add([this] { made.push_back(Engine::Time::time()); });
  }

  // A road piece at `at`, selected, with the controller on it.
  EditableObject* Select(Vector3 at, const char* path = kTownRoad) {
    EditableObject* piece = Piece(path, Codes::Road, at);
    piece->CompleteFirstMove();
    editor->UpdateTargetProp(piece);
    engine.Frames(2);
    // Cleared after the two settling frames, so a test counts from zero whatever placing the piece
    // recorded.
    made.clear();
    return piece;
  }
  // Index 0 is Up, 1 Down, 2 Right and 3 Left, as in categoryOrders.
  UI::PressBtn* Arrow(int i) const { return Controls()->pressBtnList[static_cast<std::size_t>(i)].get(); }
  void Down(int i) {
    Engine::InputDriver::MoveMouse(kFinger);
    engine.Frames(1);
    Engine::PointerEventData data;
    data.position = kFinger;
    Arrow(i)->OnPointerDown(data);
  }
  void Up(int i) {
    Engine::PointerEventData data;
    Arrow(i)->OnPointerUp(data);
  }
  void MoveFinger(Vector2 by) {
    // Measured from kFinger, not from the last position: {-150, 0} puts the finger at x = 750
    // however often it moved before.
    Engine::InputDriver::MoveMouse({kFinger.x + by.x, kFinger.y + by.y});
    engine.Frames(1);
  }
  bool ArrowsUsable() const {
    for (const auto& button : Controls()->ButtonList())
      if (!button->interactable()) return false;
    return true;
  }
  static void ExpectAt(const EditableObject* o, Vector3 at) {
    const Vector3 p = o->transform()->position();
    EXPECT_NEAR(p.x, at.x, 1e-4f);
    EXPECT_NEAR(p.z, at.z, 1e-4f);
  }

  std::vector<double> made;  // test-clock times of the pieces made
};

TEST_F(RoadEditControllerTest, ATapOnAnArrowAddsOnePieceOnItsSide) {
  struct Case {
    int button;
    Vector3 offset;  // from the selected piece: joint on joint up and down, edge to edge with the gap sideways
  } cases[] = {{0, {0, 0, -2}}, {1, {0, 0, 2}}, {2, {-3, 0, 0}}, {3, {3, 0, 0}}};
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    x += 20;
    EditableObject* piece = Select({x, 0, 0});
    ASSERT_TRUE(Arrow(c.button)->gameObject()->activeSelf());
    ASSERT_TRUE(Controls()->CanConfirm());
    Down(c.button);
    Up(c.button);
    // The release adds its piece through a task, so the new target may take some frames; the five
    // frames after it would reveal a second piece.
    ASSERT_TRUE(engine.FramesUntil([&] { return editor->TargetObject() != piece; }, 10));
    engine.Frames(5);
    EXPECT_EQ(made.size(), 1u);
    ExpectAt(editor->TargetObject(), Vector3(x, 0, 0) + c.offset);
    EXPECT_TRUE(ArrowsUsable());
    editor->ClearTargetProp();
  }
}

TEST_F(RoadEditControllerTest, HeldPastTheDragDistanceItAddsAPieceAboutEveryHalfSecond) {
  Select({0, 0, 0});
  Down(2);  // Right
  MoveFinger({151, 0});
  EXPECT_EQ(made.size(), 1u) << "the first at once";
  // At 0.02 s a frame, gaps of up to 0.6 s still leave room for two more pieces by 1.2 s, hence at
  // least three in all.
  engine.Frames(80);  // 1.6 s
  ASSERT_GE(made.size(), 3u);
  for (std::size_t i = 1; i < made.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(made[i] - made[i - 1], 0.5);
    EXPECT_LE(made[i] - made[i - 1], 0.6);
  }
  // Each new piece is the start for the next, so the offsets add up: 4 pieces put the target at x
  // = -12.
  ExpectAt(editor->TargetObject(), {-3.0f * static_cast<float>(made.size()), 0, 0});
  // Let go while a repeat waits: nothing more.
  ASSERT_TRUE(Controls()->IsRepeating());
  const std::size_t count = made.size();
  Up(2);
  // 40 frames are 0.8 s, more than the longest gap accepted above, so a repeat still pending would
  // show.
  engine.Frames(40);
  EXPECT_EQ(made.size(), count);
  EXPECT_TRUE(ArrowsUsable());
}

TEST_F(RoadEditControllerTest, NoDragPastTheDistanceTheHeldArrowsWayAddsNothingWhileHeld) {
  struct Case {
    const char* name;
    int button;
    // The limit is strict: 150 pixels isn't enough, and 151 counts only in the held arrow's own
    // direction.
    Vector2 drag;
  } cases[] = {{"150 pixels right", 2, {150, 0}}, {"151 pixels left on Right", 2, {-151, 0}},
               {"151 pixels down on Up", 0, {0, -151}}, {"151 pixels up on Down", 1, {0, 151}},
               {"150 pixels left", 3, {-150, 0}}};
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    x += 20;
    Select({x, 0, 0});
    Down(c.button);
    MoveFinger(c.drag);
    engine.Frames(40);
    EXPECT_TRUE(made.empty());
    EXPECT_FALSE(Controls()->IsRepeating());
    Up(c.button);  // a release without a repeat is a tap
    ASSERT_TRUE(engine.FramesUntil([&] { return made.size() == 1; }, 10));
    editor->ClearTargetProp();
  }
}

TEST_F(RoadEditControllerTest, WhileTheSelectionCannotStayTheArrowsDoNothing) {
  Select({0, 0, 0});
  Piece(kTownLamp, Codes::Prop, {0.5f, 0, 0.5f});  // overlapping it
  engine.Frames(2);
  ASSERT_TRUE(editor->IsOverlapped());
  EXPECT_FALSE(Controls()->CanConfirm());
  for (const auto& button : Controls()->ButtonList()) EXPECT_FALSE(button->interactable());
  made.clear();
  Down(2);
  // 200 pixels would be far enough to repeat, so the overlap is what has to stop it.
  MoveFinger({200, 0});
  engine.Frames(30);
  Up(2);
  engine.Frames(5);
  EXPECT_TRUE(made.empty());
}

TEST_F(RoadEditControllerTest, TheArrowsShowOnlyInTheRoadTabForAPieceWithJoints) {
  struct Case {
    const char* name;
    Codes tab;
    const char* piece;
    bool shown;
  } cases[] = {{"road tab, joints", Codes::Road, kTownRoad, true},
               {"road tab, no joints", Codes::Road, kTownRoadPlain, false},
               {"prop tab, joints", Codes::Prop, kTownRoad, false}};
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    x += 20;
    ChooseTab(c.tab);
    Select({x, 0, 0}, c.piece);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Arrow(i)->gameObject()->activeSelf(), c.shown) << i;
    editor->ClearTargetProp();
  }
}

}  // namespace
}  // namespace Plimora::Testing
