/*
 * Runs the single-choice shop through the trend shop against the dev backend: choosing and
 * previewing, buying, and two kinds of failed purchase. The main fixture registers simple box
 * objects for the two sofas, so positions on the stage can be worked out by hand; the last test
 * loads a bundle built from its folder instead. Cell 0 is the fabric sofa and cell 1 the leather
 * one. Replies come later, so the tests tick until a state is reached before they check it.
 */
#include "plimora/games/SingleSelectableShopUI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/assets/BundleBuilder.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "plimora/avatar/AvatarTesting.h"
#include "plimora/editing/HomeBlueprints.h"
#include "plimora/games/ShopTesting.h"
#include "plimora/games/TrendShopUI.h"
#include "plimora/ui/PlimoraUICommonPopup.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;

constexpr const char* kSofa = "2701";
// The trend store's two sofas in the default profile.
constexpr int kFabricSofa = 27011;  // 200 coins
constexpr int kLeatherSofa = 27012;

class SingleSelectableShopUITest : public Testing::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // The sofas' objects, each standing on a box half a unit above its origin.
    for (int seqNo : {kFabricSofa, kLeatherSofa}) {
      items.Add(kSofa, seqNo);
      // Registered under the name that the download reply in the stage test gives as assetName, so
      // that load ends in this box.
      Engine::Blueprints::Register(Testing::ItemStore::BlueprintOf(kSofa, seqNo), [](Engine::GameObject& root) {
        auto* box = root.AddComponent<Engine::BoxCollider>();
        box->SetCenter({0, 1, 0});
        box->SetSize({1, 1, 1});
      });
    }
  }
  // Returns once both sofas have cells and open requests have settled, so replies from opening do
  // not fall into the test's own steps.
  TrendShopUI* OpenTrendShop() {
    auto* shop = OpenShop<TrendShopUI>("TrendShopUI");
    EXPECT_TRUE(TickUntil([&] { return shop->Items().size() == 2; }));
    SettleRequests();
    return shop;
  }
  // The objects standing on the stage now.
  static std::vector<Engine::GameObject*> OnStage(const MiboShopPanelUI* shop) {
    std::vector<Engine::GameObject*> shown;
    if (!shop->CurrentPreviewPlace()) return shown;
    for (Engine::Transform* child : shop->CurrentPreviewPlace()->ProductRoot()->children())
      shown.push_back(child->gameObject());
    return shown;
  }
  // Goes through the toggle's change event and returns without waiting for the object to load.
  void Choose(MiboShopPanelUI* shop, std::size_t cell) { shop->Items()[cell]->Toggle()->SetIsOn(true); }
  // Chosen, with its preview loaded.
  void ChooseAndLoad(MiboShopPanelUI* shop, std::size_t cell) {
    Choose(shop, cell);
    // The touch block is up while an object loads, so its going off marks the end of the load.
    EXPECT_TRUE(TickUntil([&] { return !shop->_touchBlockObject->activeSelf(); }));
  }

  // Uses backend and served of the base fixtures, which are built before this member and destroyed
  // after it.
  Testing::ItemStore items{backend, served.path()};
};

TEST_F(SingleSelectableShopUITest, TheChosenItemStandsOnTheStageAndOnlyTheNewestLoadSurvives) {
  LoadedCounter(1000);
  TrendShopUI* shop = OpenTrendShop();
  ASSERT_NE(shop->CurrentPreviewPlace(), nullptr);
  EXPECT_EQ(shop->CurrentPreviewPlace()->transform()->position(), MiboShopPanelUI::kPreviewPlacePosition);
  ASSERT_NE(shop->PreviewRenderTexture(), nullptr);
  EXPECT_EQ(shop->CurrentPreviewPlace()->PlaceCamera()->targetTexture(), shop->PreviewRenderTexture());

  // The first sofa's object arrives late, after the second was chosen.
  backend.Handle("ItemStore/GetAndDownloadItemStoreContentAsset", [](const Dev::RecordedRequest& request) {
    const int seqNo = request.IntField("assetSeqNo").value_or(0);
    Dev::Reply reply = Dev::Reply::Envelope(
        200, "ok",
        {{"assetGroupCode", "2502"},
         {"assetTypeCode", kSofa},
         {"assetSeqNo", seqNo},
         {"assetName", Testing::ItemStore::BlueprintOf(kSofa, seqNo)},
         {"assetAosFilePath", "/files/bundles/" + Testing::ItemStore::FileName(kSofa, seqNo)},
         {"assetVersionNo", 1}});
    // Held back so that the second choice's object can reach the stage before this reply comes.
    if (seqNo == kFabricSofa) reply.WithDelay(300ms);
    return reply;
  });
  Choose(shop, 0);
  // Chosen without waiting: the toggle group switches cell 0 off, which removes the fabric sofa
  // before the leather one is stored.
  Choose(shop, 1);
  ASSERT_TRUE(TickUntil([&] { return OnStage(shop).size() == 1; }));
  // One object on the stage is not yet proof, as the late reply may still be under way; the stage
  // is read again after it has landed.
  SettleRequests();
  engine.Frames(2);
  const std::vector<Engine::GameObject*> shown = OnStage(shop);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shop->SelectedItem()->assetSeqNo, kLeatherSofa);
  EXPECT_EQ(shop->PreviewController()->PreviewObject(), shown[0]);
  // Its box bottom (0.5) is lifted to the stage's floor at the trend studio's scale of 2.
  EXPECT_EQ(shown[0]->transform()->localPosition(), Engine::Vector3(0, -1, 0));
  // At scale 2 the box bottom moves from 0.5 to 1, which gives the y of -1 checked above.
  EXPECT_EQ(shown[0]->transform()->localScale(), Engine::Vector3(2, 2, 2));
  EXPECT_TRUE(shop->ConfirmButton()->interactable());
  EXPECT_FALSE(shop->_touchBlockObject->activeSelf());

  shop->Items()[1]->Toggle()->SetIsOn(false);
  engine.Frames(1);
  EXPECT_TRUE(OnStage(shop).empty()) << "switching the only item off takes it off the stage";
  EXPECT_FALSE(shop->ConfirmButton()->interactable());
  EXPECT_FALSE(shop->ClearButton()->interactable());
}

TEST_F(SingleSelectableShopUITest, APurchaseDisablesTheShopWhileItRunsAndShowsTheItemBoughtAfter) {
  // 500 coins less the fabric sofa's 200 leave the 300 expected at the end.
  UserPoint* coins = LoadedCounter(500);
  TrendShopUI* shop = OpenTrendShop();
  ChooseAndLoad(shop, 0);
  ASSERT_TRUE(shop->ConfirmButton()->interactable());
  ASSERT_TRUE(Engine::UIDriver::Click(shop->ConfirmButton()->gameObject()));
  EXPECT_TRUE(shop->IsPurchasing());
  for (Engine::Selectable* control :
       std::initializer_list<Engine::Selectable*>{shop->ConfirmButton(), shop->ClearButton(), shop->CategoryToggles()[0],
                                                  shop->Items()[1]->Toggle()})
    EXPECT_FALSE(control->interactable()) << control->gameObject()->name();
  EXPECT_TRUE(shop->CloseButton()->interactable());
  // The click's result is not asserted, since the button is disabled; the request count below
  // shows whether it had an effect.
  Engine::UIDriver::Click(shop->ConfirmButton()->gameObject());
  ASSERT_TRUE(TickUntil([&] { return !shop->IsPurchasing(); }));
  EXPECT_EQ(backend.Requests("MCoin/SetMCoinAssetPurchase").size(), 1u) << "a second tap while it runs buys nothing";
  const auto sent = backend.LastRequest("MCoin/SetMCoinAssetPurchase");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->Field("itemStoreSeqNo"), "2");
  EXPECT_EQ(sent->Field("assetGroupCode"), "2502");
  EXPECT_EQ(sent->Field("assetTypeCode"), kSofa);
  EXPECT_EQ(sent->Field("assetSeqNo"), std::to_string(kFabricSofa));
  EXPECT_EQ(shop->SelectedItem(), nullptr);
  // The counter and the cell's label may change after the purchase flag has dropped, so both are
  // waited for.
  ASSERT_TRUE(TickUntil([&] { return coins->CurrentPoint() == 300 && shop->Items()[0]->Label()->text() == "구매함"; }));
  EXPECT_TRUE(BoughtOnBackend(kTrendStore, "2502", kSofa, kFabricSofa));
  EXPECT_FALSE(shop->Items()[0]->Toggle()->interactable());
  EXPECT_TRUE(shop->Items()[1]->Toggle()->interactable());
}

TEST_F(SingleSelectableShopUITest, AShortBalanceRefusalWarnsAboutCoinsAndAnyOtherFailureSaysThePurchaseFailed) {
  struct Case {
    bool backendDown;
    const char* popup;
  } cases[] = {{false, "PointWarningUIPopup"}, {true, "CommonPopup"}};
  LoadedCounter(1000);
  TrendShopUI* shop = OpenTrendShop();
  SetBalance(100);  // spent elsewhere: the counter still shows 1000, and the backend refuses
  // The first pass gets the backend's own refusal, 100 coins against a price of 200; the second
  // scripts a 500 reply. The sofa is still chosen when the second pass begins.
  for (Case& c : cases) {
    SCOPED_TRACE(c.popup);
    ChooseAndLoad(shop, 0);
    ASSERT_TRUE(shop->ConfirmButton()->interactable());
    Engine::LogCapture quiet;
    if (c.backendDown) backend.Script("MCoin/SetMCoinAssetPurchase", Dev::Reply::HttpError(500, 10999, "down"));
    ASSERT_TRUE(Engine::UIDriver::Click(shop->ConfirmButton()->gameObject()));
    ASSERT_TRUE(TickUntil([&] { return !shop->IsPurchasing(); }));
    const auto& popups = UI::PlimoraUIManager::Instance().ActivePopups();
    ASSERT_FALSE(popups.empty());
    EXPECT_TRUE(popups.back()->gameObject()->name().starts_with(c.popup)) << popups.back()->gameObject()->name();
    EXPECT_NE(shop->SelectedItem(), nullptr) << "the selection stays";
    EXPECT_TRUE(shop->ConfirmButton()->interactable()) << "the buttons come back";
    popups.back()->ClosePopup();
    // Lets the closed popup leave before the next pass reads popups.back().
    engine.Frames(30);
  }
  EXPECT_FALSE(BoughtOnBackend(kTrendStore, "2502", kSofa, kFabricSofa));
}

// The dev backend's own answer and bundle: the fabric sofa's bundle as the bundle tool builds it.
class ShippedPreviewTest : public Testing::ShopTest {};

TEST_F(ShippedPreviewTest, TheFabricSofaStandsOnTheStageFromItsShippedBundle) {
  HomeBlueprints::Register();
  // Gives item_2701_27011, the name of both the source folder and the served file.
  const std::string bundle = "item_2701_" + std::to_string(kFabricSofa);
  const Engine::Result<Engine::Bytes> file =
      Engine::BundleBuilder::BuildFromFolder(std::filesystem::path(PLIMORA_DEFAULT_BUNDLES) / bundle);
  ASSERT_TRUE(file);
  std::filesystem::create_directories(served.path() / "bundles");
  // Has to be in place before the sofa is chosen; served is offered under files/, so the bundle is
  // found at files/bundles/item_2701_27011.
  Engine::TestTempFolder::Write(served.path() / "bundles" / bundle, std::string(file->begin(), file->end()));
  LoadedCounter(1000);
  auto* shop = OpenShop<TrendShopUI>("TrendShopUI");
  ASSERT_TRUE(TickUntil([&] { return shop->Items().size() == 2; }));
  shop->Items()[0]->Toggle()->SetIsOn(true);
  ASSERT_TRUE(TickUntil([&] { return shop->PreviewController()->PreviewObject() != nullptr; }));
  Engine::GameObject* sofa = shop->PreviewController()->PreviewObject();
  EXPECT_EQ(sofa->transform()->parent(), shop->CurrentPreviewPlace()->ProductRoot());
  EXPECT_EQ(sofa->transform()->localScale(), Engine::Vector3(2, 2, 2)) << "the trend studio's scale";
  EXPECT_TRUE(shop->ConfirmButton()->interactable());
}

}  // namespace
}  // namespace Plimora
