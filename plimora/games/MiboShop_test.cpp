/*
 * Checks the shop building: the clerk's greeting, the layout of the shipped template, the button
 * that opens the avatar shop and the usage log of the stairs. The greeting hangs on the user's
 * mission data, so SetUp loads the mission list before a test runs and TearDown drops the manager
 * again. Small shops are put together by MakeShop, while the layout test takes the registered
 * blueprint. Both request checks rely on a record that starts empty.
 */
#include "plimora/games/MiboShop.h"

#include <gtest/gtest.h>

#include "plimora/companions/NPCDialogUI.h"
#include "plimora/games/AvatarShopUI.h"
#include "plimora/games/MiboShopIndoorChangeFloor.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/games/MissionUIDataManager.h"
#include "plimora/games/ShopTesting.h"
#include "plimora/world/AvatarShopInteraction.h"
#include "plimora/world/TownIndoorBlueprints.h"
#include "plimora/world/TrendShopInteraction.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {
namespace {

class MiboShopTest : public Testing::ShopTest {
 protected:
  // The order matters. Forgetting comes first so that the list is loaded anew for this test's
  // backend, and clearing comes last, after the requests have settled, so that no setup traffic
  // lands in a test's record.
  void SetUp() override {
    ShopTest::SetUp();
    MissionUIDataManager::Instance()->TEST_Forget();
    Await(MissionUIDataManager::Instance()->LoadMissionList());
    SettleRequests();
    backend.ClearRecorded();
  }
  // The mission manager goes before the base fixture is torn down, so it does not outlive the
  // test's environment or carry its list into the next test.
  void TearDown() override {
    MissionUIDataManager::CleanUpInstance();
    ShopTest::TearDown();
  }
  // The shop whose mission is the dev backend's daily mission of that code.
  static MiboShop* MakeShop(std::int32_t dailyCode) {
    Engine::GameObject* root = Engine::GameObject::Create("MiboShop");
    auto* mission = root->AddComponent<MissionInteraction>();
    // The code decides which daily mission the shop looks up: kClap names one the backend has,
    // while 987654 matches none.
    mission->dailyCode = dailyCode;
    auto* shop = root->AddComponent<MiboShop>();
    auto talk = std::make_shared<DialogNPCTalkContents>();
    talk->npcName = "ShopNPC";
    talk->talkContents.push_back({{"어서 오세요!"}});
    shop->dialogNPCTalkContents = talk;
    shop->missionInteraction = mission;
    return shop;
  }
  static constexpr std::int32_t kClap = static_cast<std::int32_t>(MissionDailyCode::CLICK_CLAP_BUTTON);
};

// The silent case has to come first: once the open shop's clerk has spoken, Current() is no longer
// null. The five frames give a wrongly started talk time to appear.
TEST_F(MiboShopTest, TheClerkTalksOnEntryOnlyWhileTheShopsMissionIsOpen) {
  MiboShop* unknown = MakeShop(987654);
  unknown->EnterDoneEvent();
  engine.Frames(5);
  EXPECT_EQ(NPCDialogUI::Current(), nullptr) << "a mission the user's data lacks skips the talk";

  MiboShop* open = MakeShop(kClap);
  open->EnterDoneEvent();
  ASSERT_TRUE(TickUntil([] { return NPCDialogUI::Current() != nullptr; }));
  EXPECT_EQ(NPCDialogUI::Current()->Content(), "어서 오세요!");
}

TEST_F(MiboShopTest, TheShippedShopBuildingIsAMiboShopWithItsMissionAndTalk) {
  // The blueprint has to be registered before Get can find it by path.
  TownIndoorBlueprints::Register();
  Engine::GameObject* indoor = Engine::Blueprints::Get(TownIndoorBlueprints::PathOf("MiboShop"));
  ASSERT_NE(indoor, nullptr);
  auto* shop = indoor->GetComponent<MiboShop>();
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(shop->missionInteraction, nullptr);
  EXPECT_NE(shop->missionInteraction->FindMissionSeqNumber(), 0);
  EXPECT_NE(shop->dialogNPCTalkContents, nullptr);
  EXPECT_NE(shop->SpawnPoint(), nullptr) << "its layout is wired as before";

  // Clothes downstairs, the home trend shop upstairs, the stairs between them logging the floors.
  const auto floors = indoor->GetComponentsInChildren<MiboShopIndoorChangeFloor>(true);
  ASSERT_EQ(floors.size(), 1u);
  ASSERT_NE(floors[0]->_firstFloorSpawn, nullptr);
  ASSERT_NE(floors[0]->_secondFloorSpawn, nullptr);
  const float upstairs = floors[0]->_secondFloorSpawn->position().y;
  // The floors must lie more than 3 units apart, and that gap serves as the yardstick below:
  // clothes sit more than 3 under the upper spawn, the trend shop level with it to within 0.01.
  EXPECT_GT(upstairs, floors[0]->_firstFloorSpawn->position().y + 3);
  EXPECT_EQ(floors[0]->GetComponentsInChildren<TriggerArea>(true).size(), 2u) << "stairs up and stairs down";
  const auto clothes = indoor->GetComponentsInChildren<AvatarShopInteraction>(true);
  const auto trend = indoor->GetComponentsInChildren<TrendShopInteraction>(true);
  ASSERT_EQ(clothes.size(), 1u);
  ASSERT_EQ(trend.size(), 1u);
  EXPECT_LT(clothes[0]->transform()->position().y, upstairs - 3);
  EXPECT_NEAR(trend[0]->transform()->position().y, upstairs, 0.01f);
}

TEST_F(MiboShopTest, AButtonOpensTheAvatarShopOnItsCategory) {
  auto* shop = MakeShop(kClap)->OnClickInteractionBtn(3);
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(TickUntil([&] { return CellNames(shop) == std::vector<std::string>{"운동화", "샌들"}; }));
  // A default tab chosen at the end of the frame would send its request only after the cells had
  // matched, so the traffic is left to finish before the types are compared. Index 3 must have
  // asked for 2614 alone.
  SettleRequests();
  EXPECT_EQ(shop->SelectedCategoryIndex(), 3) << "the shop's end-of-frame default leaves the chosen tab";
  for (const std::string& type : AskedTypes()) EXPECT_EQ(type, "2614");
}

TEST_F(MiboShopTest, EachFloorMoveLogsItsFloorOnce) {
  auto* floors = Engine::GameObject::Create("Floors")->AddComponent<MiboShopIndoorChangeFloor>();
  floors->SetFirstFloorSpawn(Engine::GameObject::Create("First")->transform());
  floors->SetSecondFloorSpawn(Engine::GameObject::Create("Second")->transform());
  // The spaces entered ("2301"); leaving the previous one is logged on its own.
  auto spaces = [this] {
    std::vector<std::string> codes;
    for (const auto& request : backend.Requests("Usage/CreateUserSpaceUsage"))
      if (request.Field("usageCode") == "2301") codes.push_back(request.Field("spaceCode").value_or(""));
    return codes;
  };
  floors->MoveToSecondFloor();
  // Waiting for the first entry before moving again keeps the two logs in order, so the list can
  // be compared as 2114 for upstairs, then 2113 for downstairs.
  ASSERT_TRUE(TickUntil([&] { return spaces().size() == 1; }));
  floors->MoveToFirstFloor();
  ASSERT_TRUE(TickUntil([&] { return spaces().size() == 2; }));
  // A duplicate log would still be on its way when the count reaches 2; after settling it would
  // show up as a third code.
  SettleRequests();
  EXPECT_EQ(spaces(), (std::vector<std::string>{"2114", "2113"}));
}

}  // namespace
}  // namespace Plimora
