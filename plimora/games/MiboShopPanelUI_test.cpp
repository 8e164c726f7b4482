/*
 * Opens the item shops against a test backend and checks both what they ask for and what their
 * cells show. Tests that need their own stock script the store before opening a shop, because the
 * first page is requested as it is shown. Pages arrive asynchronously, so the tests tick the
 * engine until the cells match instead of reading them straight away. The recorded requests are
 * the second witness: they reveal a wrong tab or page even when the cells end up right.
 * SettleRequests comes before checks that something did not happen, to give a late request or
 * reply its chance.
 */
#include "plimora/games/MiboShopPanelUI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "engine/core/Log.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/games/AvatarShopUI.h"
#include "plimora/games/CreatorItemMarketShopUI.h"
#include "plimora/games/ShopTesting.h"
#include "plimora/games/TownShopUI.h"
#include "plimora/games/TrendShopUI.h"
#include "plimora/world/AvatarShopInteraction.h"
#include "plimora/world/MiboTownShopInteraction.h"
#include "plimora/world/TrendShopInteraction.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;

class MiboShopPanelUITest : public Testing::ShopTest {
 protected:
  // The shop of that kind on screen, if one is.
  template <class Shop>
  static MiboShopPanelUI* Shown() {
    // A closed shop stays alive for reuse, so finding one proves nothing; being active in the
    // hierarchy is what marks it as on screen.
    for (Shop* shop : Engine::FindObjectsOfType<Shop>(false))
      if (shop->gameObject()->activeInHierarchy()) return shop;
    return nullptr;
  }
};

// With -1 no tab is set and the panel falls back to index 0, type 2611. With 2 the tab is set
// before a frame has run, so the end-of-frame default must see the choice and leave it: 2613 is
// then the one type asked for.
TEST_F(MiboShopPanelUITest, TabZeroIsChosenAtTheEndOfTheShowingFrameUnlessATabWasChosen) {
  struct Case {
    int chosen;  // -1: none
    const char* type;
    std::vector<std::string> cells;
  } cases[] = {{-1, "2611", {"단발 머리", "곱슬 머리", "포니테일"}}, {2, "2613", {"청바지", "반바지"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The second round would otherwise still find the first round's 2611 requests in AskedTypes
    // and fail.
    backend.ClearRecorded();
    auto* shop = dynamic_cast<AvatarShopUI*>(UI::PlimoraUIManager::Instance().RequestGetUI("AvatarShopUI", true));
    ASSERT_NE(shop, nullptr);
    if (c.chosen >= 0) shop->SetCategoty(c.chosen);
    ASSERT_TRUE(TickUntil([&] { return CellNames(shop) == c.cells; }));
    SettleRequests();
    for (const std::string& type : AskedTypes()) EXPECT_EQ(type, c.type) << "no other tab was asked for";
    EXPECT_EQ(shop->SelectedCategoryIndex(), c.chosen < 0 ? 0 : c.chosen);
    // The panel is reused under its name, so it is closed and given a frame before the next round
    // shows it again.
    shop->CloseUI();
    engine.Frames(1);
  }
}

TEST_F(MiboShopPanelUITest, PagesAskFromOneAndAReplyForAnOlderTabIsDropped) {
  ScriptItemStore();  // more hair than a page holds, and a late page
  // Thirteen items at 12 to a page make two pages: items 101 to 112 on the first and item 113
  // alone on the second.
  for (int i = 1; i <= 13; ++i) AddItem(kAvatarStore, "2611", 100 + i, 10);
  AddItem(kAvatarStore, "2612", 201, 10);
  auto* shop = OpenShop<AvatarShopUI>("AvatarShopUI");
  ASSERT_TRUE(TickUntil([&] { return shop->Items().size() == 12; }));
  SettleRequests();
  auto first = backend.LastRequest("ItemStore/GetItemStoreContentAssetListByPage");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Field("itemStoreSeqNo"), "1");
  EXPECT_EQ(first->Field("assetGroupCode"), "2501");
  EXPECT_EQ(first->Field("pageNo"), "1");
  EXPECT_EQ(first->Field("itemCountPage"), "12");
  UI::PageController* pages = shop->PageControllerData().Controller();
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->MaxPageCount(), 2);
  // The page controller counts from 0 and the backend from 1, so index 1 goes out as pageNo 2.
  pages->SetCurrentPage(1);
  ASSERT_TRUE(TickUntil([&] { return CellNames(shop) == std::vector<std::string>{"item 113"}; }));
  EXPECT_EQ(backend.LastRequest("ItemStore/GetItemStoreContentAssetListByPage")->Field("pageNo"), "2");

  // The slow hair page comes back after the user moved on to tops.
  DelayType("2611", 400ms);
  // The delay is set before the hair page is requested, and the tab changes without a frame
  // between. The reply for tops therefore overtakes the one for hair, which arrives about 400 ms
  // later with the older request serial.
  pages->SetCurrentPage(0);
  shop->SetCategoty(1);
  ASSERT_TRUE(TickUntil([&] { return CellNames(shop) == std::vector<std::string>{"item 201"}; }));
  // The cells already match here, but the hair reply may still be under way. Checking again once
  // the requests are through is what proves that it was dropped.
  SettleRequests();
  EXPECT_EQ(CellNames(shop), std::vector<std::string>{"item 201"});
  EXPECT_EQ(shop->CurrentTypeCode(), "2612");
}

TEST_F(MiboShopPanelUITest, AShopWithoutPagesAsksForTheWholeCategory) {
  auto* shop = OpenShop<TownShopUI>("TownShopUI");
  ASSERT_TRUE(TickUntil([&] { return CellNames(shop) == std::vector<std::string>{"잔디 땅", "모래 땅"}; }));
  // This is defaultItemCountPerPage, which stands in for "everything" in a shop without page
  // controls; the avatar shop asks for 12 instead.
  EXPECT_EQ(backend.LastRequest("ItemStore/GetItemStoreContentAssetListByPage")->Field("itemCountPage"), "10000");
}

TEST_F(MiboShopPanelUITest, EntriesShowTheirPriceOrBoughtAndTheirBadges) {
  // The purchase is made before the shop opens, so the first page already reports item 26113 as
  // owned. Its cell, the third, then shows kBoughtLabel in place of a price and can no longer be
  // toggled.
  ASSERT_TRUE(PostAs(backend.TEST_IssueToken(kUserSeqNo), "MCoin/SetMCoinAssetPurchase",
                     {{"itemStoreSeqNo", "1"}, {"assetGroupCode", "2501"}, {"assetTypeCode", "2611"},
                      {"assetSeqNo", "26113"}}));
  auto* shop = OpenShop<AvatarShopUI>("AvatarShopUI");
  ASSERT_TRUE(TickUntil([&] { return shop->Items().size() == 3; }));
  struct Case {
    const char* label;
    bool toggleable;
    bool newBadge;
    bool tagBadge;
  } cases[] = {{"100", true, true, false}, {"150", true, false, true}, {"구매함", false, false, false}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    MiboShopItemCellUI* cell = shop->Items()[i];
    EXPECT_EQ(cell->Label()->text(), cases[i].label);
    EXPECT_EQ(cell->Toggle()->interactable(), cases[i].toggleable);
    EXPECT_EQ(cell->newBagdeImage->gameObject()->activeSelf(), cases[i].newBadge);
    EXPECT_EQ(cell->categoryImage->gameObject()->activeSelf(), cases[i].tagBadge);
  }
  EXPECT_EQ(shop->Items()[0]->Model()->typeCode, "2611");
  EXPECT_EQ(shop->Items()[0]->Model()->storeNo, kAvatarStore);
}

TEST_F(MiboShopPanelUITest, EveryShopTheTownOpensByNameShipsWithItsStageAndIsReused) {
  std::map<std::string, MiboShopPanelUI*> made;
  for (const char* name : {"AvatarShopUI", "TrendShopUI", "TownShopUI", "MiboPhotoShopUI", "CreatorItemMarketShopUI",
                           "CreatorFurnitureMarketShopUI", "TivraCaldane", "TivraGoodsShop"}) {
    SCOPED_TRACE(name);
    auto* shop = OpenShop<MiboShopPanelUI>(name);
    ASSERT_NE(shop, nullptr);
    // Kept by name so that the counters further down can be held to opening this very panel, not
    // merely one of the same type.
    made[name] = shop;
    EXPECT_NE(shop->CurrentPreviewPlace(), nullptr);
    EXPECT_FALSE(shop->CategoryToggles().empty());
    shop->CloseUI();
    engine.Frames(1);
    EXPECT_EQ(shop->CurrentPreviewPlace(), nullptr) << "closing takes the stage away";
  }
  // Each counter opens its shop's one panel, made on the first request.
  Engine::GameObject::Create("TrendCounter")->AddComponent<TrendShopInteraction>()->OnButtonClicked();
  EXPECT_EQ(Shown<TrendShopUI>(), made["TrendShopUI"]);
  Engine::GameObject::Create("ShopNPC")->AddComponent<MiboTownShopInteraction>()->ConfirmAction();
  EXPECT_EQ(Shown<TownShopUI>(), made["TownShopUI"]);
  auto* avatarCounter = Engine::GameObject::Create("AvatarCounter")->AddComponent<AvatarShopInteraction>();
  // Set before the click, since the click opens the shop on this index. Index 3 is the shoe tab,
  // whose two cells are awaited below.
  avatarCounter->_shopMenuIdx = 3;
  avatarCounter->OnButtonClicked();
  auto* avatar = Shown<AvatarShopUI>();
  EXPECT_EQ(avatar, made["AvatarShopUI"]);
  ASSERT_NE(avatar, nullptr);
  ASSERT_TRUE(TickUntil([&] { return CellNames(avatar) == std::vector<std::string>{"운동화", "샌들"}; }));
  EXPECT_EQ(avatar->SelectedCategoryIndex(), 3) << "the counter's category, not the shop's default";
  EXPECT_EQ(UI::PlimoraUIManager::Instance().DynamicPanelManager()->GetComponentsInChildren<TrendShopUI>(true).size(), 1u)
      << "no second copy of a shop";
}

TEST_F(MiboShopPanelUITest, ACreatorStoreShowsTheRegistrantWhileTheirItemIsChosen) {
  ScriptItemStore();  // a registrant whose nickname is markup
  AddStore(5, "2902", "logo.png", "https://market.test");
  AddItem(5, "2612", 1, 10, {{"registrationUserNickName", "<b>미나</b>"}});
  AddItem(5, "2612", 2, 10, {{"registrationUserNickName", ""}});
  auto* shop = OpenShop<CreatorItemMarketShopUI>("CreatorItemMarketShopUI");
  // Items and store record are both awaited, as the market type and the logo checked next depend
  // on the store.
  ASSERT_TRUE(TickUntil([&] { return shop->Items().size() == 2 && shop->ItemStore().has_value(); }));
  EXPECT_EQ(shop->MarketTypeCode(), ItemStoreMarketTypeCodes::Creator);
  EXPECT_FALSE(shop->_shopLogoButton->gameObject()->activeSelf()) << "a creator market shows no logo";
  // The profile's parent is the card that is shown or hidden, so the checks look at its active
  // flag and not at the profile's own.
  Engine::GameObject* card = shop->_creatorUI->transform()->parent()->gameObject();
  shop->Items()[0]->Toggle()->SetIsOn(true);
  EXPECT_TRUE(card->activeSelf());
  // The nickname is user text, so it is expected in escaped form: the tags appear as characters
  // and do not turn the name bold.
  EXPECT_EQ(shop->_creatorUI->profileNameText->text(), Engine::RichTextMarkup::Escape("<b>미나</b>"));
  // Choosing the second item also has to take the first one's card away, because its empty
  // nickname leaves nobody to show.
  shop->Items()[1]->Toggle()->SetIsOn(true);
  EXPECT_FALSE(card->activeSelf()) << "an item without a registrant shows no one";
}

}  // namespace
}  // namespace Plimora
