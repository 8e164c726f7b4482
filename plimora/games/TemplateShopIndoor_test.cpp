/*
 * Tests the Watch button of a template shop and the downtown data that places both shops. The
 * first test brings up a live home shop and follows one click to the list panel and its backend
 * request. The second runs no frames and compares layout nodes with the registered indoor
 * blueprints.
 */
#include "plimora/games/TemplateShopIndoor.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "plimora/games/HomeInteriorShopIndoor.h"
#include "plimora/games/ShopTesting.h"
#include "plimora/games/TownTemplateShopIndoor.h"
#include "plimora/ui/ActionUIButton.h"
#include "plimora/world/DownTownScene.h"
#include "plimora/world/MiboTownScene.h"
#include "plimora/world/TownIndoorBlueprints.h"

namespace Plimora {
namespace {

class TemplateShopIndoorTest : public Testing::ShopTest {
 protected:
  // A missing strip, a missing button and an inactive one all read as not shown; a hidden parent
  // counts as inactive too.
  static bool WatchShown(const TemplateShopIndoor* indoor) {
    const UI::ActionUIButton* watch = indoor->ActionStrip() ? indoor->ActionStrip()->Item("Watch") : nullptr;
    return watch && watch->gameObject()->activeInHierarchy();
  }
};

TEST_F(TemplateShopIndoorTest, WatchIsShownWhileNoInteractionIsCurrentAndOpensTheListOnce) {
  auto* indoor = Engine::GameObject::Create("HomeInteriorShop")->AddComponent<HomeInteriorShopIndoor>();
  // Update is what shows the button, so a frame has to pass first.
  engine.Frames(1);
  ASSERT_NE(indoor->ActionStrip(), nullptr);
  ASSERT_TRUE(WatchShown(indoor));
  ASSERT_TRUE(Engine::UIDriver::Click(indoor->ActionStrip()->Item("Watch")->button->gameObject()));
  auto* list = UI::PlimoraUIManager::Instance().FindUI<HomeInteriorShopUIPanel>();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->gameObject()->activeSelf());
  // Pending requests are settled before the count, so a second one would show up in it.
  SettleRequests();
  EXPECT_EQ(backend.Requests("ItemStore/GetHomeTemplateListByPage").size(), 1u) << "one click, one list";
  // Deactivating runs OnDisable, which hides the button itself, so no further frame is needed.
  indoor->gameObject()->SetActive(false);
  EXPECT_FALSE(WatchShown(indoor)) << "leaving the place takes the button away";
}

TEST_F(TemplateShopIndoorTest, TheDowntownShipsBothTemplateShopsAsStoresWithTheirIndoors) {
  // Has to come before the blueprint lookups in the loop below.
  TownIndoorBlueprints::Register();
  const auto layout = MiboTownScene::LoadLayout(DownTownScene::kLayout);
  ASSERT_TRUE(layout);
  struct Case {
    const char* indoor;
    bool (*kind)(const MiboTownIndoor*);
  } cases[] = {
      {"HomeInteriorShop", [](const MiboTownIndoor* i) { return dynamic_cast<const HomeInteriorShopIndoor*>(i) != nullptr; }},
      {"TownTemplateShop", [](const MiboTownIndoor* i) { return dynamic_cast<const TownTemplateShopIndoor*>(i) != nullptr; }},
  };
  // One name must fit in three places: "HomeInteriorShop" is the layout node, the value of its
  // indoor field and the key to a blueprint carrying a HomeInteriorShopIndoor.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.indoor);
    const Engine::PlaceNode* store = layout->Find(c.indoor);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->blueprint, "Blueprints/Places/Store");
    EXPECT_EQ(store->Field("indoor"), c.indoor);
    EXPECT_FALSE(store->Field("kind").empty()) << "its own slot below the downtown";
    const Engine::GameObject* made = Engine::Blueprints::Get(TownIndoorBlueprints::PathOf(c.indoor));
    ASSERT_NE(made, nullptr);
    const auto* indoor = made->GetComponent<MiboTownIndoor>();
    // A dynamic_cast of null gives null, so a missing component fails here without a crash, and
    // the next assertion stops the test before the pointer is dereferenced.
    EXPECT_TRUE(c.kind(indoor));
    ASSERT_NE(indoor, nullptr);
    EXPECT_NE(indoor->SpawnPoint(), nullptr);
    EXPECT_NE(indoor->_exitTriggerCollider, nullptr);
  }
}

}  // namespace
}  // namespace Plimora
