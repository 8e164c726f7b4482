#include "plimora/games/TemplateShopUIPanel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "engine/core/Log.h"
#include "plimora/games/GamesTesting.h"
#include "plimora/games/HomeInteriorShopUIPanel.h"
#include "plimora/games/TownTemplateShopUIPanel.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/ui/PlimoraUIConfirmPopup.h"

namespace Plimora {
namespace {

using Json = nlohmann::ordered_json;

class TemplateShopUIPanelTest : public Testing::GamesTest {
 protected:
  void SetUp() override {
    GamesTest::SetUp();
    // Template 5 is bought, template 6 costs 400.
    const Json list = {{"totalItemCount", 2},
                       {"pageNo", 1},
                       {"homeTemplateList",
                        Json::array({{{"homeTemplateSeqNo", 5}, {"homeTemplateName", "숲속 집"},
                                      {"homeTemplatePriceMCoin", 900}, {"myPurchaseYn", "Y"}},
                                     {{"homeTemplateSeqNo", 6}, {"homeTemplateName", "<i>바닷가</i>"},
                                      {"homeTemplatePriceMCoin", 400}, {"myPurchaseYn", "N"}}})}};
    for (const char* path : {"ItemStore/GetHomeTemplateListByPage", "ItemStore/GetTownTemplateListByPage"})
      backend.Handle(path, [list](const Dev::RecordedRequest&) { return Dev::Reply::Envelope(200, "ok", list); });
    for (const char* path : {"MCoin/SetMCoinHomeTemplatePurchase", "MCoin/SetMCoinTownTemplatePurchase"})
      backend.Handle(path, [this](const Dev::RecordedRequest&) {
        Dev::Reply reply = Charge(400) ? Dev::Reply::Envelope(200, "ok", {{"userMCoin", 0}})
                                       : Dev::Reply::Envelope(11151, "W코인이 부족합니다");
        reply.WithDelay(std::chrono::milliseconds(purchaseDelayMs.load()));
        return reply;
      });
    backend.Handle("Space/GetGroundList", [](const Dev::RecordedRequest&) {
      return Dev::Reply::Envelope(200, "ok", {{"groundResult", Json::array()}});
    });
  }
  template <class Panel>
  Panel* OpenLoaded() {
    auto* panel = UI::PlimoraUIManager::Instance().RequestGetUI<Panel>(true);
    EXPECT_NE(panel, nullptr);
    EXPECT_TRUE(TickUntil([&] { return panel->Items().size() == 2; }));
    return panel;
  }
  static std::string TopPopupName() {
    const auto& popups = UI::PlimoraUIManager::Instance().ActivePopups();
    return popups.empty() ? "" : popups.back()->gameObject()->name();
  }

  std::atomic<int> purchaseDelayMs{0};
};

TEST_F(TemplateShopUIPanelTest, ShowingLoadsUpToAThousandTemplatesAndLogsTheShopsMenu) {
  LoadedCounter(0);
  auto* home = OpenLoaded<HomeInteriorShopUIPanel>();
  const auto sent = backend.LastRequest("ItemStore/GetHomeTemplateListByPage");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->Field("pageNo"), "1");
  EXPECT_EQ(sent->Field("itemCountPage"), "1000");
  EXPECT_EQ(backend.LastRequest("Usage/CreateUserMenuUsage")->Field("menuCode"), "2236");
  EXPECT_EQ(home->Items()[1]->Label()->text(), Engine::RichTextMarkup::Escape("<i>바닷가</i>"));
  EXPECT_EQ(home->Items()[0]->priceText->text(), "900");
  EXPECT_FALSE(home->Items()[0]->buyButton->interactable()) << "a bought home template cannot be bought again";
  home->CloseUI();
  auto* town = OpenLoaded<TownTemplateShopUIPanel>();
  EXPECT_EQ(backend.LastRequest("Usage/CreateUserMenuUsage")->Field("menuCode"), "2237");
  EXPECT_TRUE(town->Items()[0]->buyButton->interactable()) << "a bought town template stays buyable";
}

TEST_F(TemplateShopUIPanelTest, AHomeTemplateIsBoughtOnceWithTheButtonOffWhileItRuns) {
  struct Case {
    int balance;
    bool bought;
  } cases[] = {{399, false}, {400, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    backend.ClearRecorded();
    LoadedCounter(c.balance);
    auto* home = OpenLoaded<HomeInteriorShopUIPanel>();
    TemplateShopUICell* cell = home->Items()[1];
    ASSERT_TRUE(cell->buyButton->interactable());
    purchaseDelayMs = 300;
    ASSERT_TRUE(Engine::UIDriver::Click(cell->buyButton->gameObject()));
    Engine::UIDriver::Click(cell->buyButton->gameObject());
    if (!c.bought) {
      EXPECT_EQ(TopPopupName(), "CommonPopup");
      EXPECT_TRUE(backend.Requests("MCoin/SetMCoinHomeTemplatePurchase").empty()) << "one coin short asks nothing";
      UI::PlimoraUIManager::Instance().CloseAllActivePopups();
      engine.Frames(30);
    } else {
      EXPECT_FALSE(cell->buyButton->interactable());
      SettleRequests();
      const auto sent = backend.Requests("MCoin/SetMCoinHomeTemplatePurchase");
      ASSERT_EQ(sent.size(), 1u) << "the second tap while the purchase ran bought nothing";
      EXPECT_EQ(sent[0].Field("itemStoreSeqNo"), "11");
      EXPECT_EQ(sent[0].Field("homeTemplateSeqNo"), "6");
      EXPECT_FALSE(cell->buyButton->interactable());
    }
    home->CloseUI();
  }
}

TEST_F(TemplateShopUIPanelTest, ATownTemplateIsBoughtAfterItsConfirmationAndTheGroundsComeAgain) {
  LoadedCounter(400);
  auto* town = OpenLoaded<TownTemplateShopUIPanel>();
  TemplateShopUICell* cell = town->Items()[1];
  ASSERT_TRUE(Engine::UIDriver::Click(cell->buyButton->gameObject()));
  engine.Frames(1);
  EXPECT_EQ(TopPopupName(), "TownTemplateConfirmPopup");
  EXPECT_TRUE(backend.Requests("MCoin/SetMCoinTownTemplatePurchase").empty());
  auto* confirm = dynamic_cast<UI::PlimoraUIConfirmPopup*>(UI::PlimoraUIManager::Instance().ActivePopups().back().get());
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(Engine::UIDriver::Click(confirm->ConfirmButton()->gameObject()));
  ASSERT_TRUE(TickUntil([&] { return !backend.Requests("Space/GetGroundList").empty(); }));
  const auto sent = backend.LastRequest("MCoin/SetMCoinTownTemplatePurchase");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->Field("itemStoreSeqNo"), "12");
  EXPECT_TRUE(cell->buyButton->interactable());
}

}  // namespace
}  // namespace Plimora
