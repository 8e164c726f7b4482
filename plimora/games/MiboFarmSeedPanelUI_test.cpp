/*
 * Drives the shipped farm with simulated walks, clicks and backend replies, following a seed from
 * the shop to the saved farm file. The first test takes the whole path: purchase, seed count, the
 * panel of the soil walked to, planting, the spent seed and the upload. The second refuses one
 * purchase and retries on the same popup, and the third tries to plant as a guest. Backend results
 * arrive over later frames, so a step that needs one waits for it before reading on.
 */
#include "plimora/games/MiboFarmSeedPanelUI.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/ui/UIDriver.h"
#include "plimora/games/TownGamesTesting.h"
#include "plimora/games/MiboFarmTree.h"
#include "plimora/games/MiboFarmUI.h"
#include "plimora/games/Soil.h"
#include "plimora/games/SoilInteraction.h"
#include "plimora/games/UserPoint.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/FruitShopNPCTalkInteraction.h"

namespace Plimora::Testing {
namespace {

using MiboFarmSeedPanelUITest = ShippedFarmTest;

TEST_F(MiboFarmSeedPanelUITest, ASeedBoughtFromTheSellerIsPlantedOnASoilAndSpent) {
  EXPECT_TRUE(registry->FarmUI()->gameObject()->activeInHierarchy()) << "the overlay stands inside";
  EXPECT_EQ(registry->FarmUI()->_nickName->text(), "<b>개발자</b>의 W 농장");

  auto* seller = registry->Farm()->GetComponentInChildren<FruitShopNPCTalkInteraction>(true);
  ASSERT_NE(seller, nullptr);
  WalkTo(seller->transform());
  ASSERT_TRUE(engine.FramesUntil([&] { return seller->_appleButton->gameObject()->activeInHierarchy(); }, 120));
  ASSERT_NO_FATAL_FAILURE(BuySeed(seller->_appleButton.get()));
  // SeedData may still be null while frames pass, so the pointer is tested before the count.
  ASSERT_TRUE(FramesUntilReply([&] { return farm->SeedData() && farm->SeedData()->Apple == 1; }));
  const auto bought = backend.LastRequest("MCoin/SetMCoinItemPurchase");
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->Field("itemStoreSeqNo"), "3");
  EXPECT_EQ(bought->Field("itemSeqNo"), "3") << "the apple seed";
  ASSERT_TRUE(FramesUntilReply([&] { return !backend.Requests("MCoin/GetMCoin").empty(); })) << "the balance reloads";

  // Index 1 is also the Id expected of the saved tree at the end.
  Soil* soil = registry->soils[1].get();
  auto* interaction = soil->GetComponent<SoilInteraction>();
  WalkTo(soil->transform());
  ASSERT_TRUE(engine.FramesUntil([&] { return interaction->_panelActivator2->gameObject()->activeInHierarchy(); }, 120));
  EXPECT_FALSE(seller->_appleButton->gameObject()->activeInHierarchy()) << "the seller's buttons went with the player";
  ASSERT_TRUE(Engine::UIDriver::Click(interaction->_panelActivator2->gameObject()));
  MiboFarmSeedPanelUI* panel = registry->SeedPanelUI();
  ASSERT_TRUE(panel->_root->isOn());
  engine.Frames(30);
  // One apple seed was bought and no grape seed, so the apple shows 1 without its overlay, while
  // the grape shows 0, is overlaid and takes no click. Coffee needs no seed and stays available.
  EXPECT_EQ(panel->_appleSeedCount->text(), "1");
  EXPECT_EQ(panel->_grapeSeedCount->text(), "0");
  EXPECT_FALSE(panel->_grapeSeedButton->interactable());
  EXPECT_TRUE(panel->_grapeButtonDisabledObject->activeSelf());
  EXPECT_FALSE(panel->_appleButtonDisabledObject->activeSelf());
  EXPECT_TRUE(panel->_coffeeSeedButton->interactable());

  // Planting happens within the click: the tree and the closed panel are checked with no frame in
  // between. The seed count drops only later, hence the wait for it.
  ASSERT_TRUE(Engine::UIDriver::Click(panel->_appleSeedButton->gameObject()));
  ASSERT_NE(soil->tree, nullptr);
  EXPECT_EQ(soil->tree->treeType, MiboFarmTreeType::Apple);
  EXPECT_FALSE(panel->_root->isOn()) << "choosing closes the panel";
  ASSERT_TRUE(FramesUntilReply([&] { return farm->SeedData() && farm->SeedData()->Apple == 0; })) << "the seed is spent";
  // Waiting for a SetFarm request makes sure that there is one to read before saved is
  // dereferenced.
  ASSERT_TRUE(FramesUntilReply([&] { return farm->CanSaveData() && !backend.Requests("MiniGame/SetFarm").empty(); }));
  const auto saved = backend.LastRequest("MiniGame/SetFarm");
  // The upload is JSON within JSON: the file's bytes give the wrapper, and its SaveData text is
  // parsed again for the farm. CoffeeTrees holds the other kinds too, here an apple tree.
  auto wrapper = Engine::Json::FromJson<MiboFarmServerData>(saved->File("userFarmFile")->bytes);
  const auto trees = Engine::Json::FromJson<MiboFarmData>(*wrapper->SaveData)->CoffeeTrees;
  ASSERT_EQ(trees.size(), 1u);
  EXPECT_EQ(trees[0].Id, 1);
  EXPECT_EQ(trees[0].Type, static_cast<std::int32_t>(MiboFarmTreeType::Apple));
}

TEST_F(MiboFarmSeedPanelUITest, ARefusedPurchaseWarnsAndKeepsThePopupForAnotherTry) {
  Engine::LogCapture quiet;
  // The scripted refusal stays in place until ClearScripts, so the first confirmation fails and
  // the second gets the normal answer.
  backend.Script("MCoin/SetMCoinItemPurchase", Reply::Envelope(11152, "not enough coins"));
  auto* seller = registry->Farm()->GetComponentInChildren<FruitShopNPCTalkInteraction>(true);
  seller->OnStartInteraction();
  FruitShopUI* shop = seller->OpenSeedShop(SeedType::Grape);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->_seedName->text(), "포도 씨앗");
  shop->_confirmButton->onClick.Invoke();
  ASSERT_TRUE(FramesUntilReply([&] {
    // The shop popup is open as well, so the warning is looked for by name among the active
    // popups, whose entries may be null.
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (popup && popup->gameObject()->name() == UserPoint::kPointWarningPopupName) return true;
    return false;
  }));
  // The same instance must still be open, because the retry below presses its button through the
  // old pointer.
  EXPECT_EQ(OpenShop(), shop);
  backend.ClearScripts();
  shop->_confirmButton->onClick.Invoke();
  ASSERT_TRUE(FramesUntilReply([&] { return farm->SeedData() && farm->SeedData()->Grape == 1; }));
  // The popup goes after the successful purchase, so shop must not be used past this wait.
  ASSERT_TRUE(FramesUntilReply([&] { return LiveObjectsOfType<FruitShopUI>().empty(); }));
}

TEST_F(MiboFarmSeedPanelUITest, AGuestAtASoilGetsNoPlantingButtons) {
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Guest);
  Soil* soil = registry->soils[0].get();
  auto* interaction = soil->GetComponent<SoilInteraction>();
  interaction->OnStartInteraction();
  EXPECT_FALSE(interaction->_panelActivator1->gameObject()->activeInHierarchy());
  EXPECT_FALSE(interaction->_panelActivator2->gameObject()->activeInHierarchy());
  // Planting is called directly, past the hidden buttons, to show that the soil itself refuses a
  // guest.
  soil->PlantTree(MiboFarmTreeType::Coffee);
  EXPECT_EQ(soil->tree, nullptr);
}

}  // namespace
}  // namespace Plimora::Testing
