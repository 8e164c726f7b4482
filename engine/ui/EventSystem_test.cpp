/*
 * Checks which object a simulated touch or mouse reaches, and in what order the events arrive.
 * Elements carry a recorder that appends entries such as "Top.Click" to one shared list, which the
 * tests compare or search for the click's receiver. Most cases tap the screen centre, where all
 * the fixture's elements overlap, and change one property at a time to see the hit move.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRecorderTesting.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITestScene.h"

namespace Engine {
namespace {

using UITestScene::MakeCanvas;
using UITestScene::MakeRect;

// A reference to the recorder's own list, which outlives a single test; hence the clearing in
// SetUp.
std::vector<std::string>& events = PointerRecorder::Events();
using Recorder = PointerRecorder;

// Two overlapping canvases, High (order 1) over Low (order 0). At the centre the stack from the
// top is Top, Low2, Low1, Back; Low2 is shifted 50 to the right but still covers the centre.
class EventSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { events.clear(); }

  // The image makes the object hittable and the recorder logs what it receives; the object's name
  // becomes the prefix of its entries.
  static RectTransform* Element(const char* name, Transform* parent, Vector2 size, Vector2 pos = {}) {
    RectTransform* rt = MakeRect(name, parent, size, pos);
    rt->gameObject()->AddComponent<Image>();
    rt->gameObject()->AddComponent<Recorder>();
    return rt;
  }
  // Who got the click of a tap at the centre of the screen.
  std::string TapCentre() {
    events.clear();
    UIDriver::TapAt({500, 400});
    // The suffix is 6 characters long, so "Top.Click" gives "Top". Without a click the result is
    // empty.
    for (const auto& e : events)
      if (e.size() > 6 && e.ends_with(".Click")) return e.substr(0, e.size() - 6);
    return "";
  }

  TestEngine engine;
  Canvas* low = MakeCanvas(1000, 800, "Low", 0);
  Canvas* high = MakeCanvas(1000, 800, "High", 1);
  RectTransform* back = Element("Back", low->transform(), {1000, 800});
  RectTransform* low1 = Element("Low1", low->transform(), {200, 200});
  RectTransform* low2 = Element("Low2", low->transform(), {200, 200}, {50, 0});
  RectTransform* top = Element("Top", high->transform(), {100, 100});
};

TEST_F(EventSystemTest, TopmostByCanvasOrderThenSiblingOrder) {
  EXPECT_EQ(TapCentre(), "Top");
  high->SetSortingOrder(-1);
  EXPECT_EQ(TapCentre(), "Low2") << "the later sibling draws on top";
  // The children of Low are now Back, Low2, Low1, so Low1 draws last.
  low2->SetSiblingIndex(1);  // below Low1, still above Back
  EXPECT_EQ(TapCentre(), "Low1");
  low1->gameObject()->GetComponent<Image>()->SetRaycastTarget(false);
  EXPECT_EQ(TapCentre(), "Low2");
  low2->gameObject()->SetActive(false);
  low1->gameObject()->SetActive(false);
  EXPECT_EQ(TapCentre(), "Back");
  EXPECT_EQ(TapCentre(), "Back");
}

TEST_F(EventSystemTest, NestedCanvasDrawsWithItsParentUnlessItOverridesTheSorting) {
  RectTransform* popup = Element("Popup", low->transform(), {50, 50});
  auto* nested = popup->gameObject()->AddComponent<Canvas>();
  EXPECT_EQ(TapCentre(), "Top") << "inside Low, order 0";
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(10);
  EXPECT_EQ(TapCentre(), "Popup");
  // Puts Top below Low, so that once the popup is hidden the tap lands on Low2.
  high->SetSortingOrder(-1);
  nested->SetEnabled(false);
  EXPECT_EQ(TapCentre(), "Low2") << "a switched-off canvas hides its tree";
}

TEST_F(EventSystemTest, CanvasGroupsLetThroughOrBlock) {
  auto* group = top->gameObject()->AddComponent<CanvasGroup>();
  // The group lets the tap fall through Top to the canvas below.
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(TapCentre(), "Low2");

  // A child group that ignores its parents takes touches again.
  RectTransform* inner = Element("Inner", top, {50, 50});
  auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
  innerGroup->SetIgnoreParentGroups(true);
  EXPECT_EQ(TapCentre(), "Inner");

  // Not interactable still blocks: the button below neither clicks nor lets the tap through.
  inner->gameObject()->SetActive(false);
  group->SetBlocksRaycasts(true);
  group->SetInteractable(false);
  auto* button = top->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // The recorder and the button sit on the same object: the recorder still logs the click while
  // the button ignores it.
  EXPECT_EQ(TapCentre(), "Top");
  EXPECT_EQ(clicks, 0);
  group->SetInteractable(true);
  TapCentre();
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestEnabledHandler) {
  RectTransform* label = MakeRect("Label", top, {80, 80});
  label->gameObject()->AddComponent<Image>();  // hit, but handles nothing
  EXPECT_EQ(TapCentre(), "Top");
  top->gameObject()->GetComponent<Recorder>()->SetEnabled(false);
  // With Top's recorder off, the search climbs past it to the canvas object itself.
  high->gameObject()->AddComponent<Recorder>();
  EXPECT_EQ(TapCentre(), "High");
}

TEST_F(EventSystemTest, MaskHidesWhatLiesOutsideIt) {
  RectTransform* view = MakeRect("View", high->transform(), {100, 100}, {-300, 0});
  view->gameObject()->AddComponent<RectMask2D>();
  // The view spans x 150 to 250; the offset of 300 puts the cell back at 450 to 550. View is a
  // later sibling than Top, so an unmasked cell would win the tap.
  Element("Cell", view, {100, 100}, {300, 0});  // scrolled out of the view, over the centre
  EXPECT_EQ(TapCentre(), "Top");
  top->gameObject()->SetActive(false);
  EXPECT_EQ(TapCentre(), "Low2");
}

TEST_F(EventSystemTest, PressUpClickOrDragSequences) {
  UIDriver::TapAt({500, 400});
  EXPECT_EQ(events, (std::vector<std::string>{"Top.Enter", "Top.Down", "Top.Up", "Top.Click", "Top.Exit"}));

  events.clear();
  UIDriver::Drag({500, 400}, {500, 406}, 2);  // under the 10 pixel threshold
  EXPECT_EQ(events.back(), "Top.Exit");
  EXPECT_EQ(events[events.size() - 2], "Top.Click");

  events.clear();
  // Two steps of 20 pixels: the first already passes the threshold, giving BeginDrag and a Drag,
  // the second another Drag. At x 540 the pointer is still on Top, which ends at 550.
  UIDriver::Drag({500, 400}, {540, 400}, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"Top.Enter", "Top.Down", "Top.BeginDrag", "Top.Drag", "Top.Drag",
                                              "Top.Up", "Top.Click", "Top.EndDrag", "Top.Exit"}))
      << "one object both drags and clicks: released on it, it clicks";
}

// The press belongs to the cell's button and the drag to its parent Top, the nearest drag handler.
// Top therefore logs no Down or Up, and the button gets no click once the drag begins.
TEST_F(EventSystemTest, DraggingAnotherObjectCancelsTheClick) {
  RectTransform* cell = MakeRect("Cell", top, {100, 100});
  cell->gameObject()->AddComponent<Image>();
  int clicks = 0;
  cell->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  UIDriver::Drag({500, 400}, {500, 430}, 3);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"Top.Enter", "Top.BeginDrag", "Top.Drag", "Top.Drag", "Top.Drag",
                                              "Top.EndDrag", "Top.Exit"}));
  UIDriver::TapAt({500, 400});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, MouseHoverAndWheel) {
  // Hovering needs no press: one frame with the mouse over Back is enough for its Enter.
  InputDriver::MoveMouse({20, 20});
  engine.Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"Back.Enter"}));
  events.clear();
  InputDriver::MoveMouse({500, 400});
  InputDriver::ScrollMouse({0, 3});
  engine.Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"Back.Exit", "Top.Enter", "Top.Scroll3"}));
}

TEST_F(EventSystemTest, PointerOverUiIsKnownDuringTheFrame) {
  // Leaves Low2 as the only target, covering x 450 to 650: the first touch is on it, the second
  // over nothing.
  top->gameObject()->SetActive(false);
  back->gameObject()->SetActive(false);
  low1->gameObject()->SetActive(false);
  EventSystem* es = EventSystem::current();
  InputDriver::BeginTouch(1, {550, 400});
  InputDriver::BeginTouch(2, {50, 50});
  engine.Frames(1);
  EXPECT_TRUE(es->IsPointerOverGameObject(1));
  EXPECT_FALSE(es->IsPointerOverGameObject(2));
  EXPECT_FALSE(es->IsPointerOverGameObject(-1)) << "no mouse";
  InputDriver::EndTouch(1);
  engine.Frames(1);
  EXPECT_FALSE(es->IsPointerOverGameObject(1));
}

TEST_F(EventSystemTest, PressSelectsAndPressElsewhereClears) {
  EventSystem* es = EventSystem::current();
  top->gameObject()->AddComponent<Button>();
  TapCentre();
  EXPECT_EQ(es->currentSelectedGameObject(), top->gameObject());
  // This corner hits Back, which has no button to take the selection.
  UIDriver::TapAt({20, 20});
  EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
  es->SetSelectedGameObject(top->gameObject());
  EXPECT_TRUE(top->gameObject()->GetComponent<Button>()->hasSelection());
  es->SetSelectedGameObject(nullptr);
  EXPECT_FALSE(top->gameObject()->GetComponent<Button>()->hasSelection());
}

}  // namespace
}  // namespace Engine
