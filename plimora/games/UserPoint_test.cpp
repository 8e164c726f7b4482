/*
 * Exercises the coin counter against a scripted backend: each test loads a counter with a known
 * balance, acts on it, and checks the shown value, the requests sent or the objects created. Loads
 * and grants are not awaited by their callers, so the tests tick until a request or balance
 * appears and settle the rest before checking that something did not happen.
 */
#include "plimora/games/UserPoint.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDriver.h"
#include "plimora/games/GamesTesting.h"
#include "plimora/games/MCoinHistoryUI.h"
#include "plimora/ui/PlimoraUIConfirmPopup.h"

namespace Plimora {
namespace {

class UserPointTest : public Testing::GamesTest {};

TEST_F(UserPointTest, TheClientRootsCounterShowsTheBalanceWithThousandsSeparated) {
  const struct {
    int coins;
    // 999 and 1000 sit on either side of the first comma, and -1500 shows that the sign takes no
    // part in the grouping.
    const char* shown;
  } cases[] = {{1234567, "1,234,567"}, {0, "0"}, {999, "999"}, {1000, "1,000"}, {-1500, "-1,500"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coins);
    UserPoint* counter = LoadedCounter(c.coins);
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(counter->_textPoint);
    EXPECT_EQ(counter->_textPoint->text(), c.shown);
  }
  EXPECT_EQ(UserPoint::Instance()->gameObject(), Plimora::Client::GetInstance()->UserPointUI());
}

TEST_F(UserPointTest, EveryCounterOfTheSceneTakesTheLoadedBalanceAndAFailedLoadKeepsIt) {
  UserPoint* counter = LoadedCounter(300);
  Engine::GameObject* other = Engine::GameObject::Create("ShopCoins");
  auto* shopCounter = other->AddComponent<UserPoint>();
  // Lets the new counter's own requests finish before the balance changes, so that the 450 seen
  // later comes from the other counter's load.
  SettleRequests();
  other->SetActive(false);
  SetBalance(450);
  counter->LoadUserPointData();
  ASSERT_TRUE(TickUntil([&] { return shopCounter->CurrentPoint() == 450; })) << "inactive counters too";
  EXPECT_EQ(counter->CurrentPoint(), 450);

  Engine::LogCapture quiet;
  // The scripted error makes the load end without a balance, and both counters must stay at 450.
  backend.Script("MCoin/GetMCoin", Dev::Reply::HttpError(500, 10999, "down"));
  auto failed = counter->LoadUserPointDataAsync();
  Await(failed);
  EXPECT_EQ(counter->CurrentPoint(), 450);
  EXPECT_EQ(shopCounter->CurrentPoint(), 450);
}

TEST_F(UserPointTest, AffordabilityIsAnsweredFromTheLastLoadWithoutAskingAgain) {
  UserPoint* counter = LoadedCounter(200);
  // Changes the backend only; the counter still holds 200, so the answers below show that the held
  // value is used.
  SetBalance(0);
  EXPECT_TRUE(counter->CanUsePoint(200)) << "a price equal to the balance is affordable";
  EXPECT_TRUE(counter->CanUsePoint(0));
  EXPECT_FALSE(counter->CanUsePoint(201));
  EXPECT_TRUE(backend.Requests("MCoin/GetMCoin").empty());
}

TEST_F(UserPointTest, AGrantReloadsAndPlaysTheCoinEffectOnlyWhenTheBalanceGrew) {
  const struct {
    const char* name;
    int grant;
    bool effect;
  } cases[] = {{"a grant", 50, true}, {"a charge", -30, false}, {"no change", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UserPoint* counter = LoadedCounter(100);
    // Effects of an earlier case may still be alive, so only the difference is checked.
    const int before = CoinEffects();
    Grant("6101", c.grant);
    counter->AddPoint("6101", "출석");
    // In the "no change" case the balance is 100 from the start, so the request count is what
    // makes this wait for the reload.
    ASSERT_TRUE(TickUntil([&] { return counter->CurrentPoint() == 100 + c.grant && backend.Requests("MCoin/GetMCoin").size() == 1; }));
    // The effect is decided after the reload returns, so the count is taken once everything has
    // settled.
    SettleRequests();
    EXPECT_EQ(CoinEffects() - before, c.effect ? 1 : 0);
    const auto sent = backend.LastRequest("MCoin/GetOrUseMCoin");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Field("usageName"), "출석");
    EXPECT_EQ(sent->Field("usageTypeCode"), "6101");
  }
}

TEST_F(UserPointTest, ARefusedGrantChangesNothingAndReloadsNothing) {
  UserPoint* counter = LoadedCounter(100);
  Engine::LogCapture quiet;
  counter->AddPoint("9999", "없는 사용");
  // Waits until the grant was really sent; otherwise the unchanged balance below would prove
  // nothing.
  ASSERT_TRUE(TickUntil([&] { return !backend.Requests("MCoin/GetOrUseMCoin").empty(); }));
  SettleRequests();
  EXPECT_EQ(counter->CurrentPoint(), 100);
  EXPECT_TRUE(backend.Requests("MCoin/GetMCoin").empty());
}

TEST_F(UserPointTest, TheCoinEffectStandsOnTheAvatarAndEndsByItself) {
  UserPoint* counter = LoadedCounter(10);
  counter->PlayCoinEffect();
  auto effects = LiveCoinEffects();
  ASSERT_EQ(effects.size(), 1u);
  Engine::Transform* coins = effects[0]->transform();
  EXPECT_EQ(coins->localPosition(), Engine::Vector3(0, -2, 0));
  // The angle is compared with a tolerance because it comes back from a quaternion.
  EXPECT_NEAR(coins->localEulerAngles().y, 90, 1e-3);
  engine.Frames(10);
  EXPECT_GT(effects[0]->particleCount(), 0) << "its coins are in the air";
  // Nothing here destroys the effect; the timed Destroy in PlayCoinEffect has to remove it within
  // 400 frames.
  EXPECT_TRUE(engine.FramesUntil([] { return CoinEffects() == 0; }, 400));
}

TEST_F(UserPointTest, TheHistoryOpensWithTheBalanceAndLogsItsMenuCode) {
  UserPoint* counter = LoadedCounter(2500);
  counter->OnClickUserPointUI();
  auto* history = Engine::FindObjectOfType<MCoinHistoryUI>();
  ASSERT_NE(history, nullptr);
  EXPECT_TRUE(history->gameObject()->activeInHierarchy());
  EXPECT_EQ(history->textPoint->text(), "2,500");
  // The usage log is sent without being awaited, so it may arrive after the history is already
  // open.
  ASSERT_TRUE(TickUntil([&] { return !backend.Requests("Usage/CreateUserMenuUsage").empty(); }));
  EXPECT_EQ(backend.LastRequest("Usage/CreateUserMenuUsage")->Field("menuCode"), "2218");
}

TEST_F(UserPointTest, TheWarningPopupsConfirmOpensTheHistory) {
  UserPoint* counter = LoadedCounter(5);
  counter->ShowPointWarningPopup();
  const auto& popups = UI::PlimoraUIManager::Instance().ActivePopups();
  ASSERT_FALSE(popups.empty());
  auto* warning = dynamic_cast<UI::PlimoraUIConfirmPopup*>(popups.back().get());
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->gameObject()->name(), "PointWarningUIPopup");
  engine.Frames(1);
  // Clicking the real button covers the listener that ShowPointWarningPopup added, which leads to
  // OnClickUserPointUI and passes on the balance of 5.
  ASSERT_TRUE(Engine::UIDriver::Click(warning->confirmButton->gameObject()));
  auto* history = Engine::FindObjectOfType<MCoinHistoryUI>();
  ASSERT_NE(history, nullptr);
  EXPECT_TRUE(history->gameObject()->activeInHierarchy());
  EXPECT_EQ(history->CurrentPoint(), 5);
}

TEST_F(UserPointTest, TheShopLiftsTheCounterOverItselfAndPutsItBack) {
  UserPoint* counter = LoadedCounter(0);
  Engine::Canvas* canvas = counter->GetComponentInParent<Engine::Canvas>(true);
  ASSERT_NE(canvas, nullptr);
  // The order is read from the canvas before the lift, so the test does not depend on a fixed
  // starting value; the positions are compared with the constants.
  const int origin = canvas->sortingOrder();
  auto* rect = Engine::RectTransform::Of(counter->transform());
  counter->OnSetCustomizingPosition();
  EXPECT_EQ(canvas->sortingOrder(), 20);
  EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(-186, -48));
  counter->OnSetOriginPosition();
  EXPECT_EQ(canvas->sortingOrder(), origin);
  EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(-60, -48));
}

}  // namespace
}  // namespace Plimora
