/*
 * Drives the two template shops through their panels and buttons against the dev backend, checking
 * both the screen and the requests sent. A test sets the coin balance, opens a panel, waits for
 * its list, taps a buy button and reads the recorded requests. A bought home template's button
 * stays off, while a town template asks for confirmation and stays buyable. Replies land on later
 * ticks, so results that depend on them are polled with TickUntil.
 */
#include "plimora/games/TemplateShopUIPanel.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/games/HomeInteriorShopUIPanel.h"
#include "plimora/games/ShopTesting.h"
#include "plimora/games/TownTemplateShopUIPanel.h"
#include "plimora/ui/PlimoraUIConfirmPopup.h"

namespace Plimora {
namespace {

using Json = nlohmann::ordered_json;

// The default profile's templates: homes 101 (500 coins), 102 (900) and 103 (2000); towns 201 (700)
// and 202 (1200).
class TemplateShopUIPanelTest : public Testing::ShopTest {
 protected:
  template <class Panel>
  Panel* OpenLoaded(std::size_t templates) {
    auto* panel = UI::PlimoraUIManager::Instance().RequestGetUI<Panel>(true);
    EXPECT_NE(panel, nullptr);
    // The count must match exactly: a longer or shorter list fails the wait.
    EXPECT_TRUE(TickUntil([&] { return panel->Items().size() == templates; }));
    return panel;
  }
  // Bought before the shop opens, as from another device.
  void BoughtElsewhere(const char* path, const char* store, const char* seqNoField, const char* seqNo) {
    // Posted with the user's token straight to the backend, so the shop learns of the purchase
    // from the list it loads later.
    ASSERT_TRUE(PostAs(backend.TEST_IssueToken(kUserSeqNo), path, {{"itemStoreSeqNo", store}, {seqNoField, seqNo}}));
  }
  // The usage log may land after the list it came with.
  bool MenuLogged(const char* code) const {
    // Looks at the latest usage log alone, so "2237" matches once the town shop's log has followed
    // the home shop's "2236".
    const auto sent = backend.LastRequest("Usage/CreateUserMenuUsage");
    return sent && sent->Field("menuCode") == code;
  }
  static std::string TopPopupName() {
    const auto& popups = UI::PlimoraUIManager::Instance().ActivePopups();
    return popups.empty() ? "" : popups.back()->gameObject()->name();
  }
};

TEST_F(TemplateShopUIPanelTest, ShowingLoadsUpToAThousandTemplatesAndLogsTheShopsMenu) {
  BoughtElsewhere("MCoin/SetMCoinHomeTemplatePurchase", "11", "homeTemplateSeqNo", "101");
  BoughtElsewhere("MCoin/SetMCoinTownTemplatePurchase", "12", "townTemplateSeqNo", "201");
  LoadedCounter(0);
  auto* home = OpenLoaded<HomeInteriorShopUIPanel>(3);
  const auto sent = backend.LastRequest("ItemStore/GetHomeTemplateListByPage");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->Field("pageNo"), "1");
  EXPECT_EQ(sent->Field("itemCountPage"), "1000");
  EXPECT_TRUE(TickUntil([&] { return MenuLogged("2236"); }));
  EXPECT_EQ(home->Items()[1]->Label()->text(), "숲속 오두막");
  EXPECT_EQ(home->Items()[0]->priceText->text(), "500");
  EXPECT_FALSE(home->Items()[0]->buyButton->interactable()) << "a bought home template cannot be bought again";
  // The balance is 0 here, yet the button of the 900-coin template is on: a short balance is
  // handled at the tap, not by the button's state.
  EXPECT_TRUE(home->Items()[1]->buyButton->interactable());
  home->CloseUI();
  auto* town = OpenLoaded<TownTemplateShopUIPanel>(2);
  EXPECT_TRUE(TickUntil([&] { return MenuLogged("2237"); }));
  EXPECT_TRUE(town->Items()[0]->buyButton->interactable()) << "a bought town template stays buyable";
}

TEST_F(TemplateShopUIPanelTest, ACreatorsTemplateNameShowsAsText) {
  // The scripted reply stands in for the default three homes, hence the wait for one cell below.
  backend.Script("ItemStore/GetHomeTemplateListByPage",
                 Dev::Reply::Envelope(200, "ok",
                                      {{"homeTemplateList", Json::array({{{"homeTemplateSeqNo", 6},
                                                                          {"homeTemplateName", "<i>바닷가</i>"},
                                                                          {"homeTemplatePriceMCoin", 400}}})}}));
  auto* home = OpenLoaded<HomeInteriorShopUIPanel>(1);
  EXPECT_EQ(home->Items()[0]->Label()->text(), Engine::RichTextMarkup::Escape("<i>바닷가</i>"));
}

TEST_F(TemplateShopUIPanelTest, AHomeTemplateIsBoughtOnceWithTheButtonOffWhileItRuns) {
  // Home 102 costs 900, so 899 is one coin short and 900 leaves exactly 0. The short case runs
  // first, because a purchase leaves this button off for any later pass.
  struct Case {
    int balance;
    bool bought;
  } cases[] = {{899, false}, {900, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    backend.ClearRecorded();
    UserPoint* coins = LoadedCounter(c.balance);
    auto* home = OpenLoaded<HomeInteriorShopUIPanel>(3);
    TemplateShopUICell* cell = home->Items()[1];
    ASSERT_TRUE(cell->buyButton->interactable());
    ASSERT_TRUE(Engine::UIDriver::Click(cell->buyButton->gameObject()));
    // This second tap may not land, since the first has opened a popup or switched the button off;
    // its result is therefore not asserted.
    Engine::UIDriver::Click(cell->buyButton->gameObject());
    if (!c.bought) {
      EXPECT_EQ(TopPopupName(), "CommonPopup");
      EXPECT_TRUE(backend.Requests("MCoin/SetMCoinHomeTemplatePurchase").empty()) << "one coin short asks nothing";
      UI::PlimoraUIManager::Instance().CloseAllActivePopups();
      engine.Frames(30);
    } else {
      EXPECT_FALSE(cell->buyButton->interactable());
      ASSERT_TRUE(TickUntil([&] { return coins->CurrentPoint() == 0; }));
      // Lets outstanding requests finish, so that a second purchase would be in the count below.
      SettleRequests();
      const auto sent = backend.Requests("MCoin/SetMCoinHomeTemplatePurchase");
      ASSERT_EQ(sent.size(), 1u) << "the second tap while the purchase ran bought nothing";
      EXPECT_EQ(sent[0].Field("itemStoreSeqNo"), "11");
      EXPECT_EQ(sent[0].Field("homeTemplateSeqNo"), "102");
      EXPECT_FALSE(cell->buyButton->interactable());
    }
    home->CloseUI();
  }
  auto* reopened = OpenLoaded<HomeInteriorShopUIPanel>(3);
  EXPECT_FALSE(reopened->Items()[1]->buyButton->interactable()) << "the backend holds it bought";
}

TEST_F(TemplateShopUIPanelTest, ATownTemplateIsBoughtAfterItsConfirmationAndTheGroundsComeAgain) {
  UserPoint* coins = LoadedCounter(700);
  auto* town = OpenLoaded<TownTemplateShopUIPanel>(2);
  TemplateShopUICell* cell = town->Items()[0];
  ASSERT_TRUE(Engine::UIDriver::Click(cell->buyButton->gameObject()));
  engine.Frames(1);
  EXPECT_EQ(TopPopupName(), "TownTemplateConfirmPopup");
  EXPECT_TRUE(backend.Requests("MCoin/SetMCoinTownTemplatePurchase").empty());
  auto* confirm = dynamic_cast<UI::PlimoraUIConfirmPopup*>(UI::PlimoraUIManager::Instance().ActivePopups().back().get());
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(Engine::UIDriver::Click(confirm->ConfirmButton()->gameObject()));
  // The cell downloads the grounds after a successful purchase, so once this request is seen the
  // purchase has already been recorded and can be read without waiting.
  ASSERT_TRUE(TickUntil([&] { return !backend.Requests("Space/GetGroundList").empty(); }));
  const auto sent = backend.LastRequest("MCoin/SetMCoinTownTemplatePurchase");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->Field("itemStoreSeqNo"), "12");
  EXPECT_EQ(sent->Field("townTemplateSeqNo"), "201");
  EXPECT_TRUE(cell->buyButton->interactable());
  // Town 201 costs the whole 700; the counter reloads on its own request, so the 0 is polled for.
  EXPECT_TRUE(TickUntil([&] { return coins->CurrentPoint() == 0; }));
}

}  // namespace
}  // namespace Plimora
