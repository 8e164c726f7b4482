/*
 * Runs the full clean-up scene change against a scripted backend and a few registered scenes, then
 * checks what is left afterwards. One test counts the leave reports, one follows the session, the
 * client root and the started flag, and one tells the cleared spawn pose from the kept return
 * position. The fixture loads MiboTown first, so each test leaves from a real scene.
 */
#include "plimora/core/ChangeSceneHelper.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

const Vector3 kTownSpawn{10, 0, 0};

// On the dev backend, so that the leave reports of the clean-up can be seen arriving.
class ChangeSceneHelperTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    UI::UIBlueprints::Register();
    UI::PlimoraUIManager::Instance().Forget();
    for (const char* name : {"MiboIntro", "MiboLobby", "Through"}) Engine::SceneManager::Register(name, {});
    // The town makes its own spawn point whenever it loads, so a player arriving there without
    // another pose ends at (10, 0, 0). MiboHome has none.
    Engine::SceneManager::Register("MiboTown", [](Engine::Scene) {
      SpawnSetting::CreateSpawnSetting(kTownSpawn, Quaternion::identity())->gameObject()->SetName("SpawnSetting");
    });
    Engine::SceneManager::Register("MiboHome", {});
    Engine::SceneManager::LoadScene("MiboTown");
    engine.Frames(1);
    scenes = SceneChangeManager::Instance();
  }
  static std::string Active() { return Engine::SceneManager::GetActiveScene().name(); }
  // The scene name alone is not enough: the target can be active while the change is still
  // finishing or the loading picture is still up, so all three conditions must hold in the same
  // frame.
  bool Arrived(const std::string& target) {
    return engine.FramesUntil([&] {
      return Active() == target && !scenes->IsChangingScene() && !LoadingUI::Instance()->NowLoading();
    });
  }
  SceneChangeManager* scenes = nullptr;
};

TEST_F(ChangeSceneHelperTest, ReportsLeavingTheSpaceAndTheMenu) {
  constexpr const char* kSpacePath = "Usage/CreateUserSpaceUsage";
  constexpr const char* kMenuPath = "Usage/CreateUserMenuUsage";
  backend.Script(kSpacePath, Dev::Reply::Envelope(200, "ok"));
  backend.Script(kMenuPath, Dev::Reply::Envelope(200, "ok"));
  SignIn();
  Client().CreateUserSpaceUsage("2101");
  Client().CreateUserMenuUsage("2213");
  // Both entry reports must have arrived before the clean-up. The count then goes from 2 to 4, and
  // the last request on each path is the leave report.
  ASSERT_TRUE(TickUntil([&] { return backend.Requests(kSpacePath).size() + backend.Requests(kMenuPath).size() == 2; }));

  ChangeSceneHelper::CleanupObjectsAndChangeScene("MiboIntro");
  ASSERT_TRUE(TickUntil([&] { return backend.Requests(kSpacePath).size() + backend.Requests(kMenuPath).size() == 4; }));
  EXPECT_EQ(backend.LastRequest(kSpacePath)->Field("spaceCode"), "2101");
  EXPECT_EQ(backend.LastRequest(kSpacePath)->Field("usageCode"), "2302");
  EXPECT_EQ(backend.LastRequest(kMenuPath)->Field("menuCode"), "2213");
  EXPECT_EQ(backend.LastRequest(kMenuPath)->Field("usageCode"), "2302");
  ASSERT_TRUE(Arrived("MiboIntro"));
}

TEST_F(ChangeSceneHelperTest, EndsTheSessionDropsTheClientRootAndChangesKeepingTheStartedFlag) {
  Plimora::Client::Instance();
  // Held as a Ref, so the test can ask after the frame whether the runner still exists; a raw
  // pointer could not tell.
  Engine::Ref<SessionRunner> runner = SessionManager::Instance()->SRunner();
  scenes->StartPlimora();
  int heard = 0;
  scenes->OnStartLoadScene.Add([&] { ++heard; });

  ChangeSceneHelper::CleanupObjectsAndChangeScene("MiboLobby");
  EXPECT_EQ(Plimora::Client::GetInstance(), nullptr) << "gone at once";
  EXPECT_EQ(SessionManager::GetInstance(), nullptr);
  ASSERT_TRUE(runner) << "its object goes at the end of the frame";
  EXPECT_FALSE(runner->ChecksDestroy());
  EXPECT_TRUE(scenes->IsStartPlimora());
  EXPECT_EQ(heard, 0) << "listeners are removed before the change starts";
  EXPECT_TRUE(scenes->IsChangingScene());
  EXPECT_TRUE(LoadingUI::Instance()->IsFadeStarted());

  engine.Frames(1);
  EXPECT_FALSE(runner);
  ASSERT_TRUE(Arrived("MiboLobby"));
}

TEST_F(ChangeSceneHelperTest, ClearsTheNextPoseButKeepsTheReservedOne) {
  scenes->SetSpawnSetting({4, 0, 4}, Quaternion::identity());
  scenes->SetReserveReturnPos({6, 0, 6});
  ChangeSceneHelper::CleanupObjectsAndChangeScene("");
  EXPECT_EQ(SessionManager::GetInstance(), nullptr) << "no session manager is made to be removed";
  EXPECT_FALSE(scenes->IsChangingScene()) << "no name, no change";

  // Fetched after the clean-up, because the clean-up destroys an existing player together with the
  // client root. This player then lives through both loads below.
  Player* player = Plimora::Client::Instance()->Player();
  ASSERT_TRUE(scenes->StartLoadScene("MiboTown", true, false, {}));
  ASSERT_TRUE(Arrived("MiboTown"));
  // The pose (4, 0, 4) is gone, so the town's own spawn point decides. The reserved (6, 0, 6)
  // survives and shows at MiboHome, which has no spawn point.
  EXPECT_EQ(player->transform()->position(), kTownSpawn);
  ASSERT_TRUE(scenes->StartLoadScene("MiboHome", true, false, {}));
  ASSERT_TRUE(Arrived("MiboHome"));
  EXPECT_EQ(player->transform()->position(), (Vector3{6, 0, 6}));
}

}  // namespace
}  // namespace Plimora
