/*
 * Tests the way from a completed mission to the item popup it brings up, and the timed closing of
 * the managed coin popup. CompleteWithItem registers a mission with a reward and reports it done;
 * the tests then look for live popups of the expected class and read their parts. Missions get
 * sequence numbers of their own, since one already in the completed map shows no item. The last
 * two item tests cover that rule, with the map loaded before the completion and after it.
 */
#include "plimora/games/ItemReward.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "plimora/games/ItemRewardCenterPopupUI.h"
#include "plimora/games/ItemRewardTopPopupUI.h"
#include "plimora/games/ItemRewardUI.h"
#include "plimora/games/MissionRewardPopupBase.h"
#include "plimora/games/MissionTesting.h"
#include "plimora/games/PlimoraMCoinRewardPopup.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {
namespace {

class ItemRewardTest : public Testing::MissionTest {
 protected:
  // Completes a one-report mission that carries the item reward shown by `ui`.
  std::shared_ptr<ItemReward> CompleteWithItem(MissionSystem& system, std::shared_ptr<const ItemRewardUI> ui,
                                               std::string seqNo, std::string description = "모자 1개") {
    auto reward = std::make_shared<ItemReward>();
    reward->_description = std::move(description);
    reward->_sprite = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    reward->_rewardUI = std::move(ui);
    auto asset = MakeMission("Item" + seqNo, 1, seqNo);
    // The reward is attached before the mission is registered and reported, because the report
    // completes it and the reward is given from there.
    asset->_itemReward = reward;
    system.Register(asset);
    Report(system, asset->MissionCode(), 1);
    // Copies of the mission share this one reward, so a test can compare the pointer and the
    // sprite with what the popup holds.
    return reward;
  }
};

TEST_F(ItemRewardTest, EachPopupKindShowsTheMissionAndTheReward) {
  MissionSystem& system = StartedSystem();
  auto big = std::make_shared<ItemRewardCenterPopupBig>();
  big->_itemcontent = "옷장에서 확인하세요";
  const struct {
    const char* name;
    std::shared_ptr<const ItemRewardUI> ui;
    const char* itemText;  // none: the template has no item line
  } centres[] = {{"centre", std::make_shared<ItemRewardCenterPopup>(), nullptr},
                 {"big centre", big, "옷장에서 확인하세요"}};
  // Raised before use, so the two cases run as missions 61 and 62.
  int seqNo = 60;
  for (const auto& c : centres) {
    SCOPED_TRACE(c.name);
    auto reward = CompleteWithItem(system, c.ui, std::to_string(++seqNo));
    std::vector<ItemRewardCenterPopupUI*> popups = Live<ItemRewardCenterPopupUI>();
    ASSERT_EQ(popups.size(), 1u);
    ItemRewardCenterPopupUI& popup = *popups[0];
    // Init has only started the routine at this point, and the body is still inactive as the
    // template left it.
    EXPECT_FALSE(popup._root->activeSelf()) << "shown one frame later";
    engine.Frames(2);
    EXPECT_TRUE(popup._root->activeSelf());
    EXPECT_EQ(popup._title->text(), "Open the door");
    EXPECT_EQ(popup._subtitle->text(), "모자 1개");
    EXPECT_EQ(popup._icon->sprite(), reward->Sprite());
    if (c.itemText) {
      ASSERT_TRUE(popup._itemText);
      EXPECT_EQ(popup._itemText->text(), c.itemText);
    } else {
      EXPECT_FALSE(popup._itemText);
    }
    // The popup has to be gone before the next case, which expects exactly one live popup; the
    // frame after it lets the destruction take effect.
    popup.DestroyThisObject();
    engine.Frames(1);
    SettleRequests();
  }
}

// The three cases are doubled braces, which become single, a placeholder, which keeps the text as
// it stands, and a text with no braces, which passes through unchanged.
TEST_F(ItemRewardTest, TheBannerReadsItsDescriptionAsAFormatWithoutArguments) {
  MissionSystem& system = StartedSystem();
  const struct {
    const char* description;
    const char* shown;
  } cases[] = {{"{{모자}} 획득", "{모자} 획득"}, {"{0}개 획득", "{0}개 획득"}, {"모자 획득", "모자 획득"}};
  int seqNo = 70;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    CompleteWithItem(system, std::make_shared<ItemRewardTopPopup>(), std::to_string(++seqNo), c.description);
    std::vector<ItemRewardTopPopupUI*> banners = Live<ItemRewardTopPopupUI>();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0]->_title->text(), c.shown);
    EXPECT_TRUE(banners[0]->_notificationPanel->isOn());
    banners[0]->DestroyThisObject();
    engine.Frames(1);
    SettleRequests();
  }
}

TEST_F(ItemRewardTest, ANamedPopupComesFromTheUIManagerAndAnUnknownNameShowsNothing) {
  MissionSystem& system = StartedSystem();
  auto named = std::make_shared<NamedItemRewardPopup>();
  named->popupName = MissionRewardPopupBase::kPopupName;
  auto reward = CompleteWithItem(system, named, "81");
  std::vector<MissionRewardPopupBase*> popups = Live<MissionRewardPopupBase>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->title->text(), "Open the door");
  EXPECT_EQ(popups[0]->content->text(), "모자 1개");
  // Equal pointers show that the popup was given the reward itself and not a copy.
  EXPECT_EQ(popups[0]->GetItemReward(), reward);
  EXPECT_FALSE(popups[0]->IsClosed());
  SettleRequests();

  auto unknown = std::make_shared<NamedItemRewardPopup>();
  unknown->popupName = "NoSuchRewardPopup";
  Engine::LogCapture warnings;
  CompleteWithItem(system, unknown, "82");
  // The popup of the first mission has not been closed, so a count of one means that the unknown
  // name added none.
  EXPECT_EQ(Live<MissionRewardPopupBase>().size(), 1u);
  EXPECT_TRUE(warnings.Contains(Engine::LogType::Warning, "NoSuchRewardPopup"));
  SettleRequests();
}

TEST_F(ItemRewardTest, AFirstCompletionShowsTheItemAndARepeatDoesNot) {
  // Recorded before the system starts, so that the first load already holds 91 when its mission is
  // completed again.
  CompletedBefore(91);
  MissionSystem& system = StartedSystem();
  CompleteWithItem(system, std::make_shared<ItemRewardTopPopup>(), "91");
  CompleteWithItem(system, std::make_shared<ItemRewardTopPopup>(), "92");
  // The count below is taken only after the third load was asked for and the requests have
  // settled, so a popup that a later map brought up by mistake would be counted too.
  ASSERT_TRUE(TickUntil([&] { return system.LoadsRequested() == 3 && !backend.Requests("MCoin/GetMCoin").empty(); }));
  SettleRequests();
  engine.Frames(2);
  ASSERT_EQ(Live<ItemRewardTopPopupUI>().size(), 1u) << "the map after its own save holds 92 too";
}

TEST_F(ItemRewardTest, WithoutAMapBeforeTheSaveTheItemWaitsForTheLoadAndIsShown) {
  MissionSystem* system = SystemWhoseFirstLoadFailed();
  ASSERT_NE(system, nullptr);
  CompleteWithItem(*system, std::make_shared<ItemRewardTopPopup>(), "93");
  // The system has no map yet, so Give has only subscribed to the load event and nothing is on the
  // screen.
  EXPECT_TRUE(Live<ItemRewardTopPopupUI>().empty());
  ASSERT_TRUE(TickUntil([&] { return system->IsInitialized(); }));
  // This load was asked for after Give noted its count of loads, so the item is shown without a
  // look at the map, which by then holds 93 itself.
  EXPECT_EQ(Live<ItemRewardTopPopupUI>().size(), 1u);
}

// Runs the popup once without and once with a warning line, whose object should be active only in
// the second case.
TEST_F(ItemRewardTest, TheManagedCoinPopupClosesAfterFourSecondsAndThenCompletes) {
  const struct {
    const char* warning;
    bool warningShown;
  } cases[] = {{"", false}, {"하루 한 번", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.warning);
    auto* popup = dynamic_cast<PlimoraMCoinRewardPopup*>(
        UI::PlimoraUIManager::Instance().RequestGetPopup(PlimoraMCoinRewardPopup::kPopupName));
    ASSERT_NE(popup, nullptr);
    // Taken before Init, so the measured time cannot come out shorter than the popup's own delay.
    const double began = Engine::Time::time();
    auto shown = popup->Init("광고 보상 100 W코인", c.warning);
    EXPECT_EQ(popup->content->text(), "광고 보상 100 W코인");
    EXPECT_EQ(popup->_warning->gameObject()->activeSelf(), c.warningShown);
    EXPECT_FALSE(popup->IsClosed());
    ASSERT_TRUE(engine.FramesUntil([&] { return shown.IsCompleted(); }, 600));
    // DESTROY_DELAY is in milliseconds and the clock in seconds, hence the division; the 1e-6
    // allows for rounding in the sum of frame times.
    EXPECT_GE(Engine::Time::time() - began, PlimoraMCoinRewardPopup::DESTROY_DELAY / 1000.0 - 1e-6);
    EXPECT_TRUE(popup->IsClosed()) << "closed before the await completes";
    engine.Frames(30);
  }
}

}  // namespace
}  // namespace Plimora
