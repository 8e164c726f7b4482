/*
 * Drives the button group inside a campus entered through a real door, and checks what a user
 * would notice: positions, visible buttons and the effect of a click. Each test enters the campus
 * through the fixture and takes the live group from there. Clicks are made by invoking onClick
 * directly, which lets a test press a hidden button and see that no action is left on it. Targets
 * such as desks and counters are created in the tests themselves.
 */
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"

#include <gtest/gtest.h>

#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "plimora/avatar/ControllerManager.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/campus/CafeMenuBtn.h"
#include "plimora/campus/FeedBackBtn.h"
#include "plimora/campus/ZurIduzDesk.h"
#include "plimora/campus/ZurIduzDeskBtns.h"
#include "plimora/campus/ZurIduzOutside.h"
#include "plimora/campus/ZurIduzTesting.h"
#include "plimora/core/Client.h"

namespace Plimora {
namespace {

class ZurIduzInteractionBtnGroupTest : public Testing::ZurIduzTest {
 protected:
  // Walks in through a door and returns the instance that the group's Awake registered. The area
  // check is an EXPECT because gtest's ASSERT macros need a function returning void; callers
  // therefore assert the pointer before using it.
  ZurIduzInteractionBtnGroup* EnterCampus() {
    PlaceDoor({0, 0, 5})->MoveToZurIduz();
    EXPECT_TRUE(InArea("PARK_OUTSIDE", "NQ_R&D_Outside"));
    return ZurIduzInteractionBtnGroup::Instance();
  }
  static Engine::Vector2 ExitAt(const ZurIduzInteractionBtnGroup& group) {
    return group.exitButton->GetComponent<Engine::RectTransform>()->anchoredPosition();
  }
};

// The campus canvas's row lays its exit button and padding out by the stored layout when it is made.
TEST_F(ZurIduzInteractionBtnGroupTest, TheExitButtonAndTheRowFollowTheControllerLayout) {
  const struct Case {
    int layout;
    Engine::Vector2 exit;
    int padding;
  } cases[] = {{0, {-170, 249}, 443}, {1, {-170, 383}, 443}, {2, {-170, 405}, 443}, {3, {-170, 450}, 166}};
  // Stored before entering, since Awake lays the group out once from the stored value. Layout 3
  // puts the exit button at y 450, not at the fallback's 249, so a layout that was ignored would
  // show.
  Engine::PlayerPrefs::SetInt(ControllerManager::kControllerTypeKey, 3);
  ZurIduzInteractionBtnGroup* group = EnterCampus();
  ASSERT_TRUE(group && group->exitButton && group->_interactionBtnRoot);
  EXPECT_EQ(ExitAt(*group), Engine::Vector2(-170, 450)) << "laid out as it is made";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    Engine::PlayerPrefs::SetInt(ControllerManager::kControllerTypeKey, c.layout);
    // Storing a new layout moves nothing by itself; the refresh reads it. Going from 3 to case 0
    // takes the padding from 166 to 443, and the last case takes it back to 166.
    group->RefreshButtonPosition();
    EXPECT_EQ(ExitAt(*group), c.exit);
    EXPECT_EQ(group->_interactionBtnRoot->padding().right, c.padding);
  }
}

TEST_F(ZurIduzInteractionBtnGroupTest, AButtonShownAgainKeepsOnlyTheLastAction) {
  ZurIduzInteractionBtnGroup* group = EnterCampus();
  ASSERT_TRUE(group && group->_sitBtn);
  std::string ran;
  ZurIduzInteractionBtnGroup::ShowBtn(group->_sitBtn.get(), [&] { ran += "first "; });
  // Shown a second time with no hide in between. If the first listener stayed, the click would
  // give "first second".
  ZurIduzInteractionBtnGroup::ShowBtn(group->_sitBtn.get(), [&] { ran += "second"; });
  group->_sitBtn->onClick.Invoke();
  EXPECT_EQ(ran, "second");
  ZurIduzInteractionBtnGroup::HideBtn(group->_sitBtn.get());
  EXPECT_FALSE(group->_sitBtn->gameObject()->activeSelf());
  group->_sitBtn->onClick.Invoke();
  EXPECT_EQ(ran, "second") << "a hidden button has no action";
}

// The cafe and feedback buttons open the panel of the counter that showed them last, over the
// hidden HUD; hidden, they open nothing.
TEST_F(ZurIduzInteractionBtnGroupTest, TheCounterButtonsOpenTheLastCountersPanel) {
  ZurIduzInteractionBtnGroup* group = EnterCampus();
  ASSERT_TRUE(group && group->_cafeBtn && group->_feedbackBtn);
  Engine::GameObject* joystick = Plimora::Client::Instance()->PlayerControlUI()->gameObject();
  const auto panel = [](const char* name) {
    // The panel starts inactive, so finding it active later proves that a click opened it.
    Engine::GameObject* made = Engine::GameObject::Create(name);
    made->SetActive(false);
    return made;
  };
  struct Case {
    const char* name;
    std::function<void(Engine::GameObject*)> show;
    Engine::Button* button;
    std::function<void()> hide;
  } cases[] = {
      {"cafe",
       [&](Engine::GameObject* menu) {
         // Each call makes its own counter, so showing two panels means two different counters
         // competing for one button.
         auto* board = Engine::GameObject::Create("CafeBoard")->AddComponent<CafeMenuBtn>();
         board->cafeteriaCanvas = menu;
         group->ShowCafeBtn(board);
       },
       group->_cafeBtn.get(), [&] { group->HideCafeBtn(); }},
      {"feedback",
       [&](Engine::GameObject* form) {
         auto* point = Engine::GameObject::Create("FeedbackPoint")->AddComponent<FeedBackBtn>();
         point->feedBackCanvas = form;
         group->ShowFeedBackBtn(point);
       },
       group->_feedbackBtn.get(), [&] { group->HideFeedBackBtn(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::GameObject* first = panel("First");
    Engine::GameObject* second = panel("Second");
    c.show(first);
    // The second counter takes the button over without the first one hiding it, as when two
    // counters' areas overlap.
    c.show(second);
    ASSERT_TRUE(c.button->gameObject()->activeSelf());
    c.button->onClick.Invoke();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(joystick->activeSelf()) << "the HUD makes way";
    ZurIduz_tp::Instance()->Appear();
    // Closed by hand before the button is hidden, so that a leftover action would be caught
    // reopening it on the last click.
    second->SetActive(false);
    c.hide();
    EXPECT_FALSE(c.button->gameObject()->activeSelf());
    c.button->onClick.Invoke();
    EXPECT_FALSE(second->activeSelf());
  }
}

TEST_F(ZurIduzInteractionBtnGroupTest, TheDeskBarServesTheDeskThatShowedIt) {
  ZurIduzInteractionBtnGroup* group = EnterCampus();
  ASSERT_TRUE(group && group->DeskBtn());
  auto* desk = Engine::GameObject::Create("Desk")->AddComponent<ZurIduzDesk>();
  group->ShowDeskBtn(desk);
  EXPECT_TRUE(group->DeskBtn()->gameObject()->activeSelf());
  EXPECT_EQ(group->DeskBtn()->TargetDesk(), desk);
  group->HideDeskBtn();
  // Hiding has to do two things: switch the bar off and drop its desk, so both are checked.
  EXPECT_FALSE(group->DeskBtn()->gameObject()->activeSelf());
  EXPECT_EQ(group->DeskBtn()->TargetDesk(), nullptr);
}

// The HUD's exit button leaves the campus from any floor for the town, in front of the campus door.
TEST_F(ZurIduzInteractionBtnGroupTest, TheExitButtonLeavesForTheTownAtTheReturnPose) {
  Plimora::Client* client = Plimora::Client::Instance();
  ASSERT_TRUE(client && client->Player());
  ZurIduzInteractionBtnGroup* group = EnterCampus();
  ASSERT_NE(group, nullptr);
  // Moves up a floor first, so the exit is tried from somewhere other than the area the door leads
  // to.
  ZurIduz::Current()->MoveToParkArea(ParkArea::F2);
  ASSERT_TRUE(InArea("PARK_2F", "NQ_R&D_2F"));
  // The floor change's fade must be over before the click, or the later wait for a finished fade
  // could not tell the two moves apart.
  ASSERT_TRUE(TickUntil([] { return !SceneChangeArea::IsFading(); }));
  const Engine::Vector3 front = ZurIduzOutside::TownReturnPos();
  // The group is looked up again after the floor change, so the click does not depend on the
  // earlier pointer outliving the move.
  ZurIduzInteractionBtnGroup::Instance()->exitButton->GetComponent<Engine::Button>()->onClick.Invoke();
  ASSERT_TRUE(TickUntil([] { return Active() == "MiboTown" && !SceneChangeArea::IsFading(); }));
  const Engine::Vector3 at = client->Player()->transform()->position();
  // Only x and z are compared, within 0.05, which leaves the player's height out of the check.
  EXPECT_LT(Engine::Vector2::Distance({at.x, at.z}, {front.x, front.z}), 0.05f);
  EXPECT_FALSE(ZurIduzCanvas::Instance());
  EXPECT_FALSE(Sessions().IsNetworkRunning());
}

}  // namespace
}  // namespace Plimora
