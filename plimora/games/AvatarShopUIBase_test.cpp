/*
 * Checks the clothes shop from choosing items to the order stored on the backend, using the avatar
 * shop as the concrete panel. OpenWithTwoChosen builds the shared selection across two categories,
 * and OpenCart confirms it into the cart popup. One test pays with exactly the total, the other
 * falls one coin short and cancels.
 */
#include "plimora/games/AvatarShopUIBase.h"

#include <gtest/gtest.h>

#include "plimora/games/AvatarShopUI.h"
#include "plimora/games/ShopTesting.h"
#include "plimora/games/ShoppingCartUIPopup.h"

namespace Plimora {
namespace {

// The default profile's avatar store: hair 26111 (100) and 26112 (150), top 26121 (100).
constexpr std::int32_t kShortHair = 26111, kCurlyHair = 26112, kStripedTop = 26121;

class AvatarShopUIBaseTest : public Testing::ShopTest {
 protected:
  // Returns the numbers in selection order, which the comparisons below rely on.
  static std::vector<std::int32_t> Held(const AvatarShopUIBase* shop) {
    std::vector<std::int32_t> held;
    for (const auto& item : shop->SelectedItems()) held.push_back(item->assetSeqNo);
    return held;
  }
  // The curly hair and the striped top chosen, after the short hair was replaced by the curly one.
  AvatarShopUI* OpenWithTwoChosen() {
    auto* shop = OpenShop<AvatarShopUI>("AvatarShopUI");
    EXPECT_TRUE(TickUntil([&] { return shop->Items().size() == 3; }));
    shop->Items()[0]->Toggle()->SetIsOn(true);
    shop->Items()[1]->Toggle()->SetIsOn(true);
    // Both hairs share type 2611, so the one chosen last stays; the bill is then 150 + 100 = 250,
    // not 350.
    EXPECT_EQ(Held(shop), std::vector<std::int32_t>{kCurlyHair}) << "a second hair replaces the first";
    shop->SetCategoty(1);
    // Both categories show three cells, so the count alone cannot tell that the new page has come;
    // the first cell's name does.
    EXPECT_TRUE(TickUntil([&] { return CellNames(shop).size() == 3 && CellNames(shop)[0] == "줄무늬 티셔츠"; }));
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
  UserPoint* coins = LoadedCounter(250);
  AvatarShopUI* shop = OpenWithTwoChosen();
  EXPECT_EQ(Held(shop), (std::vector<std::int32_t>{kCurlyHair, kStripedTop}));
  EXPECT_EQ(shop->ConfirmButtonText()->text(), "선택완료 2");
  shop->SetCategoty(0);
  // Going back reloads the cells, so their toggles must be set again from the selection held by
  // the shop.
  ASSERT_TRUE(TickUntil([&] { return shop->Items().size() == 3 && CellNames(shop)[0] == "단발 머리"; }));
  EXPECT_FALSE(shop->Items()[0]->Toggle()->isOn());
  EXPECT_TRUE(shop->Items()[1]->Toggle()->isOn()) << "a reloaded page shows the held item on";

  ShoppingCartUIPopup* cart = OpenCart(shop);
  ASSERT_NE(cart, nullptr);
  ASSERT_EQ(cart->ItemCells().size(), 2u);
  EXPECT_EQ(cart->_itemsCount->text(), "2개 선택");
  EXPECT_EQ(cart->_priceSum->text(), "250W");
  EXPECT_TRUE(cart->ConfirmButton()->interactable()) << "a balance of exactly the total may buy";
  ASSERT_TRUE(Engine::UIDriver::Click(cart->ConfirmButton()->gameObject()));
  // The selection can be checked right after this wait, because the purchase outcome is handled in
  // the same call that clears the flag.
  ASSERT_TRUE(TickUntil([&] { return !shop->IsPurchasing(); }));
  const auto sent = backend.LastRequest("MCoin/SetMCoinMultiAssetPurchase");
  ASSERT_TRUE(sent);
  // Each field name ends in the type code and its value is the chosen item, so one request can
  // carry one item per type.
  EXPECT_EQ(sent->Field("assetSeqNo_2611"), std::to_string(kCurlyHair));
  EXPECT_EQ(sent->Field("assetSeqNo_2612"), std::to_string(kStripedTop));
  EXPECT_EQ(sent->Field("itemStoreSeqNo"), "1");
  EXPECT_EQ(sent->Field("assetGroupCode"), "2501");
  EXPECT_TRUE(shop->SelectedItems().empty());
  EXPECT_EQ(shop->ConfirmButtonText()->text(), "선택완료 0");
  // The balance, 250 - 250 = 0, and the bought label come from later replies, so they need a wait
  // of their own.
  ASSERT_TRUE(TickUntil([&] { return coins->CurrentPoint() == 0 && shop->Items()[1]->Label()->text() == "구매함"; }));
  EXPECT_FALSE(shop->ConfirmButton()->interactable());
  EXPECT_TRUE(BoughtOnBackend(kAvatarStore, "2501", "2611", kCurlyHair));
  EXPECT_TRUE(BoughtOnBackend(kAvatarStore, "2501", "2612", kStripedTop));
  EXPECT_FALSE(BoughtOnBackend(kAvatarStore, "2501", "2611", kShortHair));
}

TEST_F(AvatarShopUIBaseTest, ACartAboveTheBalanceCannotBeConfirmedAndCancellingKeepsTheSelection) {
  // One coin below the total of 250, the nearest balance that must be refused.
  LoadedCounter(249);
  AvatarShopUI* shop = OpenWithTwoChosen();
  ShoppingCartUIPopup* cart = OpenCart(shop);
  ASSERT_NE(cart, nullptr);
  EXPECT_FALSE(cart->ConfirmButton()->interactable());
  ASSERT_TRUE(Engine::UIDriver::Click(cart->cancelButton->gameObject()));
  // Some frames pass so that an order sent by mistake would show up in the record.
  engine.Frames(30);
  EXPECT_EQ(Held(shop), (std::vector<std::int32_t>{kCurlyHair, kStripedTop}));
  EXPECT_TRUE(backend.Requests("MCoin/SetMCoinMultiAssetPurchase").empty());
}

}  // namespace
}  // namespace Plimora
