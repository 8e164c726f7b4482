#include "plimora/games/AvatarShopUIBase.h"

#include <gtest/gtest.h>

#include "plimora/games/AvatarShopUI.h"
#include "plimora/games/ShopTesting.h"
#include "plimora/games/ShoppingCartUIPopup.h"

namespace Plimora {
namespace {

constexpr int kAvatarStore = 1;

class AvatarShopUIBaseTest : public Testing::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    AddItem(kAvatarStore, "2611", 11, 100);
    AddItem(kAvatarStore, "2611", 12, 200);
    AddItem(kAvatarStore, "2612", 21, 300);
  }
  static std::vector<std::int32_t> Held(const AvatarShopUIBase* shop) {
    std::vector<std::int32_t> held;
    for (const auto& item : shop->SelectedItems()) held.push_back(item->assetSeqNo);
    return held;
  }
  // Hair 12 and top 21 chosen, after hair 11 was replaced by hair 12.
  AvatarShopUI* OpenWithTwoChosen() {
    auto* shop = OpenShop<AvatarShopUI>("AvatarShopUI");
    EXPECT_TRUE(TickUntil([&] { return shop->Items().size() == 2; }));
    shop->Items()[0]->Toggle()->SetIsOn(true);
    shop->Items()[1]->Toggle()->SetIsOn(true);
    EXPECT_EQ(Held(shop), std::vector<std::int32_t>{12}) << "a second hair replaces the first";
    shop->SetCategoty(1);
    EXPECT_TRUE(TickUntil([&] { return CellNames(shop) == std::vector<std::string>{"item 21"}; }));
    shop->Items()[0]->Toggle()->SetIsOn(true);
    return shop;
  }
  ShoppingCartUIPopup* OpenCart(AvatarShopUI* shop) {
    EXPECT_TRUE(Engine::UIDriver::Click(shop->ConfirmButton()->gameObject()));
    engine.Frames(1);
    return shop->Cart();
  }
};

TEST_F(AvatarShopUIBaseTest, TheCartBillsOneItemPerTypeAndBuysThemAsOneOrder) {
  UserPoint* coins = LoadedCounter(500);
  AvatarShopUI* shop = OpenWithTwoChosen();
  EXPECT_EQ(Held(shop), (std::vector<std::int32_t>{12, 21}));
  EXPECT_EQ(shop->ConfirmButtonText()->text(), "선택완료 2");
  shop->SetCategoty(0);
  ASSERT_TRUE(TickUntil([&] { return shop->Items().size() == 2; }));
  EXPECT_FALSE(shop->Items()[0]->Toggle()->isOn());
  EXPECT_TRUE(shop->Items()[1]->Toggle()->isOn()) << "a reloaded page shows the held item on";

  ShoppingCartUIPopup* cart = OpenCart(shop);
  ASSERT_NE(cart, nullptr);
  ASSERT_EQ(cart->ItemCells().size(), 2u);
  EXPECT_EQ(cart->_itemsCount->text(), "2개 선택");
  EXPECT_EQ(cart->_priceSum->text(), "500W");
  EXPECT_TRUE(cart->ConfirmButton()->interactable()) << "a balance of exactly the total may buy";
  ASSERT_TRUE(Engine::UIDriver::Click(cart->ConfirmButton()->gameObject()));
  ASSERT_TRUE(TickUntil([&] { return Bought(12) && !shop->IsPurchasing(); }));
  const auto sent = backend.LastRequest("MCoin/SetMCoinMultiAssetPurchase");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->Field("assetSeqNo_2611"), "12");
  EXPECT_EQ(sent->Field("assetSeqNo_2612"), "21");
  EXPECT_EQ(sent->Field("itemStoreSeqNo"), "1");
  EXPECT_EQ(sent->Field("assetGroupCode"), "2501");
  EXPECT_TRUE(shop->SelectedItems().empty());
  EXPECT_EQ(shop->ConfirmButtonText()->text(), "선택완료 0");
  ASSERT_TRUE(TickUntil([&] { return coins->CurrentPoint() == 0 && shop->Items()[1]->Label()->text() == "구매함"; }));
  EXPECT_FALSE(shop->ConfirmButton()->interactable());
}

TEST_F(AvatarShopUIBaseTest, ACartAboveTheBalanceCannotBeConfirmedAndCancellingKeepsTheSelection) {
  LoadedCounter(499);
  AvatarShopUI* shop = OpenWithTwoChosen();
  ShoppingCartUIPopup* cart = OpenCart(shop);
  ASSERT_NE(cart, nullptr);
  EXPECT_FALSE(cart->ConfirmButton()->interactable());
  ASSERT_TRUE(Engine::UIDriver::Click(cart->cancelButton->gameObject()));
  engine.Frames(30);
  EXPECT_EQ(Held(shop), (std::vector<std::int32_t>{12, 21}));
  EXPECT_TRUE(backend.Requests("MCoin/SetMCoinMultiAssetPurchase").empty());
}

}  // namespace
}  // namespace Plimora
