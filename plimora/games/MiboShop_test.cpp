#include "plimora/games/MiboShop.h"

#include <gtest/gtest.h>

#include "plimora/companions/NPCDialogUI.h"
#include "plimora/games/AvatarShopUI.h"
#include "plimora/games/MiboShopIndoorChangeFloor.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/games/MissionUIDataManager.h"
#include "plimora/games/ShopTesting.h"
#include "plimora/world/TownIndoorBlueprints.h"

namespace Plimora {
namespace {

class MiboShopTest : public Testing::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    MissionUIDataManager::Instance()->TEST_Forget();
    Await(MissionUIDataManager::Instance()->LoadMissionList());
    SettleRequests();
    backend.ClearRecorded();
  }
  void TearDown() override {
    MissionUIDataManager::CleanUpInstance();
    ShopTest::TearDown();
  }
  // The shop whose mission is the dev backend's daily mission of that code.
  static MiboShop* MakeShop(std::int32_t dailyCode) {
    Engine::GameObject* root = Engine::GameObject::Create("MiboShop");
    auto* mission = root->AddComponent<MissionInteraction>();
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
  TownIndoorBlueprints::Register();
  Engine::GameObject* indoor = Engine::Blueprints::Get(TownIndoorBlueprints::PathOf("MiboShop"));
  ASSERT_NE(indoor, nullptr);
  auto* shop = indoor->GetComponent<MiboShop>();
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(shop->missionInteraction, nullptr);
  EXPECT_NE(shop->missionInteraction->FindMissionSeqNumber(), 0);
  EXPECT_NE(shop->dialogNPCTalkContents, nullptr);
  EXPECT_NE(shop->SpawnPoint(), nullptr) << "its layout is wired as before";
}

TEST_F(MiboShopTest, AButtonOpensTheAvatarShopOnItsCategory) {
  AddItem(1, "2614", 41, 10);
  auto* shop = MakeShop(kClap)->OnClickInteractionBtn(3);
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(TickUntil([&] { return CellNames(shop) == std::vector<std::string>{"item 41"}; }));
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
  ASSERT_TRUE(TickUntil([&] { return spaces().size() == 1; }));
  floors->MoveToFirstFloor();
  ASSERT_TRUE(TickUntil([&] { return spaces().size() == 2; }));
  SettleRequests();
  EXPECT_EQ(spaces(), (std::vector<std::string>{"2114", "2113"}));
}

}  // namespace
}  // namespace Plimora
