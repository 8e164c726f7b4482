/*
 * Drives the ad panel against a scripted backend with simulated clicks, from opening a screen's
 * list to the coins paid for a watched ad. Open sets the screen number, shows the panel and ticks
 * until the show task ends; Card then picks a card by page and position. The payment tests map a
 * clip to each ad's link, click a card and follow viewer, claim, popup, balance and mission
 * through the recorded requests. Expected events are awaited with TickUntil, while checks that no
 * payment happens first let requests settle or frames pass.
 */
#include "plimora/games/AdvertisementPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/UIDriver.h"
#include "engine/video/LinkPlayerDriver.h"
#include "engine/video/VideoTesting.h"
#include "plimora/games/AdvertisementContentCell.h"
#include "plimora/games/AdvertisementPage.h"
#include "plimora/games/GamesDevBackendTesting.h"
#include "plimora/games/MissionUIDataManager.h"
#include "plimora/games/PlimoraMCoinRewardPopup.h"
#include "plimora/games/UserPoint.h"
#include "plimora/media/MediaViewUI.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;

// The default profile's ad screen 1 holds four ads, sorted 9001 to 9004, worth 50, 30, 30 and 100
// coins; its user has watched none today.
class AdvertisementPanelTest : public Testing::GamesDevBackendTest {
 protected:
  // The panel as the ad board opens it, once its list has come; null when it stayed hidden.
  AdvertisementPanel* Open(int adScreenNo = 1) {
    auto* panel = UI::PlimoraUIManager::Instance().RequestGetUI<AdvertisementPanel>(false);
    EXPECT_NE(panel, nullptr);
    if (!panel) return nullptr;
    // Set before Show, because the list that call asks for is the one of this screen.
    panel->adScreenNo = adScreenNo;
    Engine::Task<> shown = panel->Show();
    EXPECT_TRUE(TickUntil([&] { return shown.IsCompleted(); }));
    // The show task also completes when the list fails, so its end alone proves nothing; whether
    // the panel is active tells the two outcomes apart.
    return panel->gameObject()->activeInHierarchy() ? panel : nullptr;
  }
  // Follows the child order of the scroll area, so index 0 is the first page; children without a
  // page component are skipped.
  static std::vector<AdvertisementPage*> Pages(AdvertisementPanel& panel) {
    std::vector<AdvertisementPage*> pages;
    for (Engine::Transform* child : panel.scrollArea->children())
      if (auto* page = child->GetComponent<AdvertisementPage>()) pages.push_back(page);
    return pages;
  }
  static AdvertisementContentCell* Card(AdvertisementPanel& panel, int page, int card) {
    // Both lookups use at(), so a page or card that does not exist throws and fails the test
    // instead of reading past the end.
    return Pages(panel).at(page)->ContentCellList().at(card).get();
  }
  // Each ad's video is a short clip of its own.
  void MapAdVideos() {
    for (int i = 1; i <= 4; ++i) {
      const std::string clip = Engine::VideoTesting::Record(engine, folder.path() / ("ad" + std::to_string(i) + ".mp4"),
                                                            {.frames = 20});
      // The link ends in the ad's own number, ad 9004 having clip 4, so the viewer's address later
      // tells which ad was opened.
      Engine::LinkPlayerDriver::Map("https://video.example/watch?v=plimora-ad-" + std::to_string(i), clip);
    }
  }
  MediaViewUI& Viewer() { return *client->FullScreenMediaView(); }
  static std::vector<PlimoraMCoinRewardPopup*> RewardPopups() {
    std::vector<PlimoraMCoinRewardPopup*> open;
    // A closed popup may still be listed, so it is left out here; an empty result does not mean
    // that the popup objects are gone.
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (auto* reward = dynamic_cast<PlimoraMCoinRewardPopup*>(popup.get()); reward && !reward->IsClosed())
        open.push_back(reward);
    return open;
  }
};

TEST_F(AdvertisementPanelTest, AdsArePagedFromTheEndOfTheListIntoThreeCardsAPage) {
  AdvertisementPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->CellCount(), 3);
  // Four ads at three cards a page need two pages, the second holding a single ad.
  ASSERT_EQ(Pages(*panel).size(), 2u);
  EXPECT_EQ(panel->pageText->text(), "1/2");
  EXPECT_FALSE(panel->leftButton->IsInteractable());
  EXPECT_TRUE(panel->rightButton->IsInteractable());
  struct Placed {
    int page, card, assetSeqNo;
    const char* name;
    int coins;
  };
  // Counting back from the end puts 9004, 9003 and 9002 on page 0 and leaves 9001 for the first
  // card of page 1. Two ads pay 30 coins, so number and name are compared as well as the reward.
  const Placed placed[] = {{0, 0, 9004, "여름 이벤트", 100}, {0, 1, 9003, "W 농장 이야기", 30},
                           {0, 2, 9002, "미보샵 신상품", 30}, {1, 0, 9001, "미보타운 소개", 50}};
  for (const Placed& p : placed) {
    SCOPED_TRACE(p.assetSeqNo);
    AdvertisementContentCell* card = Card(*panel, p.page, p.card);
    ASSERT_TRUE(card->Advertisement());
    EXPECT_EQ(card->Advertisement()->adMediaAsset.assetSeqNo, p.assetSeqNo);
    EXPECT_EQ(card->advertisementName->text(), p.name);
    EXPECT_EQ(card->mCoinText->text(), "<color=#8C81FF>" + std::to_string(p.coins) + "W 코인</color> 증정");
    EXPECT_TRUE(card->showAdvertisementButton->IsInteractable());
    EXPECT_EQ(card->ScreenNo(), 1);
  }
  for (int untouched : {1, 2}) {
    AdvertisementContentCell* card = Card(*panel, 1, untouched);
    EXPECT_FALSE(card->Advertisement()) << "the last page's other cards keep the template's look";
    EXPECT_EQ(card->advertisementName->text(), "");
  }

  ASSERT_TRUE(Engine::UIDriver::Click(panel->rightButton->gameObject()));
  EXPECT_EQ(panel->pageText->text(), "2/2");

  // Opening again without a close shows the same pages from the first, not twice as many.
  panel = Open();
  ASSERT_NE(panel, nullptr);
  // A frame passes before counting, so that the former opening's pages can leave the scroll area.
  // Page 2 was showing, so the "1/2" below also proves the return to the first page.
  engine.Frames(1);
  EXPECT_EQ(Pages(*panel).size(), 2u);
  EXPECT_EQ(panel->pageText->text(), "1/2");
  ASSERT_TRUE(Engine::UIDriver::Click(panel->closeButton->gameObject()));
  engine.Frames(1);
  EXPECT_TRUE(Pages(*panel).empty());
  EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
}

TEST_F(AdvertisementPanelTest, AScreenWithoutAdsShowsNoPagesAndAListThatDoesNotComeShowsNoPanel) {
  AdvertisementPanel* panel = Open(2);
  ASSERT_NE(panel, nullptr) << "an empty list still opens the panel";
  EXPECT_TRUE(Pages(*panel).empty());
  // The label is the current page over the page count, and the current page still reads 1 when the
  // count is 0.
  EXPECT_EQ(panel->pageText->text(), "1/0");
  ASSERT_TRUE(Engine::UIDriver::Click(panel->closeButton->gameObject()));
  engine.Frames(1);

  // Scripted only after the first opening, so the error meets the second one.
  backend.Script("Ad/GetAdList", Dev::Reply::HttpError(500, 10999, "down"));
  Engine::LogCapture quiet;
  EXPECT_EQ(Open(), nullptr);
}

TEST_F(AdvertisementPanelTest, AnAdWatchedToItsEndPaysOnceWithThePopupTheEffectAndItsMission) {
  Engine::Task<> missions = MissionUIDataManager::Instance()->LoadMissionList();
  ASSERT_TRUE(TickUntil([&] { return missions.IsCompleted(); }));
  MapAdVideos();
  AdvertisementPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  // This card holds ad 9004, from which the link, the claim's fields and the 100 coins expected
  // below all follow.
  AdvertisementContentCell* card = Card(*panel, 0, 0);
  const int before = counter->CurrentPoint();
  ASSERT_TRUE(Engine::UIDriver::Click(card->showAdvertisementButton->gameObject()));
  EXPECT_TRUE(Viewer().gameObject()->activeSelf());
  EXPECT_EQ(Viewer().YoutubeUrl(), "https://video.example/watch?v=plimora-ad-4");

  // The popup is the sign that the claim was accepted, so the request is on record by now. The
  // checks up to the next wait describe the state while the popup is still open.
  ASSERT_TRUE(TickUntil([&] { return RewardPopups().size() == 1; }));
  auto claim = backend.LastRequest("Ad/SetAdReward");
  ASSERT_TRUE(claim);
  EXPECT_EQ(claim->Field("adScreenSeqNo"), "1");
  EXPECT_EQ(claim->Field("mediaAssetSeqNo"), "9004");
  EXPECT_FALSE(Viewer().gameObject()->activeSelf()) << "the paid ad closes the viewer";
  EXPECT_EQ(RewardPopups()[0]->content->text(), "무료 W코인 받기 성공!\n<color=#5d65ff><b>100 W코인</b></color> 지급");
  EXPECT_TRUE(card->showAdvertisementButton->IsInteractable()) << "until the popup has gone";

  // Compared with the balance read before the click, so the test does not depend on the starting
  // amount. The popup must have closed by the time the 100 coins show.
  ASSERT_TRUE(TickUntil([&] { return counter->CurrentPoint() == before + 100; }));
  EXPECT_TRUE(RewardPopups().empty());
  EXPECT_EQ(CoinEffects(), 1);
  ASSERT_TRUE(TickUntil([&] { return !backend.Requests("Mission/SetUserMissionV3").empty(); }));
  EXPECT_EQ(backend.LastRequest("Mission/SetUserMissionV3")->Field("userMissionStatusCode"), "7101");
  EXPECT_FALSE(card->showAdvertisementButton->IsInteractable());
  // Settling first gives a second claim, if one were sent, the time to be recorded and break the
  // count of one.
  SettleRequests();
  EXPECT_EQ(backend.Requests("Ad/SetAdReward").size(), 1u);

  // The next opening has it from the backend: watched today.
  ASSERT_TRUE(TickUntil([] { return Engine::FindObjectsOfType<PlimoraMCoinRewardPopup>().empty(); }));
  // The wait above looks for the popup objects themselves, since RewardPopups already ignores a
  // closed one that still exists.
  ASSERT_TRUE(Engine::UIDriver::Click(panel->closeButton->gameObject()));
  engine.Frames(1);
  panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(Card(*panel, 0, 0)->showAdvertisementButton->IsInteractable());
  // The neighbouring ad stays open to watch: being watched today is kept per ad, not per screen.
  EXPECT_TRUE(Card(*panel, 0, 1)->showAdvertisementButton->IsInteractable());
}

TEST_F(AdvertisementPanelTest, ClosingTheViewerEarlyOrARefusedClaimGivesNothing) {
  MapAdVideos();
  AdvertisementPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  const int before = counter->CurrentPoint();

  // Closed while it plays: no claim, however long one waits.
  AdvertisementContentCell* first = Card(*panel, 0, 0);
  ASSERT_TRUE(Engine::UIDriver::Click(first->showAdvertisementButton->gameObject()));
  // Waiting for playback makes the close interrupt a running video, not one that is still loading.
  ASSERT_TRUE(TickUntil([&] { return Viewer()._videoPlayer->isPlaying(); }));
  Viewer().OnClickClose();
  engine.Frames(120);
  EXPECT_TRUE(backend.Requests("Ad/SetAdReward").empty());
  EXPECT_TRUE(first->showAdvertisementButton->IsInteractable());

  // Paid on another device meanwhile: watched to its end here, the claim is refused.
  AdvertisementContentCell* second = Card(*panel, 0, 1);
  // Claimed directly through the network manager, so the open panel does not learn of it and the
  // card of 9003 can still be clicked.
  auto elsewhere = Network::MiboNetworkManager::Instance().SetAdReward(1, 9003);
  ASSERT_TRUE(Await(elsewhere));
  const int paid = before + 30;
  // The counter has to catch up with these 30 coins first; the last comparison with paid then
  // shows that the refused claim added nothing.
  counter->LoadUserPointData();
  ASSERT_TRUE(TickUntil([&] { return counter->CurrentPoint() == paid; }));
  SettleRequests();
  // The direct claim went to the same Ad/SetAdReward, so leaving it on record would end the wait
  // after the click at once. Requests are settled before clearing so that none of them is recorded
  // late.
  backend.ClearRecorded();
  Engine::LogCapture quiet;
  ASSERT_TRUE(Engine::UIDriver::Click(second->showAdvertisementButton->gameObject()));
  ASSERT_TRUE(TickUntil([&] { return !backend.Requests("Ad/SetAdReward").empty(); }));
  // The refusal needs time to arrive, and a wrong popup time to appear, before their absence means
  // anything.
  SettleRequests();
  engine.Frames(10);
  EXPECT_TRUE(RewardPopups().empty());
  EXPECT_TRUE(backend.Requests("Mission/SetUserMissionV3").empty());
  EXPECT_TRUE(backend.Requests("MCoin/GetMCoin").empty());
  EXPECT_EQ(counter->CurrentPoint(), paid);
  EXPECT_TRUE(second->showAdvertisementButton->IsInteractable()) << "a refused claim leaves the card usable";
  EXPECT_TRUE(Viewer().gameObject()->activeSelf()) << "and the viewer open";
}

}  // namespace
}  // namespace Plimora
