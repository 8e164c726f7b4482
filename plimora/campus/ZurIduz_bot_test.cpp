/*
 * Checks the bot on the second floor of the campus in two ways: by moving the player in and out of
 * its trigger sphere, and by clicking through its side menu and back. SetUp leaves the client, the
 * one bot and the hub ready, and both tests place the player with StandAway before they look at
 * the call image.
 */
#include "plimora/campus/ZurIduz_bot.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/campus/ZurIduzTesting.h"
#include "plimora/core/Client.h"

namespace Plimora {
namespace {

// The second floor as it ships: the park bot stands near the arrival point.
class ZurIduzBotTest : public Testing::ZurIduzTest {
 protected:
  void SetUp() override {
    ZurIduzTest::SetUp();
    client = Plimora::Client::Instance();
    ASSERT_TRUE(client && client->Player() && client->Player()->playerController);
    GoTo(ParkArea::F2);
    const auto bots = Engine::FindObjectsOfType<ZurIduz_bot>();
    ASSERT_EQ(bots.size(), 1u) << "the floor's layout places one bot";
    bot = bots[0];
    hub = ZurIduz_tp::Instance();
    ASSERT_NE(hub, nullptr);
  }
  // The player put down that far from the bot, the physics stepped over it.
  void StandAway(float distance) {
    const Engine::Vector3 at = bot->transform()->position() + Engine::Vector3(0, 0, -distance);
    client->Player()->playerController->MovePosition(at, client->Player()->transform()->rotation(), false);
    // Trigger events come from physics steps, so the image can only be judged after some frames
    // have run.
    engine.Frames(6);
  }
  Engine::GameObject* Joystick() const {
    return client->PlayerControlUI() ? client->PlayerControlUI()->gameObject() : nullptr;
  }

  Plimora::Client* client = nullptr;
  ZurIduz_bot* bot = nullptr;
  ZurIduz_tp* hub = nullptr;
};

TEST_F(ZurIduzBotTest, TheCallImageShowsOnlyWhileThePlayerIsWithinEightMetres) {
  struct Case {
    float distance;
    bool shown;
  };
  // The order crosses the radius of 8 both ways: in at 6, still in at 2, out at 10, in again at 7.
  // The distances stay at least 1 from the border, so the exact edge is not tested.
  for (const Case& c : {Case{12, false}, Case{6, true}, Case{2, true}, Case{10, false}, Case{7, true}}) {
    SCOPED_TRACE(c.distance);
    StandAway(c.distance);
    EXPECT_EQ(bot->IsCallImageShown(), c.shown);
  }
}

// Touching the bot opens its side menu over the bot's own view; closing gives back the HUD and the bot.
TEST_F(ZurIduzBotTest, TheSideMenuHidesTheHudAndClosingPutsEverythingBack) {
  StandAway(3);
  ASSERT_TRUE(bot->IsCallImageShown());
  ASSERT_TRUE(BotButtonShown());
  ASSERT_NE(Joystick(), nullptr);
  ASSERT_TRUE(Joystick()->activeSelf());
  // Invokes the listener that BuildTemplate attached, without a pointer or a raycast.
  bot->_callImageBtn->onClick.Invoke();
  EXPECT_EQ(hub->SelectParkBot(), bot);
  EXPECT_TRUE(hub->SideMenu()->activeSelf());
  EXPECT_FALSE(BotButtonShown());
  EXPECT_FALSE(Joystick()->activeSelf()) << "the HUD makes way for the menu";
  EXPECT_TRUE(bot->_botViewCamera->activeSelf());
  EXPECT_FALSE(bot->FacesCamera());

  hub->SideMenu()->transform()->Find("CloseButton")->GetComponent<Engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(hub->SideMenu()->activeSelf());
  EXPECT_TRUE(BotButtonShown());
  EXPECT_TRUE(Joystick()->activeSelf());
  EXPECT_EQ(hub->SelectParkBot(), nullptr);
  EXPECT_FALSE(bot->_botViewCamera->activeSelf());
  EXPECT_FALSE(bot->_findTextImage->activeSelf());
  // The player still stands 3 away, inside the sphere, so the image has to be back.
  EXPECT_TRUE(bot->IsCallImageShown());
  EXPECT_TRUE(bot->FacesCamera());
}

}  // namespace
}  // namespace Plimora
