// TownGamesTesting: the shipped town with its game buildings against the dev backend (farms, seeds,
// coins, jump records; the default user holds 1500 coins): ShippedTownGamesTest enters a building
// through its door, ShippedFarmTest stands in the farm, and the player is walked to what a test needs.
// Tests only; main thread.
#pragma once

#include "engine/core/SceneManager.h"
#include "engine/ui/UIDriver.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/games/FruitShopUI.h"
#include "plimora/games/GamesBlueprints.h"
#include "plimora/games/MiboFarm.h"
#include "plimora/games/MiboFarmTreeManager.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/world/MiboTownScene.h"
#include "plimora/world/MiboTownStore.h"
#include "plimora/world/MiboTownTesting.h"
#include "plimora/world/SpecialNPCBlueprints.h"

namespace Plimora::Testing {

class ShippedTownGamesTest : public MiboTownTest {
 protected:
  void SetUp() override {
    GamesBlueprints::Register();  // the games' popups, before the UI manager lists them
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
    ASSERT_TRUE(FramesUntilRepliesSettle());
  }
  // The town's building of that kind, entered; null without one.
  template <class TStore>
  TStore* Enter() {
    TStore* building = nullptr;
    for (MiboTownStore* store : LiveObjectsOfType<MiboTownStore>())
      if (auto* found = dynamic_cast<TStore*>(store)) building = found;
    if (!building) return nullptr;
    building->OnGoInsideStore();
    const bool inside = engine.FramesUntil([&] { return MiboTownStore::CurrentEnteredStore() == building; }, 300);
    return inside ? building : nullptr;
  }
  void TearDown() override {
    FramesUntilRepliesSettle();
    for (auto* bundle : {&defaultBundle, &townBundle})
      if (*bundle) (*bundle)->Unload(true);
    MiboTownTest::TearDown();
  }
  // Stands that far from the place on the side of the interior's way in, facing it.
  void WalkTo(Engine::Transform* place, float distance = 1.5f) {
    const Engine::Vector3 target = place->position();
    Engine::Vector3 back = MiboTownStore::CurrentEnteredStore()->indoorScript()->SpawnPoint()->position() - target;
    back.y = 0;
    const Engine::Vector3 at = target + back.normalized() * distance;
    const Engine::Quaternion facing = Engine::Quaternion::LookRotation({target.x - at.x, 0, target.z - at.z});
    client->Player()->playerController->MovePosition(at, facing, false);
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
};

class ShippedFarmTest : public ShippedTownGamesTest {
 protected:
  void SetUp() override {
    ShippedTownGamesTest::SetUp();
    // A new user's farm is made on the backend's word that there is none.
    ASSERT_TRUE(FramesUntilReply([&] { return !backend.Requests("MiniGame/CreateFarm").empty(); }));
    ASSERT_TRUE(FramesUntilRepliesSettle());
    farm = Enter<MiboFarm>();
    ASSERT_NE(farm, nullptr);
    ASSERT_TRUE(engine.FramesUntil([&] { return farm->CoffeeTreeManager() != nullptr; }, 300));
    registry = farm->CoffeeTreeManager();
  }

  MiboFarm* farm = nullptr;
  MiboFarmTreeManager* registry = nullptr;
};

}  // namespace Plimora::Testing
