/*
 * Tests farm trees through a real farm, registry and soils against the test backend. Most tests
 * store a farm, load it into a new building and then make the interior, whose registry plants the
 * saved trees. Game time moves in coarse frames through Play and PlayUntil, while time away comes
 * from the wall clock and the save's time stamp; the two are set apart from each other. Results
 * are read both from the live tree and from the last upload, so a change that is shown but not
 * saved fails.
 */
#include "plimora/games/MiboFarmTree.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/json/Json.h"
#include "engine/physics/BoxCollider.h"
#include "plimora/games/GamesTesting.h"
#include "plimora/games/MiboFarm.h"
#include "plimora/games/MiboFarmTreeConditionUI.h"
#include "plimora/games/MiboFarmTreeManager.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/games/MissionUIDataManager.h"
#include "plimora/games/Soil.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/BundleTesting.h"

namespace Plimora {
namespace {

// A fixed present, so that each time away is an exact number of seconds.
const Engine::LocalDateTime kFarmNow{2026, 12, 30, 12, 0, 0};

// By default a condition is due in 30 s and the next level in 60 s. Tests that depend on the
// countdowns rely on these numbers or pass their own.
MiboFarmTreeData GrowingRecord(std::int32_t id, MiboFarmTreeType type, std::int32_t level, TreeCondition condition = {},
                               double conditionCountdown = 30, double growCountdown = 60) {
  return MiboFarmTreeData(id, static_cast<std::int32_t>(type), level, condition, "2026-12-30 11:00:00",
                          conditionCountdown, growCountdown);
}

// For 150 this gives the time 11:57:30 on the day of kFarmNow.
std::string SavedSecondsBefore(int seconds) {
  return kFarmNow.Plus(std::chrono::seconds(-seconds)).ToString();
}

// Joins the test backend with a farm building and its interior. LoadFarm sets the farm that
// LastUpload later waits on, so it has to run first.
class MiboFarmTreeTest : public Testing::GamesTest {
 protected:
  void SetUp() override {
    GamesTest::SetUp();
    townBundle = UI::Testing::LoadTownBundle();
    ASSERT_NE(townBundle, nullptr);
    // Set before any farm loads, because the time away is measured against this clock.
    Engine::WallClock::TEST_SetLocal(kFarmNow, std::chrono::hours(9));
  }
  void TearDown() override {
    // The mission manager is a singleton; without this, missions loaded by one test would still be
    // there in the next.
    MissionUIDataManager::CleanUpInstance();
    // Tested for null because TearDown also runs when the assertion in SetUp has failed.
    if (townBundle) townBundle->Unload(true);
    GamesTest::TearDown();
  }

  // The signed-in user's stored farm, loaded into a new building.
  void LoadFarm(const std::vector<MiboFarmTreeData>& trees, const std::string& lastSaved) {
    SettleRequests();  // an earlier farm's upload landing later would replace this one
    bool stored = false;
    // Both callbacks end the wait, so a refused request does not hold the test until the time
    // limit.
    Client().PostMiboFarm("MiniGame/CreateFarm", Client().UserSeqNo(),
                          Engine::Json::ToJson(MiboFarmData(trees, lastSaved)), [&] { stored = true; },
                          [&] { stored = true; });
    EXPECT_TRUE(TickUntil([&] { return stored; }));
    farm = Engine::GameObject::Create("MiboFarm")->AddComponent<MiboFarm>();
    // The list is null until the farm has loaded.
    EXPECT_TRUE(TickUntil([&] { return farm->TreesData() != nullptr; }));
    SettleRequests();
    // From here the backend's record holds just what the test itself causes, which the checks for
    // a single request or none depend on.
    backend.ClearRecorded();
  }
  // The building's interior, made once the farm has loaded: the registry, its soils and the care buttons.
  MiboFarmTreeManager* MakeInterior(int soils) {
    Engine::GameObject* interior = Engine::GameObject::Create(MiboFarmTreeManager::kObjectName, farm->transform());
    // Inactive while it is put together, so that the registry wakes with its soils and care
    // buttons in place.
    interior->SetActive(false);
    for (int i = 0; i < soils; ++i) {
      // The plots are made in order, so plot i becomes soil i when Init walks the children. The
      // later "Condition" child has no Soil and gets no number.
      Engine::GameObject* plot = Engine::GameObject::Create("Soil" + std::to_string(i), interior->transform());
      auto* soil = plot->AddComponent<Soil>();
      soil->_sign = Engine::GameObject::Create("Sign", plot->transform());
      soil->_collider = plot->AddComponent<Engine::BoxCollider>();
    }
    auto* registry = interior->AddComponent<MiboFarmTreeManager>();
    registry->_treeConditionUI =
        Engine::GameObject::Create("Condition", interior->transform())->AddComponent<MiboFarmTreeConditionUI>();
    interior->SetActive(true);
    return registry;
  }
  MiboFarmTreeManager* FarmWith(const std::vector<MiboFarmTreeData>& trees, const std::string& lastSaved,
                                int soils = 4) {
    // The farm loads first because Init plants trees from the records already in the list.
    LoadFarm(trees, lastSaved);
    return MakeInterior(soils);
  }
  static MiboFarmTree* TreeOn(MiboFarmTreeManager* registry, int soil) { return registry->soils[soil]->tree.get(); }
  // The farm as the last upload carried it.
  std::vector<MiboFarmTreeData> LastUpload() {
    // Needs at least one upload since the record was cleared; with none the wait fails. Waiting
    // for CanSaveData as well lets an upload under way finish, so that the newest one is read.
    EXPECT_TRUE(TickUntil([&] { return farm->CanSaveData() && !backend.Requests("MiniGame/SetFarm").empty(); }));
    const auto sent = backend.LastRequest("MiniGame/SetFarm");
    // The file is JSON within JSON: the wrapper's SaveData is a string that holds the farm as its
    // own JSON text, hence two parses.
    auto wrapper = Engine::Json::FromJson<MiboFarmServerData>(sent->File("userFarmFile")->bytes);
    return Engine::Json::FromJson<MiboFarmData>(*wrapper->SaveData)->CoffeeTrees;
  }
  // Game time passes until the condition holds or the seconds are spent, in coarse frames: the trees
  // count seconds, and minutes of them at 60 drawn frames a second were most of what these tests
  // cost on a loaded machine.
  static constexpr double kPlayStep = 0.25;
  template <class Pred>
  bool PlayUntil(Pred&& condition, double seconds) {
    engine.clock().SetFrameStep(kPlayStep);
    // Seconds become a number of frames: 61 s at 0.25 s a frame are 244 frames.
    const bool held = engine.FramesUntil(std::forward<Pred>(condition), static_cast<int>(seconds / kPlayStep));
    // Back to the usual step, so that later waits for the backend do not age the trees by a
    // quarter second per frame.
    engine.clock().SetFrameStep(1.0 / 60);
    return held;
  }
  void Play(double seconds) {
    // The condition never holds, so the whole time passes: 90 s are 360 frames.
    PlayUntil([] { return false; }, seconds);
  }

  std::shared_ptr<Engine::AssetBundle> townBundle;
  // Not owned. A test that loads several farms destroys the building before the next one, and the
  // interior goes with it as its child.
  MiboFarm* farm = nullptr;
};

// The record starts with 60 s to its next level. After 150 s that level is reached and one more
// fits into the remaining 90 s, so level 2 becomes 4. Ten minutes stop at the top level 5, and
// exactly 60 s do not yet count as a level. An ill tree, a missing save time and an unreadable one
// leave the level as stored.
TEST_F(MiboFarmTreeTest, AHealthyTreeGrowsByTheTimeAwayAndAnIllOneDoesNot) {
  const struct {
    const char* name;
    TreeCondition condition;
    std::int32_t level;
    std::string lastSaved;
    std::int32_t loaded;
  } cases[] = {
      {"150 s away", {}, 2, SavedSecondsBefore(150), 4},
      {"10 minutes away", {}, 2, SavedSecondsBefore(600), 5},
      {"a minute exactly", {}, 2, SavedSecondsBefore(60), 2},
      {"sick", {false, true, false}, 2, SavedSecondsBefore(150), 2},
      {"no save time", {}, 2, "", 2},
      {"an unreadable save time", {}, 3, "어제", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MiboFarmTreeManager* registry = FarmWith({GrowingRecord(1, MiboFarmTreeType::Apple, c.level, c.condition)}, c.lastSaved);
    MiboFarmTree* tree = TreeOn(registry, 1);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->CurrentLevel(), c.loaded);
    EXPECT_EQ(tree->animatorHandler->LastIdleLevel(), c.loaded);
    // LastUpload waits for an upload, so it is asked just where growth must have caused one.
    if (c.loaded != c.level) {
      EXPECT_EQ(LastUpload()[0].Level, c.loaded) << "the grown tree is saved";
    }
    // Removes registry and trees too, so that the next case's building is the only one in the
    // scene.
    Engine::DestroyImmediate(farm->gameObject());
  }
}

// Plays one tree from planting to level 5. Each round waits for an illness or a new level, proves
// that illness stops growth, cures the tree and goes on.
TEST_F(MiboFarmTreeTest, ATreeMeetsOneConditionPerLevelUpToThreeStopsWhileIllAndIsReadyAtFive) {
  MiboFarmTreeManager* registry = FarmWith({}, "");
  registry->soils[2]->PlantTree(MiboFarmTreeType::Coffee);
  MiboFarmTree* tree = TreeOn(registry, 2);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->CurrentLevel(), 1);
  EXPECT_FALSE(registry->soils[2]->_sign->activeSelf());
  EXPECT_FALSE(registry->soils[2]->_collider->enabled());
  ASSERT_EQ(LastUpload().size(), 1u);
  EXPECT_TRUE(backend.Requests("Inventory/UseInventoryItem").empty()) << "coffee needs no seed";
  registry->SetSelectedTree(tree);

  // Indexed by level, so six places make 5 a valid index; place 0 stays unused.
  std::vector<int> conditionsAtLevel(6, 0);
  while (tree->CurrentLevel() < MiboFarmTree::MAX_LEVEL) {
    const int level = tree->CurrentLevel();
    // Ends at whichever comes first. A second illness on the same level would end the wait again
    // and raise that level's count to 2, which the check after the loop refuses.
    ASSERT_TRUE(PlayUntil([&] { return !tree->IsHealthy() || tree->CurrentLevel() > level; }, 61)) << level;
    // Healthy here means that the level went up, so the loop starts over with the new level.
    if (tree->IsHealthy()) continue;
    ++conditionsAtLevel[level];
    // A copy, because curing changes the record while the checks below still need to know what the
    // illness was.
    const TreeCondition ill = tree->TreeData()->Condition;
    EXPECT_FALSE(ill.IsHealthy()) << "the record holds the condition";
    const double growLeft = tree->GrowCountdown();
    // Longer than the 61 s within which a healthy tree must show a change, so growth would be
    // noticed.
    Play(90);
    EXPECT_EQ(tree->CurrentLevel(), level) << "an ill tree does not grow";
    // Compared exactly: the countdown must stand still, not merely run slowly.
    EXPECT_EQ(tree->GrowCountdown(), growLeft);
    // Only the care that fits the condition is given, and it alone must make the tree healthy.
    if (ill.IsWithered) tree->OnWater();
    if (ill.IsSick) tree->OnHeal();
    if (ill.IsDamaged) tree->OnKillBug();
    EXPECT_TRUE(tree->IsHealthy());
    EXPECT_EQ(tree->animatorHandler->LastParameter(), TreeAnimatorHandler::RECOVERY);
    EXPECT_TRUE(LastUpload()[0].Condition.IsHealthy()) << "the care is saved";
  }
  // Levels 1 to 3 bring exactly one condition each, level 4 none.
  for (int level = 1; level <= 3; ++level) EXPECT_EQ(conditionsAtLevel[level], 1) << level;
  EXPECT_EQ(conditionsAtLevel[4], 0);
  EXPECT_EQ(LastUpload()[0].Level, 5);
  Play(120);
  EXPECT_TRUE(tree->IsHealthy()) << "a grown tree meets no condition";
}

TEST_F(MiboFarmTreeTest, WithThreeInTenTreesSickOrBugEatenTheNextConditionIsThirst) {
  std::vector<MiboFarmTreeData> trees;
  // Trees 0 and 1 are sick and tree 2 is damaged, which makes 3 of 10. Level 4 brings no new
  // conditions, so the share stays put while the test plays.
  for (int i = 0; i < 10; ++i)
    trees.push_back(GrowingRecord(i, MiboFarmTreeType::Coffee, 4,
                                  TreeCondition(false, i == 0 || i == 1, i == 2)));
  // The one tree that can fall ill: level 1 with half a second left, which is two frames of play.
  trees[9] = GrowingRecord(9, MiboFarmTreeType::Grape, 1, {}, 0.5, 60);
  MiboFarmTreeManager* registry = FarmWith(trees, "", 10);
  MiboFarmTree* tree = TreeOn(registry, 9);
  ASSERT_NE(tree, nullptr);
  ASSERT_TRUE(PlayUntil([&] { return !tree->IsHealthy(); }, 2));
  EXPECT_TRUE(tree->TreeData()->Condition.IsWithered);
  EXPECT_FALSE(tree->TreeData()->Condition.IsSick || tree->TreeData()->Condition.IsDamaged);
  EXPECT_EQ(tree->animatorHandler->LastParameter(), TreeAnimatorHandler::WATER_SICK);
}

TEST_F(MiboFarmTreeTest, AHarvestRemovesTheRecordPaysByKindAndFreesTheSoil) {
  const struct {
    MiboFarmTreeType type;
    const char* usage;
    const char* name;
  } cases[] = {{MiboFarmTreeType::Grape, "0823", "포도 수확"}, {MiboFarmTreeType::Coffee, "0821", "커피 수확"}};
  // The missions must be loaded before the harvest, or there would be no open farming mission for
  // it to complete.
  Engine::Task<> missions = MissionUIDataManager::Instance()->LoadMissionList();
  ASSERT_TRUE(TickUntil([&] { return missions.IsCompleted(); }));
  constexpr auto kFarming = static_cast<std::int32_t>(MissionChallengeCode::FARMING);
  ASSERT_TRUE(MissionUIDataManager::Instance()->GetMission(kFarming).has_value()) << "open before the harvest";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Grant(c.usage, 500);
    MiboFarmTreeManager* registry =
        FarmWith({GrowingRecord(0, MiboFarmTreeType::Peach, 2), GrowingRecord(3, c.type, 5)}, "");
    MiboFarmTree* tree = TreeOn(registry, 3);
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(tree->IsFullyGrown());
    tree->OnHarvest();
    // Records compare with their countdowns too, so the peach tree's must go out unchanged.
    EXPECT_EQ(LastUpload(), std::vector{GrowingRecord(0, MiboFarmTreeType::Peach, 2)});
    // The harvest call and the coin payment are separate requests, so both are awaited before
    // either is read.
    ASSERT_TRUE(TickUntil([&] {
      return !backend.Requests("MiniGame/SetFarmHarvest").empty() && !backend.Requests("MCoin/GetOrUseMCoin").empty();
    }));
    const auto paid = backend.LastRequest("MCoin/GetOrUseMCoin");
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->Field("usageTypeCode"), c.usage);
    EXPECT_EQ(paid->Field("usageName"), c.name);
    EXPECT_TRUE(TickUntil([&] { return !MissionUIDataManager::Instance()->GetMission(kFarming); }))
        << "the farming mission is done";
    // The tree leaves the soil some frames after OnHarvest; sign and collider are checked once it
    // has gone.
    ASSERT_TRUE(TickUntil([&] { return registry->soils[3]->tree == nullptr; }));
    EXPECT_TRUE(registry->soils[3]->_sign->activeSelf());
    EXPECT_TRUE(registry->soils[3]->_collider->enabled());
    // An apple tree in both cases, since planting coffee would send no seed request to look at.
    registry->soils[3]->PlantTree(MiboFarmTreeType::Apple);
    ASSERT_NE(TreeOn(registry, 3), nullptr) << "the soil takes a new tree";
    ASSERT_TRUE(TickUntil([&] { return !backend.Requests("Inventory/UseInventoryItem").empty(); }));
    EXPECT_EQ(backend.LastRequest("Inventory/UseInventoryItem")->Field("itemSeqNo"), "3") << "an apple seed";
    Engine::DestroyImmediate(farm->gameObject());
  }
}

TEST_F(MiboFarmTreeTest, AFailedHarvestCallLeavesTheTreeGoneFromTheSave) {
  Engine::LogCapture quiet;
  // The harvest call gets no answer. The record must already be out of the save by then, so that a
  // lost answer cannot bring the tree back for a second harvest.
  backend.Script("MiniGame/SetFarmHarvest", Dev::Reply::Drop());
  MiboFarmTreeManager* registry = FarmWith({GrowingRecord(1, MiboFarmTreeType::Apple, 5)}, "");
  TreeOn(registry, 1)->OnHarvest();
  EXPECT_TRUE(LastUpload().empty());
  ASSERT_TRUE(TickUntil([&] { return !backend.Requests("MiniGame/SetFarmHarvest").empty(); }));
  SettleRequests();
  Engine::DestroyImmediate(farm->gameObject());
  MiboFarmTreeManager* again = FarmWith({}, "");
  EXPECT_TRUE(farm->TreesData()->empty());
  EXPECT_EQ(TreeOn(again, 1), nullptr);
}

TEST_F(MiboFarmTreeTest, PausingSavesEveryTreeOnceAndResumingGrowsThemByTheTimeAway) {
  MiboFarmTreeManager* registry =
      FarmWith({GrowingRecord(0, MiboFarmTreeType::Apple, 1, {}, 40, 30), GrowingRecord(1, MiboFarmTreeType::Peach, 2, {}, 40, 30)}, "");
  Play(5);
  registry->OnApplicationPause(true);
  const std::vector<MiboFarmTreeData> paused = LastUpload();
  ASSERT_EQ(paused.size(), 2u);
  EXPECT_EQ(backend.Requests("MiniGame/SetFarm").size(), 1u);
  EXPECT_NEAR(paused[0].GrowEventTriggerTime, 25, 0.1) << "every tree's countdown is in the one save";
  EXPECT_NEAR(paused[1].GrowEventTriggerTime, 25, 0.1);
  // Moves the wall clock alone, with no frames played. Of the 130 s away, 25 finish the current
  // level and the other 105 hold one more, so 1 becomes 3 and 2 becomes 4. The condition that was
  // due in 35 s does not hold growth back.
  Engine::WallClock::TEST_Advance(std::chrono::seconds(130));
  registry->OnApplicationPause(false);
  EXPECT_EQ(TreeOn(registry, 0)->CurrentLevel(), 3);
  EXPECT_EQ(TreeOn(registry, 1)->CurrentLevel(), 4);
}

TEST_F(MiboFarmTreeTest, AGuestsCopyNeitherGrowsNorSavesNorPlants) {
  // The signed-in user is made the host, so that the farm stored by LoadFarm is the one a guest
  // loads.
  SessionManager::Instance()->SetHostUserSeqNo(std::stoi(Client().UserSeqNo()));
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Guest);
  // One second to either event and five minutes away: a copy that ran its own countdowns would
  // change at once.
  LoadFarm({GrowingRecord(0, MiboFarmTreeType::Apple, 2, {}, 1, 1)}, SavedSecondsBefore(300));
  MiboFarmTreeManager* copy = MakeInterior(2);
  MiboFarmTree* tree = TreeOn(copy, 0);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->CurrentLevel(), 2) << "no growth for the time away";
  Play(70);
  EXPECT_EQ(tree->CurrentLevel(), 2);
  EXPECT_TRUE(tree->IsHealthy());
  copy->soils[1]->PlantTree(MiboFarmTreeType::Coffee);
  EXPECT_EQ(TreeOn(copy, 1), nullptr);
  // A guest cannot select a tree, so the care buttons get none to act on.
  tree->OnStartInteraction();
  EXPECT_EQ(copy->SelectedTree(), nullptr);
  tree->OnHarvest();
  // Gives a stray request time to reach the backend before its absence is checked.
  SettleRequests();
  EXPECT_TRUE(backend.Requests("MiniGame/SetFarm").empty());
  EXPECT_TRUE(backend.Requests("Inventory/UseInventoryItem").empty());
}

}  // namespace
}  // namespace Plimora
