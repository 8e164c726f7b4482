/*
 * Checks the town's indoors as the running town makes them: the shared fixture loads the default
 * bundle and the town scene, and the tests then ask a store found by name to create its indoor and
 * look into the objects that come back. The first test runs one set of checks over a table of
 * stores, and the others go deeper into the plaza, the studio lobby and the market. The market
 * test also needs a signed-in session and backend replies, while the rest work from shipped data.
 * Expectations therefore depend on the shipped layouts, so a change to a layout can break a test
 * without any code changing.
 */
#include "plimora/world/TownIndoorBlueprints.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/video/ApplyToMaterial.h"
#include "plimora/core/Utility.h"
#include "plimora/media/StudioMiboMIRTScreen.h"
#include "plimora/photo/MiboPhotoOutDoor.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/world/CreatorMarketIndoor.h"
#include "plimora/world/CreatorMarketInteraction.h"
#include "plimora/world/CreatorMarketNPC.h"
#include "plimora/world/CreatorMarketNPCTalkInteraction.h"
#include "plimora/world/ESGInDoor.h"
#include "plimora/world/IntoLobby.h"
#include "plimora/world/IntoTandem.h"
#include "plimora/world/IntoTivra.h"
#include "plimora/world/MiboTownScene.h"
#include "plimora/world/MiboTownStore.h"
#include "plimora/world/MiboTownTesting.h"
#include "plimora/world/NQPlazaIndoor.h"
#include "plimora/world/NQPlazaIndoorUI.h"
#include "plimora/world/NQStaffNPCTalkInteraction.h"
#include "plimora/world/ReadwellInNQPlazaNPCTalkInteraction.h"
#include "plimora/world/ScreenInteraction.h"
#include "plimora/world/PlazaToLounge.h"
#include "plimora/world/TempPlaneSpawnSetting.h"

namespace Plimora::Testing {
namespace {

// The town as it ships, each store's indoor made as entering makes it.
class TownIndoorBlueprintsTest : public MiboTownTest {
 protected:
  // The bundle is loaded before the scene because the indoor layouts come from it. Two frames then
  // run before a test searches for live stores.
  void SetUp() override {
    MiboTownTest::SetUp();
    UI::Testing::LoadDefaultBundle();
    MiboTownScene::Register();
    Engine::SceneManager::LoadScene(MiboTownScene::kSceneName);
    engine.Frames(2);
  }
  // Finds the store by exact object name among the live ones and has it create its indoor. The
  // result is null when no store has that name, so callers assert on it before they dereference
  // it.
  MiboTownIndoor* IndoorOf(const std::string& store) {
    for (MiboTownStore* made : LiveObjectsOfType<MiboTownStore>())
      if (made->gameObject()->name() == store) return made->CreateIndoor();
    return nullptr;
  }
  template <class T>
  static int CountUnder(const Engine::GameObject& root) {
    // The cast lets the count be compared with plain int literals without mixing signed and
    // unsigned.
    return static_cast<int>(root.GetComponentsInChildren<T>(true).size());
  }
  // As a fixture member it exists before SetUp runs, so it is already in place while the scene
  // loads.
  Engine::LogCapture log;
};

// Runs the same checks on each row of the table. An indoor's name can differ from its store's: the
// store "MiboBeans" has to yield "Beanhall(Clone)", and the usage lookup for "Beanhall" has to
// give "2110".
TEST_F(TownIndoorBlueprintsTest, EveryStoreHasItsIndoorWithSpawnCanvasAndWayOutBelowTheTown) {
  using Check = std::function<bool(MiboTownIndoor&)>;
  struct Case {
    const char* store;
    const char* indoor;
    const char* usage;  // the space usage entering reports, "-1" for none
    // Tests the dynamic type of the indoor. Rows that expect no component of their own accept any
    // indoor by returning true.
    Check kind;
  };
  const Case cases[] = {
      {"MiboShop", "MiboShop", "2113", [](MiboTownIndoor&) { return true; }},
      {"MiboBeans", "Beanhall", "2110", [](MiboTownIndoor&) { return true; }},
      {"NQPlaza", "NQPlaza", "2104", [](MiboTownIndoor& i) { return dynamic_cast<NQPlazaIndoor*>(&i) != nullptr; }},
      {"EventHall", "PressCenter", "2106", [](MiboTownIndoor&) { return true; }},
      {"StudioMiboMIRT", "StudioLobby", "-1", [](MiboTownIndoor& i) { return dynamic_cast<IntoLobby*>(&i) != nullptr; }},
      {"CreatorsMarket", "CreatorsMarket", "-1",
       [](MiboTownIndoor& i) { return dynamic_cast<CreatorMarketIndoor*>(&i) != nullptr; }},
      {"StepDonation", "ESG_1F", "2127", [](MiboTownIndoor& i) { return dynamic_cast<ESGInDoor*>(&i) != nullptr; }},
      {"MiboPhoto", "M_Photo_In", "2124", [](MiboTownIndoor& i) { return dynamic_cast<MiboPhotoInDoor*>(&i) != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.store);
    MiboTownIndoor* indoor = IndoorOf(c.store);
    // A failed ASSERT leaves the whole test, not just this row, so the stores after it go
    // unchecked in that run.
    ASSERT_NE(indoor, nullptr);
    EXPECT_EQ(indoor->gameObject()->name(), std::string(c.indoor) + "(Clone)");
    // The lookup takes the bare indoor name, without the "(Clone)" suffix that the made object
    // carries.
    EXPECT_EQ(Utility::GetSpaceCodeBySpaceName(c.indoor), c.usage);
    EXPECT_TRUE(c.kind(*indoor)) << "the indoor's own component";
    ASSERT_NE(indoor->SpawnPoint(), nullptr);
    ASSERT_NE(indoor->_exitTriggerCollider, nullptr);
    const auto* exit = indoor->_exitTriggerCollider->GetComponent<Engine::Collider>();
    ASSERT_NE(exit, nullptr);
    // The way out has to be a trigger: a solid collider would stop the player instead of reporting
    // that they walked in.
    EXPECT_TRUE(exit->isTrigger());
    EXPECT_EQ(indoor->_childCanvases.size(), 1u);
    // Far below the town, where nothing of the town is seen.
    EXPECT_LT(indoor->transform()->position().y, -100);
  }
  // Read after the loop, since the capture gathers messages from all the indoors made above; one
  // bad layout among them is enough to fail.
  EXPECT_FALSE(log.Contains(Engine::LogType::Error, "MiboTownScene")) << "every indoor layout ships and parses";
  EXPECT_FALSE(log.Contains(Engine::LogType::Error, "PlaceLayout")) << "every blueprint of the layouts exists";
}

TEST_F(TownIndoorBlueprintsTest, ThePlazaHasTwoFloorsAndTheStudioLobbyItsEntrancesAndLandingPlane) {
  MiboTownIndoor* plaza = IndoorOf("NQPlaza");
  ASSERT_NE(plaza, nullptr);
  auto changers = plaza->GetComponentsInChildren<PlazaToLounge>(true);
  ASSERT_EQ(changers.size(), 1u);
  ASSERT_NE(changers[0]->_firstFloorSpawn, nullptr);
  ASSERT_NE(changers[0]->_secondFloorSpawn, nullptr);
  // The upper spawn must be more than 3 units above the lower one: with the first at y = -200, the
  // second has to lie above -197. Comparing the two keeps the check independent of where the
  // indoor is placed.
  EXPECT_GT(changers[0]->_secondFloorSpawn->position().y, changers[0]->_firstFloorSpawn->position().y + 3);
  EXPECT_EQ(CountUnder<TriggerArea>(*changers[0]->gameObject()), 2) << "stairs up and stairs down";

  MiboTownIndoor* lobby = IndoorOf("StudioMiboMIRT");
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(CountUnder<IntoTivra>(*lobby->gameObject()), 1);
  EXPECT_EQ(CountUnder<IntoTandem>(*lobby->gameObject()), 1);
  EXPECT_EQ(CountUnder<TempPlaneSpawnSetting>(*lobby->gameObject()), 1);
  // The video wall: its player drawn on the screen's own material, its sound button bound to it.
  auto walls = lobby->GetComponentsInChildren<StudioMiboMIRTScreen>(true);
  ASSERT_EQ(walls.size(), 1u);
  ASSERT_NE(walls[0]->videoScreen, nullptr);
  EXPECT_NE(walls[0]->videoScreen->GetComponent<Engine::ApplyToMaterial>(), nullptr);
  EXPECT_NE(walls[0]->videoScreen->GetComponent<Engine::MeshRenderer>(), nullptr);
  auto* sound = walls[0]->GetComponent<ScreenInteraction>();
  ASSERT_NE(sound, nullptr);
  // Compares addresses, so the button must be bound to this very wall and not merely to some
  // screen.
  EXPECT_EQ(sound->studioMiboMIRTScreen.get(), walls[0]);
}

TEST_F(TownIndoorBlueprintsTest, EachMarketNPCTalksOpenAndOffersItsShopOnceItsMarketAnswersOpen) {
  // A fatal failure inside a helper only returns from the helper; the wrapper makes it end this
  // test as well.
  ASSERT_NO_FATAL_FAILURE(SignIn());
  MiboTownIndoor* market = IndoorOf("CreatorsMarket");
  ASSERT_NE(market, nullptr);
  // Keyed by market type, so two NPCs of the same type would collapse into one entry. A size of 2
  // thus proves two different types, not just two NPCs.
  std::map<CreatorMarketNPC::CreatorMarketTypes, CreatorMarketNPC*> npcs;
  for (CreatorMarketNPC* npc : market->GetComponentsInChildren<CreatorMarketNPC>()) npcs[npc->creatorMarketType] = npc;
  ASSERT_EQ(npcs.size(), 2u) << "one NPC for each market";
  // The dev backend answers both markets as running normally.
  ASSERT_TRUE(FramesUntilReply([&] {
    // The wait ends only when both NPCs report Normal, because the talk and shop checks below
    // depend on that status. One reply is not enough.
    for (const auto& [type, npc] : npcs)
      if (npc->GetServerStatusCode() != ServerStatusCodes::Normal) return false;
    return true;
  }));
  for (const auto& [type, npc] : npcs) {
    SCOPED_TRACE(npc->gameObject()->name());
    auto* talk = npc->GetComponentInChildren<CreatorMarketNPCTalkInteraction>();
    ASSERT_NE(talk, nullptr);
    const auto content = talk->GetTalkContent();
    ASSERT_NE(content, nullptr);
    // The talk must hand out the entry at OpenedIndex itself; merely having some content would not
    // show that the open state was picked.
    EXPECT_EQ(content, talk->_talkContents[CreatorMarketNPCTalkInteraction::OpenedIndex]);
    auto* shop = npc->GetComponentInChildren<CreatorMarketInteraction>();
    ASSERT_NE(shop, nullptr);
    // The panel follows the NPC's type: Item leads to the item shop, the other market to the
    // furniture shop.
    EXPECT_EQ(shop->ShopPanelName(), type == CreatorMarketNPC::CreatorMarketTypes::Item
                                         ? CreatorMarketInteraction::kItemShopPanel
                                         : CreatorMarketInteraction::kFurnitureShopPanel);
  }
}

// The plaza's staff asks first and its confirm opens the staff's Q&A for that NPC; the e-book NPC's
// talk button opens the service's Q&A at once; both on the plaza's shipped panel, with the bundle's
// questions.
TEST_F(TownIndoorBlueprintsTest, ThePlazaNPCsOpenTheirOwnQnAOnThePlazaPanel) {
  MiboTownIndoor* plaza = IndoorOf("NQPlaza");
  ASSERT_NE(plaza, nullptr);
  auto* staff = plaza->GetComponentInChildren<NQStaffNPCTalkInteraction>(true);
  auto* partner = plaza->GetComponentInChildren<ReadwellInNQPlazaNPCTalkInteraction>(true);
  ASSERT_NE(staff, nullptr);
  ASSERT_NE(partner, nullptr);
  ASSERT_NE(staff->GetTalkContent(), nullptr);
  EXPECT_FALSE(staff->GetTalkContent()->actionButtonText.empty()) << "the staff's dialog offers its confirm";

  // Calls the confirm step directly, standing in for the player accepting the dialog. The panel is
  // looked up only afterwards, as this step is what opens it.
  staff->ConfirmAction();
  auto* panel = ui().FindUI<NQPlazaIndoorUI>();
  ASSERT_NE(panel, nullptr);
  const QnAUI* staffQnA = panel->nqPlazaQna.get();
  const QnAUI* partnerQnA = panel->readwellQna.get();
  ASSERT_NE(staffQnA, nullptr);
  ASSERT_NE(partnerQnA, nullptr);
  // activeInHierarchy also requires the parents to be active, so the Q&A is really on show. The
  // partner's check below reads activeSelf instead, which a merely hidden parent could not
  // satisfy.
  EXPECT_TRUE(staffQnA->gameObject()->activeInHierarchy());
  EXPECT_EQ(staffQnA->NpcName(), "Staff");
  EXPECT_FALSE(partnerQnA->gameObject()->activeSelf());
  ASSERT_NE(staffQnA->_pageContent, nullptr);
  EXPECT_FALSE(staffQnA->_pageContent->pages.empty()) << "the bundle's questions";

  // The partner's Q&A pointer was taken from the panel the staff opened, so this also shows that
  // the second NPC reuses that panel rather than bringing up another.
  partner->OnInteractionButtonClicked();
  EXPECT_TRUE(partnerQnA->gameObject()->activeInHierarchy());
  EXPECT_EQ(partnerQnA->NpcName(), NQPlazaIndoorUI::ReadwellNPCName);
}

}  // namespace
}  // namespace Plimora::Testing
