#include "plimora/world/Tivra.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/Utility.h"
#include "plimora/games/MiboTask.h"
#include "plimora/games/Mission.h"
#include "plimora/games/MissionGiver.h"
#include "plimora/games/MissionSystem.h"
#include "plimora/media/MediaScreen.h"
#include "plimora/media/MediaScreenBlueprints.h"
#include "plimora/media/OLU_MediaPlayerSoundManager.h"
#include "plimora/world/OLU_GotoTownOrOutUI.h"
#include "plimora/world/StudioTesting.h"

namespace Plimora {
namespace {

class TivraTest : public Testing::StudioTest {
 protected:
  void SetUp() override {
    StudioTest::SetUp();
    // Both scenes are registered with nothing in them: going out for good has to end in an active
    // scene named MiboTown, whatever it holds.
    for (const char* scene : {"Through", "MiboTown"}) Engine::SceneManager::Register(scene, {});
    Engine::GameObject* house = Engine::GameObject::Create("TivraHouse");
    // Kept inactive while it is put together, so that the component wakes with its spawn point
    // already set.
    house->SetActive(false);
    tivra = house->AddComponent<Tivra>();
    tivra->spawnPoint = Engine::GameObject::Create("HouseLobbySpawn")->transform();
    // Away from the origin, so that a player put at the origin is plainly not in the lobby.
    tivra->spawnPoint->SetPosition({12, 0, -4});
    house->SetActive(true);
    MediaScreenBlueprints::Register();
    screen = MediaScreenBlueprints::MakeMediaScreen(nullptr, SpaceState::StudioMiboMIRTLobby, 1);
    // Ties the screen to the lobby's sound, which the go-out test expects back after each step.
    Engine::GameObject::Create("LobbyMedia")->AddComponent<OLU_MediaPlayerSoundManager>()->mediaPlayer = screen;
    engine.Frames(1);  // the house's first frame
    pair = overlay->GetUIPanel<OLU_GotoTownOrOutUI>();
    ASSERT_NE(pair, nullptr);
  }
  Engine::Vector3 PlayerAt() const { return client->Player()->playerController->transform()->position(); }

  Tivra* tivra = nullptr;
  MediaScreen* screen = nullptr;
  OLU_GotoTownOrOutUI* pair = nullptr;
};

TEST_F(TivraTest, TheHouseReportsItsLobbyAndEachDramaSetItsOwnCodeAndLeavesTheLobbyToStepBackTo) {
  EXPECT_EQ(pair->GetIndoorBase(), tivra) << "the house handles leaving";
  // The lobby's code is reported once on the house's first frame, before a set is entered.
  ASSERT_EQ(SpaceReports(), (std::vector<std::string>{"2117"}));
  struct Case {
    const char* set;
    std::vector<std::string> reports;
  };
  // SpaceReports keeps the whole history, so each case lists the reports of the cases before it
  // and their order matters. Backstage is no known set: its list equals Tavrin's because no code
  // is added for it.
  const Case cases[] = {
      {"Osgard", {"2117", "2119"}},
      {"TivraHouse", {"2117", "2119", "2118"}},
      {"Tavrin", {"2117", "2119", "2118", "2120"}},
      {"Backstage", {"2117", "2119", "2118", "2120"}},
  };
  std::size_t depth = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    tivra->OnGoDramaSetPlace(c.set);
    EXPECT_EQ(SpaceReports(), c.reports);
    // The list grows by one for each call, 1 to 4, as nothing here steps back.
    ASSERT_EQ(pair->BackPositions().size(), ++depth) << "an unknown set still leads back to the lobby";
    const OLU_GotoTownOrOutUI::BackPosition& back = pair->BackPositions().back();
    EXPECT_EQ(back.Name, "세라데세라관 로비");
    EXPECT_EQ(back.Transform.get(), tivra->spawnPoint.get());
    EXPECT_EQ(back.SpaceCode, "2117");
  }
}

TEST_F(TivraTest, GoingOutStepsBackToTheHouseLobbyPerSetThenLeavesForTheStudioLobbyEntrance) {
  const Engine::Vector3 entrance{40, 0, 7};
  // The place the player should come down at in the town. Its x of 40 and z of 7 differ from the
  // lobby anchor's 12 and -4, so the two cannot be mistaken for each other.
  SceneChangeManager::Instance()->SetNamedSpawnSetting("TempPlaneSpawnPoint", entrance, Engine::Quaternion::identity());
  // Two sets entered in a row leave two ways back, both to the lobby, so leaving Tavrin does not
  // lead to Osgard.
  tivra->OnGoDramaSetPlace("Osgard");
  tivra->OnGoDramaSetPlace("Tavrin");
  for (int step = 0; step < 2; ++step) {
    SCOPED_TRACE(step);
    // Moves the player about 12.6 away from the anchor. Without this the second pass would succeed
    // at once, as the first one has left the player in the lobby.
    client->Player()->playerController->transform()->SetPosition({0, 0, 0});
    // Muted and checked first, so that the sound found on after the step was turned on by the
    // step.
    screen->MuteToggle(true);
    ASSERT_TRUE(screen->videoPlayer()->GetDirectAudioMute(0));
    ASSERT_TRUE(Engine::UIDriver::Click(pair->GoOutButton()->gameObject()));
    EXPECT_EQ(Confirm(), "세라데세라관 로비(으)로 이동하시겠습니까?");
    ASSERT_TRUE(FramesUntilReply([&] { return (PlayerAt() - tivra->spawnPoint->position()).magnitude() < 0.01f; }));
    EXPECT_FALSE(screen->videoPlayer()->GetDirectAudioMute(0)) << "the lobby's screen plays with sound again";
    EXPECT_EQ(SpaceReports().back(), "2117");
  }
  EXPECT_TRUE(pair->BackPositions().empty());
  // With no way back left, the same button now leaves the house and names the entrance in its
  // question.
  ASSERT_TRUE(Engine::UIDriver::Click(pair->GoOutButton()->gameObject()));
  EXPECT_EQ(Confirm(), "출입구(으)로 이동하시겠습니까?");
  // The scene's name alone is not enough: the player's position is read once the change has ended
  // too.
  ASSERT_TRUE(FramesUntilReply([] {
    return Engine::SceneManager::GetActiveScene().name() == "MiboTown" &&
           !SceneChangeManager::Instance()->IsChangingScene();
  }));
  // The empty town has no ground to stand on: only where the player came down counts.
  EXPECT_NEAR(PlayerAt().x, entrance.x, 0.01f) << "at the entrance the lobby was entered from";
  EXPECT_NEAR(PlayerAt().z, entrance.z, 0.01f);
}

TEST_F(TivraTest, GoingToTownForgetsTheWayBackAndAnAnchorThatWentIsSkipped) {
  Engine::GameObject* extra = Engine::GameObject::Create("Extra");
  pair->AddBackPosition({"Gone", extra->transform(), ""});
  Engine::Destroy(extra);
  // Gives the destruction a frame to take effect. The panel still holds the entry added for this
  // anchor and has to pass over it.
  engine.Frames(1);
  EXPECT_EQ(pair->GoOutName(), "출입구") << "nothing left to step back to";
  // Adds a way back whose anchor still exists, so the empty list at the end shows that going to
  // town cleared it.
  tivra->OnGoDramaSetPlace("Osgard");
  ASSERT_TRUE(Engine::UIDriver::Click(pair->GoTownButton()->gameObject()));
  EXPECT_EQ(Confirm(), Utility::GetSceneKRName("MiboTown") + "(으)로 이동하시겠습니까?");
  EXPECT_TRUE(pair->BackPositions().empty());
}

TEST_F(TivraTest, TheHouseGivesItsMissionsOnItsFirstFrameOnceTheSceneHasAMissionSystem) {
  auto* system = Engine::GameObject::Create("MissionSystem")->AddComponent<MissionSystem>();
  // The system has to be ready before the house wakes. The fixture's own house had its first frame
  // without one, hence a second house.
  ASSERT_TRUE(FramesUntilReply([&] { return system->IsInitialized(); }));
  Engine::GameObject* house = Engine::GameObject::Create("AnotherHouse");
  // Inactive until the giver and its mission are in place, so that the house finds both when it
  // starts.
  house->SetActive(false);
  house->AddComponent<Tivra>();
  auto mission = std::make_shared<Mission>();
  mission->_missionCode = "TivraShorts";
  mission->SetTask(std::make_shared<MiboTask>());
  house->AddComponent<MissionGiver>()->_missionToRegister = {mission};
  house->SetActive(true);
  EXPECT_TRUE(system->ActiveMissions().empty()) << "given on the house's first frame, not as it wakes";
  engine.Frames(1);
  // Stops the test before the first mission is read from an empty list.
  ASSERT_EQ(system->ActiveMissions().size(), 1u);
  EXPECT_EQ(system->ActiveMissions()[0]->MissionCode(), "TivraShorts");
}

}  // namespace
}  // namespace Plimora
