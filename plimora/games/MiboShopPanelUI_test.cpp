#include "plimora/games/MiboShopPanelUI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/games/AvatarShopUI.h"
#include "plimora/games/CreatorItemMarketShopUI.h"
#include "plimora/games/ShopTesting.h"
#include "plimora/games/TownShopUI.h"
#include "plimora/games/TrendShopUI.h"
#include "plimora/world/MiboTownShopInteraction.h"
#include "plimora/world/TrendShopInteraction.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;

class MiboShopPanelUITest : public Testing::ShopTest {
 protected:
  // The avatar shop's store: hair, tops and bottoms are its first three tabs.
  static constexpr int kAvatarStore = 1;
};

TEST_F(MiboShopPanelUITest, TabZeroIsChosenAtTheEndOfTheShowingFrameUnlessATabWasChosen) {
  AddItem(kAvatarStore, "2611", 11, 100);
  AddItem(kAvatarStore, "2613", 31, 100);
  struct Case {
    int chosen;  // -1: none
    const char* type;
    const char* cell;
  } cases[] = {{-1, "2611", "item 11"}, {2, "2613", "item 31"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    backend.ClearRecorded();
    auto* shop = dynamic_cast<AvatarShopUI*>(UI::PlimoraUIManager::Instance().RequestGetUI("AvatarShopUI", true));
    ASSERT_NE(shop, nullptr);
    if (c.chosen >= 0) shop->SetCategoty(c.chosen);
    ASSERT_TRUE(TickUntil([&] { return CellNames(shop) == std::vector<std::string>{c.cell}; }));
    SettleRequests();
    for (const std::string& type : AskedTypes()) EXPECT_EQ(type, c.type) << "no other tab was asked for";
    EXPECT_EQ(shop->SelectedCategoryIndex(), c.chosen < 0 ? 0 : c.chosen);
    shop->CloseUI();
    engine.Frames(1);
  }
}

TEST_F(MiboShopPanelUITest, PagesAskFromOneAndAReplyForAnOlderTabIsDropped) {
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
  pages->SetCurrentPage(1);
  ASSERT_TRUE(TickUntil([&] { return CellNames(shop) == std::vector<std::string>{"item 113"}; }));
  EXPECT_EQ(backend.LastRequest("ItemStore/GetItemStoreContentAssetListByPage")->Field("pageNo"), "2");

  // The slow hair page comes back after the user moved on to tops.
  DelayType("2611", 400ms);
  pages->SetCurrentPage(0);
  shop->SetCategoty(1);
  ASSERT_TRUE(TickUntil([&] { return CellNames(shop) == std::vector<std::string>{"item 201"}; }));
  SettleRequests();
  EXPECT_EQ(CellNames(shop), std::vector<std::string>{"item 201"});
  EXPECT_EQ(shop->CurrentTypeCode(), "2612");
}

TEST_F(MiboShopPanelUITest, AShopWithoutPagesAsksForTheWholeCategory) {
  AddItem(3, "2801", 1, 10);
  auto* shop = OpenShop<TownShopUI>("TownShopUI");
  ASSERT_TRUE(TickUntil([&] { return shop->Items().size() == 1; }));
  EXPECT_EQ(backend.LastRequest("ItemStore/GetItemStoreContentAssetListByPage")->Field("itemCountPage"), "10000");
}

TEST_F(MiboShopPanelUITest, EntriesShowTheirPriceOrBoughtAndTheirBadges) {
  AddItem(kAvatarStore, "2611", 1, 300, {{"assetNewItemYn", "Y"}, {"assetTagTypeCode", "hot"}});
  AddItem(kAvatarStore, "2611", 2, 500, {{"purchaseAssetsYn", true}, {"assetTagTypeCode", "nosuchtag"}});
  AddItem(kAvatarStore, "2611", 3, 700, {{"assetNewItemYn", ""}});
  auto* shop = OpenShop<AvatarShopUI>("AvatarShopUI");
  ASSERT_TRUE(TickUntil([&] { return shop->Items().size() == 3; }));
  struct Case {
    const char* label;
    bool toggleable;
    bool newBadge;
    bool tagBadge;
  } cases[] = {{"300", true, true, true}, {"구매함", false, false, false}, {"700", true, false, false}};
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

TEST_F(MiboShopPanelUITest, EveryShopTheTownOpensByNameShipsWithItsStage) {
  for (const char* name : {"AvatarShopUI", "TrendShopUI", "TownShopUI", "MiboPhotoShopUI", "CreatorItemMarketShopUI",
                           "CreatorFurnitureMarketShopUI", "TivraCaldane", "TivraGoodsShop"}) {
    SCOPED_TRACE(name);
    auto* shop = OpenShop<MiboShopPanelUI>(name);
    ASSERT_NE(shop, nullptr);
    EXPECT_NE(shop->CurrentPreviewPlace(), nullptr);
    EXPECT_FALSE(shop->CategoryToggles().empty());
    shop->CloseUI();
    engine.Frames(1);
    EXPECT_EQ(shop->CurrentPreviewPlace(), nullptr) << "closing takes the stage away";
  }
  // A lookup by name copies the template anew, so the counter's shop is whichever copy is shown.
  auto shown = [](auto* kind) {
    using Shop = std::remove_pointer_t<decltype(kind)>;
    for (Shop* shop : Engine::FindObjectsOfType<Shop>(false))
      if (shop->gameObject()->activeInHierarchy()) return true;
    return false;
  };
  Engine::GameObject::Create("TrendCounter")->AddComponent<TrendShopInteraction>()->OnButtonClicked();
  EXPECT_TRUE(shown(static_cast<TrendShopUI*>(nullptr)));
  Engine::GameObject::Create("ShopNPC")->AddComponent<MiboTownShopInteraction>()->ConfirmAction();
  EXPECT_TRUE(shown(static_cast<TownShopUI*>(nullptr)));
}

TEST_F(MiboShopPanelUITest, ACreatorStoreShowsTheRegistrantWhileTheirItemIsChosen) {
  AddStore(5, "2902", "logo.png", "https://market.test");
  AddItem(5, "2612", 1, 10, {{"registrationUserNickName", "<b>미나</b>"}});
  AddItem(5, "2612", 2, 10, {{"registrationUserNickName", ""}});
  auto* shop = OpenShop<CreatorItemMarketShopUI>("CreatorItemMarketShopUI");
  ASSERT_TRUE(TickUntil([&] { return shop->Items().size() == 2 && shop->ItemStore().has_value(); }));
  EXPECT_EQ(shop->MarketTypeCode(), ItemStoreMarketTypeCodes::Creator);
  EXPECT_FALSE(shop->_shopLogoButton->gameObject()->activeSelf()) << "a creator market shows no logo";
  Engine::GameObject* card = shop->_creatorUI->transform()->parent()->gameObject();
  shop->Items()[0]->Toggle()->SetIsOn(true);
  EXPECT_TRUE(card->activeSelf());
  EXPECT_EQ(shop->_creatorUI->profileNameText->text(), Engine::RichTextMarkup::Escape("<b>미나</b>"));
  shop->Items()[1]->Toggle()->SetIsOn(true);
  EXPECT_FALSE(card->activeSelf()) << "an item without a registrant shows no one";
}

}  // namespace
}  // namespace Plimora
