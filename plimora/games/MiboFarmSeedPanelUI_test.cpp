#include "plimora/games/MiboFarmSeedPanelUI.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/json/Json.h"
#include "engine/ui/UIDriver.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/games/FruitShopUI.h"
#include "plimora/games/GamesBlueprints.h"
#include "plimora/games/MiboFarm.h"
#include "plimora/games/MiboFarmTree.h"
#include "plimora/games/MiboFarmTreeManager.h"
#include "plimora/games/MiboFarmUI.h"
#include "plimora/games/Soil.h"
#include "plimora/games/UserPoint.h"
#include "plimora/games/SoilInteraction.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/FruitShopNPCTalkInteraction.h"
#include "plimora/world/MiboTownScene.h"
#include "plimora/world/MiboTownStore.h"
#include "plimora/world/MiboTownTesting.h"
#include "plimora/world/SpecialNPCBlueprints.h"

namespace Plimora::Testing {
namespace {

// The farm of the shipped town, entered through its door, against the dev backend's farms, seeds
// and coins (the default user holds 1500).
class MiboFarmSeedPanelUITest : public MiboTownTest {
 protected:
  void SetUp() override {
    MiboTownTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(SignIn());
    defaultBundle = UI::Testing::LoadDefaultBundle();
    townBundle = UI::Testing::LoadTownBundle();
    // The client root again, now with the games' parts (the coin counter).
    Client::ClearNow();
    GamesBlueprints::Register();
    client = Client::Instance();
    SpecialNPCBlueprints::Register();
    MiboTownScene::Register();
    Engine::SceneManager::LoadScene(MiboTownScene::kSceneName);
    engine.Frames(2);
    for (MiboTownStore* store : LiveObjectsOfType<MiboTownStore>())
      if (auto* found = dynamic_cast<MiboFarm*>(store)) farm = found;
    ASSERT_NE(farm, nullptr);
    // A new user's farm is made on the backend's word that there is none.
    ASSERT_TRUE(FramesUntilReply([&] { return !backend.Requests("MiniGame/CreateFarm").empty(); }));
    ASSERT_TRUE(FramesUntilRepliesSettle());
    farm->OnGoInsideStore();
    ASSERT_TRUE(engine.FramesUntil([&] { return farm->CoffeeTreeManager() != nullptr; }, 300));
    registry = farm->CoffeeTreeManager();
  }
  void TearDown() override {
    FramesUntilRepliesSettle();
    for (auto* bundle : {&defaultBundle, &townBundle})
      if (*bundle) (*bundle)->Unload(true);
    MiboTownTest::TearDown();
  }
  // Stands a step from the place on the side of the interior's way in, facing it.
  void WalkTo(Engine::Transform* place) {
    const Engine::Vector3 target = place->position();
    Engine::Vector3 back = MiboTownStore::CurrentEnteredStore()->indoorScript()->SpawnPoint()->position() - target;
    back.y = 0;
    const Engine::Vector3 at = target + back.normalized() * 1.5f;
    client->Player()->playerController->MovePosition(at, Engine::Quaternion::LookRotation(Engine::Vector3(target.x - at.x, 0, target.z - at.z)), false);
  }
  static FruitShopUI* OpenShop() {
    auto shops = LiveObjectsOfType<FruitShopUI>();
    return shops.size() == 1 && shops[0]->gameObject()->activeInHierarchy() ? shops[0] : nullptr;
  }
  // Buys one seed of the seller's button through the purchase popup.
  void BuySeed(Engine::Button* sellerButton) {
    ASSERT_TRUE(Engine::UIDriver::Click(sellerButton->gameObject()));
    FruitShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(engine.FramesUntil([&] { return !shop->_popupUI || shop->_popupUI->isOn(); }, 60));
    engine.Frames(30);  // the popup's fade-in
    ASSERT_TRUE(Engine::UIDriver::Click(shop->_confirmButton->gameObject()));
    ASSERT_TRUE(FramesUntilReply([&] { return LiveObjectsOfType<FruitShopUI>().empty(); }));
  }

  std::shared_ptr<Engine::AssetBundle> defaultBundle, townBundle;
  MiboFarm* farm = nullptr;
  MiboFarmTreeManager* registry = nullptr;
};

TEST_F(MiboFarmSeedPanelUITest, ASeedBoughtFromTheSellerIsPlantedOnASoilAndSpent) {
  EXPECT_TRUE(registry->FarmUI()->gameObject()->activeInHierarchy()) << "the overlay stands inside";
  EXPECT_EQ(registry->FarmUI()->_nickName->text(), "<b>개발자</b>의 W 농장");

  auto* seller = registry->Farm()->GetComponentInChildren<FruitShopNPCTalkInteraction>(true);
  ASSERT_NE(seller, nullptr);
  WalkTo(seller->transform());
  ASSERT_TRUE(engine.FramesUntil([&] { return seller->_appleButton->gameObject()->activeInHierarchy(); }, 120));
  ASSERT_NO_FATAL_FAILURE(BuySeed(seller->_appleButton.get()));
  ASSERT_TRUE(FramesUntilReply([&] { return farm->SeedData() && farm->SeedData()->Apple == 1; }));
  const auto bought = backend.LastRequest("MCoin/SetMCoinItemPurchase");
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->Field("itemStoreSeqNo"), "3");
  EXPECT_EQ(bought->Field("itemSeqNo"), "3") << "the apple seed";
  ASSERT_TRUE(FramesUntilReply([&] { return !backend.Requests("MCoin/GetMCoin").empty(); })) << "the balance reloads";

  Soil* soil = registry->soils[1].get();
  auto* interaction = soil->GetComponent<SoilInteraction>();
  WalkTo(soil->transform());
  ASSERT_TRUE(engine.FramesUntil([&] { return interaction->_panelActivator2->gameObject()->activeInHierarchy(); }, 120));
  EXPECT_FALSE(seller->_appleButton->gameObject()->activeInHierarchy()) << "the seller's buttons went with the player";
  ASSERT_TRUE(Engine::UIDriver::Click(interaction->_panelActivator2->gameObject()));
  MiboFarmSeedPanelUI* panel = registry->SeedPanelUI();
  ASSERT_TRUE(panel->_root->isOn());
  engine.Frames(30);
  EXPECT_EQ(panel->_appleSeedCount->text(), "1");
  EXPECT_EQ(panel->_grapeSeedCount->text(), "0");
  EXPECT_FALSE(panel->_grapeSeedButton->interactable());
  EXPECT_TRUE(panel->_grapeButtonDisabledObject->activeSelf());
  EXPECT_FALSE(panel->_appleButtonDisabledObject->activeSelf());
  EXPECT_TRUE(panel->_coffeeSeedButton->interactable());

  ASSERT_TRUE(Engine::UIDriver::Click(panel->_appleSeedButton->gameObject()));
  ASSERT_NE(soil->tree, nullptr);
  EXPECT_EQ(soil->tree->treeType, MiboFarmTreeType::Apple);
  EXPECT_FALSE(panel->_root->isOn()) << "choosing closes the panel";
  ASSERT_TRUE(FramesUntilReply([&] { return farm->SeedData() && farm->SeedData()->Apple == 0; })) << "the seed is spent";
  ASSERT_TRUE(FramesUntilReply([&] { return farm->CanSaveData() && !backend.Requests("MiniGame/SetFarm").empty(); }));
  const auto saved = backend.LastRequest("MiniGame/SetFarm");
  auto wrapper = Engine::Json::FromJson<MiboFarmServerData>(saved->File("userFarmFile")->bytes);
  const auto trees = Engine::Json::FromJson<MiboFarmData>(*wrapper->SaveData)->CoffeeTrees;
  ASSERT_EQ(trees.size(), 1u);
  EXPECT_EQ(trees[0].Id, 1);
  EXPECT_EQ(trees[0].Type, static_cast<std::int32_t>(MiboFarmTreeType::Apple));
}

TEST_F(MiboFarmSeedPanelUITest, ARefusedPurchaseWarnsAndKeepsThePopupForAnotherTry) {
  Engine::LogCapture quiet;
  backend.Script("MCoin/SetMCoinItemPurchase", Reply::Envelope(11152, "not enough coins"));
  auto* seller = registry->Farm()->GetComponentInChildren<FruitShopNPCTalkInteraction>(true);
  seller->OnStartInteraction();
  FruitShopUI* shop = seller->OpenSeedShop(SeedType::Grape);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->_seedName->text(), "포도 씨앗");
  shop->_confirmButton->onClick.Invoke();
  ASSERT_TRUE(FramesUntilReply([&] {
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (popup && popup->gameObject()->name() == UserPoint::kPointWarningPopupName) return true;
    return false;
  }));
  EXPECT_EQ(OpenShop(), shop);
  backend.ClearScripts();
  shop->_confirmButton->onClick.Invoke();
  ASSERT_TRUE(FramesUntilReply([&] { return farm->SeedData() && farm->SeedData()->Grape == 1; }));
  ASSERT_TRUE(FramesUntilReply([&] { return LiveObjectsOfType<FruitShopUI>().empty(); }));
}

TEST_F(MiboFarmSeedPanelUITest, AGuestAtASoilGetsNoPlantingButtons) {
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Guest);
  Soil* soil = registry->soils[0].get();
  auto* interaction = soil->GetComponent<SoilInteraction>();
  interaction->OnStartInteraction();
  EXPECT_FALSE(interaction->_panelActivator1->gameObject()->activeInHierarchy());
  EXPECT_FALSE(interaction->_panelActivator2->gameObject()->activeInHierarchy());
  soil->PlantTree(MiboFarmTreeType::Coffee);
  EXPECT_EQ(soil->tree, nullptr);
}

}  // namespace
}  // namespace Plimora::Testing
