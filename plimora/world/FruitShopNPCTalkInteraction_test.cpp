/*
 * Places a seller with three buttons and checks them in the user's own town and in a visited one.
 * In the first, each button opens a purchase for its own seed under the town's canvas; in the
 * second, the buttons stay hidden and do nothing.
 */
#include "plimora/world/FruitShopNPCTalkInteraction.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "plimora/games/FruitShopUI.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/MiboTown.h"
#include "plimora/world/SpecialNPCBlueprints.h"
#include "plimora/world/TalkTesting.h"

namespace Plimora {
namespace {

class FruitShopNPCTalkInteractionTest : public Testing::TalkTest {
 protected:
  void SetUp() override {
    TalkTest::SetUp();
    SpecialNPCBlueprints::Register();
  }
  // The seller stays inactive until its buttons are set, because Awake hides and binds whatever
  // buttons it finds; one assigned later would be visible and dead.
  FruitShopNPCTalkInteraction* PlaceSeller() {
    Engine::GameObject* npc = Engine::GameObject::Create("FruitSeller");
    npc->SetActive(false);
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(600, 200, "SellerCanvas", 1);
    auto* seller = npc->AddComponent<FruitShopNPCTalkInteraction>();
    seller->_appleButton = UI::UIBuild::MakeButton("Apple", canvas->transform(), "", {100, 100}, {-200, 0});
    seller->_grapeButton = UI::UIBuild::MakeButton("Grape", canvas->transform(), "", {100, 100}, {0, 0});
    seller->_peachButton = UI::UIBuild::MakeButton("Peach", canvas->transform(), "", {100, 100}, {200, 0});
    npc->SetActive(true);
    return seller;
  }
};

TEST_F(FruitShopNPCTalkInteractionTest, EachFruitsButtonOpensTheSeedPurchaseForItsSeed) {
  Engine::GameObject* townObject = Engine::GameObject::Create("MiboTown");
  // Kept inactive so that the canvas is in place before the town wakes.
  townObject->SetActive(false);
  auto* town = townObject->AddComponent<MiboTown>();
  town->miboTownCanvas = UI::UIBuild::Child("MiboTownCanvas", nullptr, {1920, 1080})->gameObject();
  townObject->SetActive(true);
  FruitShopNPCTalkInteraction* seller = PlaceSeller();
  EXPECT_FALSE(Shown(seller->_appleButton.get())) << "hidden until the player comes";
  seller->OnStartInteraction();
  struct Case {
    Engine::Button* button;
    SeedType seed;
    int number;
  };
  // The last column pins the numeric values of the seeds: Apple 3, Grape 4, Peach 2.
  const Case cases[] = {{seller->_appleButton.get(), SeedType::Apple, 3},
                        {seller->_grapeButton.get(), SeedType::Grape, 4},
                        {seller->_peachButton.get(), SeedType::Peach, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    ASSERT_TRUE(Shown(c.button));
    c.button->onClick.Invoke();
    auto shops = LiveObjectsOfType<FruitShopUI>();
    ASSERT_EQ(shops.size(), 1u);
    EXPECT_EQ(shops[0]->Seed(), c.seed);
    EXPECT_EQ(static_cast<int>(*shops[0]->Seed()), c.number);
    EXPECT_TRUE(shops[0]->gameObject()->activeSelf());
    EXPECT_TRUE(shops[0]->transform()->IsChildOf(town->miboTownCanvas->transform()));
    // Destroyed at once, so the next round again finds exactly one shop.
    Engine::DestroyImmediate(shops[0]->gameObject());
  }
  seller->OnFinshInteraction();
  EXPECT_FALSE(Shown(seller->_peachButton.get()));
}

TEST_F(FruitShopNPCTalkInteractionTest, AVisitorGetsNoSeedButtons) {
  // Guest mode has to be set before the seller is placed, since Awake decides then whether to bind
  // the buttons.
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Guest);
  FruitShopNPCTalkInteraction* seller = PlaceSeller();
  seller->OnStartInteraction();
  for (Engine::Button* b : {seller->_appleButton.get(), seller->_grapeButton.get(), seller->_peachButton.get()}) {
    EXPECT_FALSE(Shown(b));
    // Invoking the hidden button shows that it has no listener that opens a shop, not merely that
    // it can't be seen.
    b->onClick.Invoke();
  }
  EXPECT_TRUE(LiveObjectsOfType<FruitShopUI>().empty());
  // The session manager is shared, so its mode is put back.
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Single);
}

}  // namespace
}  // namespace Plimora
