/*
 * Runs whole scene changes frame by frame in a small build of registered scenes and checks what a
 * player or caller would notice: the active scene, the canvas alpha, the player's position, the
 * finish action and the awaited result. Start has to come first in a test, since it registers the
 * scenes, loads the intro and fetches the manager. ChangeTo carries one change through to the end
 * of its fade-out, while tests about the middle of a change step the frames themselves. The dev
 * backend records the usage reports.
 */
#include "plimora/core/SceneChangeManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "plimora/core/Client.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/SoundManager.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

// The spawn points differ from each other and from the origin, so the player's position tells
// which pose was used; the origin itself would count as no pose.
const Vector3 kTownSpawn{10, 0, 0};
const Vector3 kHomeSpawn{0, 0, 20};

// On the dev backend, so that the usage reports of a home can be seen arriving. The scenes are
// registered in build order, so that the scene table's indexes (town 3, home 4, media room 5) hold.
class SceneChangeManagerTest : public Network::NetworkManagerTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  // The scenes of the build, then the start scene loaded.
  void Start(bool withThrough = true) {
    Engine::Screen::SetResolution(1920, 1080);
    UI::UIBlueprints::Register();
    UI::PlimoraUIManager::Instance().Forget();
    Register("MiboIntro", std::nullopt);
    Register("MiboLobby", std::nullopt);
    // "Through" sits at index 2, between lobby and town. Leaving it out moves the later scenes
    // down by one and makes the hop fail.
    if (withThrough) Register(SceneChangeManager::kThroughScene, std::nullopt);
    Register("MiboTown", kTownSpawn);
    Register("MiboHome", kHomeSpawn);
    Register("MediaRoom_Base", Vector3{0, 5, 0});
    Engine::SceneManager::LoadScene("MiboIntro");
    engine.Frames(1);
    scenes = SceneChangeManager::Instance();
  }

  static void Register(const std::string& name, std::optional<Vector3> spawn) {
    // A scene registered without a spawn position loads empty; the others get a spawn point object
    // at theirs.
    Engine::SceneManager::Register(name, [spawn](Engine::Scene) {
      if (spawn)
        SpawnSetting::CreateSpawnSetting(*spawn, Quaternion::identity())->gameObject()->SetName("SpawnSetting");
    });
  }

  static std::string Active() { return Engine::SceneManager::GetActiveScene().name(); }
  static float Alpha() {
    LoadingUI* ui = LoadingUI::Instance();
    // An inactive canvas counts as alpha 0, whatever its group still holds.
    return ui->gameObject()->activeInHierarchy() ? Engine::CanvasGroup::Alpha(ui->transform()) : 0;
  }
  static Vector3 PlayerAt() { return Plimora::Client::Instance()->Player()->transform()->position(); }

  // Runs frames until the target is the active scene and the loading canvas is down again.
  bool ChangeTo(const std::string& target) {
    if (!scenes->StartLoadScene(target, true, false, {})) return false;
    // The active scene alone would be too early: the fade-out still runs after arrival, and the
    // next change should start with the canvas down.
    return engine.FramesUntil([&] { return Active() == target && !scenes->IsChangingScene() &&
                                           !LoadingUI::Instance()->NowLoading(); });
  }

  SceneChangeManager* scenes = nullptr;
};

TEST_F(SceneChangeManagerTest, FadesInBeforeTheHopAndAgainBeforeTheTargetThenOut) {
  Start();
  struct Frame {
    std::string scene;
    float alpha;
    int finished;
  };
  int finished = 0;
  std::vector<std::string> loaded;
  scenes->OnFinishLoadScene.Add([&](const std::string& name) { loaded.push_back(name); });
  ASSERT_TRUE(scenes->StartLoadScene("MiboTown", true, false, [&] {
    ++finished;
    EXPECT_EQ(Active(), "MiboTown");
  }));
  std::vector<Frame> frames;
  // 300 frames are five seconds. Two fade-ins and a fade-out of 60 frames each take about 180,
  // which leaves room for the loads.
  for (int i = 0; i < 300; ++i) {
    engine.Frames(1);
    frames.push_back({Active(), Alpha(), finished});
  }

  // The first second fades in over the intro; only then does "Through" load.
  const int fadeFrames = static_cast<int>(std::lround(1 / kFrame));
  auto firstOf = [&](const std::string& scene) {
    for (std::size_t i = 0; i < frames.size(); ++i)
      if (frames[i].scene == scene) return static_cast<int>(i);
    return -1;
  };
  const int through = firstOf("Through");
  const int town = firstOf("MiboTown");
  // fadeFrames is 60. Entry i is taken after frame i + 1, so a hop after a full fade-in shows at
  // index 59 at the earliest.
  ASSERT_GE(through, fadeFrames - 1);
  ASSERT_GT(town, through + fadeFrames - 1) << "a second full fade-in runs in the transit scene";
  // Index 30 is the 31st frame, about half way through the first fade-in, so the alpha must lie
  // around 0.5.
  EXPECT_LT(frames[fadeFrames / 2].alpha, 0.6f);
  EXPECT_GT(frames[fadeFrames / 2].alpha, 0.4f);
  EXPECT_LT(frames[through + 2].alpha, 0.2f) << "the second fade-in starts again from 0";
  EXPECT_FLOAT_EQ(frames[town - 1].alpha, 1);
  // Then one second down, with the finish action run once, as the town arrives.
  EXPECT_EQ(frames[town - 1].finished, 0);
  EXPECT_EQ(frames[town].finished, 1);
  EXPECT_GT(frames[town + fadeFrames / 2].alpha, 0.4f);
  // Two frames of slack after the 60 of the fade-out.
  EXPECT_EQ(frames[town + fadeFrames + 2].alpha, 0);
  EXPECT_EQ(frames.back().finished, 1);
  EXPECT_FALSE(LoadingUI::Instance()->NowLoading());
  EXPECT_FALSE(LoadingUI::Instance()->IsFaded());
  // "Through" is absent from the list because OnSceneLoaded returns for it before the finish step.
  EXPECT_EQ(loaded, std::vector<std::string>{"MiboTown"});
  EXPECT_FALSE(scenes->IsChangingScene());
}

TEST_F(SceneChangeManagerTest, TheTargetsPictureShowsThroughBothFades) {
  Start();
  ASSERT_TRUE(scenes->StartLoadScene("MiboHome", true, false, {}));
  auto picture = [] {
    auto* image = LoadingUI::Instance()->transform()->Find("SceneMoveLoading/LoadingImage");
    return image->GetComponent<Engine::Image>()->sprite()->name();
  };
  engine.Frames(3);
  // The routine is loading "Through" at this point but takes the picture's scene from
  // movingSceneInfo, so the target's picture already shows.
  EXPECT_EQ(picture(), "Loading_2");
  ASSERT_TRUE(engine.FramesUntil([] { return Active() == "Through"; }));
  engine.Frames(3);
  EXPECT_EQ(picture(), "Loading_2");
}

TEST_F(SceneChangeManagerTest, TheNextPoseIsUsedOnceAndTheReservedPoseOnTheChangeAfter) {
  Start();
  // Makes the client before the change. ApplySpawnPos asks GetInstance, and without a client it
  // would use up the pose with nobody to place.
  Plimora::Client::Instance();
  const Vector3 doorway{5, 0, 5};
  const Vector3 townDoor{7, 0, 7};
  scenes->SetSpawnSetting(doorway, Quaternion::Euler(0, 90, 0));
  scenes->SetReserveReturnPos(townDoor);
  ASSERT_TRUE(ChangeTo("MiboHome"));
  EXPECT_EQ(PlayerAt(), doorway) << "the next pose, not the home's spawn point nor the reserved pose";

  // Arriving at home moved the reserved pose into the next-pose slot, so this change places the
  // player at townDoor and leaves both slots empty.
  ASSERT_TRUE(ChangeTo("MiboTown"));
  EXPECT_EQ(PlayerAt(), townDoor) << "back in town where the player left it";

  ASSERT_TRUE(ChangeTo("MiboHome"));
  EXPECT_EQ(PlayerAt(), kHomeSpawn) << "both poses are used up";
}

TEST_F(SceneChangeManagerTest, APoseAtTheOriginOrAnUnknownNameLeavesTheScenesSpawnPoint) {
  Start();
  Plimora::Client::Instance();
  // The 45 degree turn does not rescue the pose: the position alone decides whether there is one.
  scenes->SetSpawnSetting(Vector3::zero(), Quaternion::Euler(0, 45, 0));
  scenes->ApplyNamedSpawnSetting("Nowhere", true);
  ASSERT_TRUE(ChangeTo("MiboTown"));
  EXPECT_EQ(PlayerAt(), kTownSpawn);

  const Vector3 outdoor{3, 0, 4};
  scenes->SetNamedSpawnSetting("OutdoorSpawnPoint", outdoor, Quaternion::identity());
  scenes->ApplyNamedSpawnSetting("OutdoorSpawnPoint", true);
  ASSERT_TRUE(ChangeTo("MiboHome"));
  EXPECT_EQ(PlayerAt(), outdoor);
  // The name was erased by the call above, so this finds nothing and the town's own spawn point
  // applies.
  scenes->ApplyNamedSpawnSetting("OutdoorSpawnPoint", false);
  ASSERT_TRUE(ChangeTo("MiboTown"));
  EXPECT_EQ(PlayerAt(), kTownSpawn) << "the named pose was removed when applied";
}

TEST_F(SceneChangeManagerTest, TheMediaRoomIgnoresTheNextPoseAndKeepsTheEnteredGround) {
  Start();
  Plimora::Client::Instance();
  scenes->SetEnterGround(2);
  scenes->SetSpawnSetting({9, 0, 9}, Quaternion::identity());
  // This scene places the player by its own spawn point and never reaches ApplySpawnPos, so the
  // pose at 9, 0, 9 stays stored.
  ASSERT_TRUE(ChangeTo("MediaRoom_Base"));
  EXPECT_EQ(PlayerAt(), (Vector3{0, 5, 0}));
  EXPECT_EQ(scenes->EnterGroundIdx(), 2);
  ASSERT_TRUE(ChangeTo("MiboHome"));
  EXPECT_EQ(PlayerAt(), (Vector3{9, 0, 9})) << "the pose waited for the next scene";
  EXPECT_EQ(scenes->EnterGroundIdx(), 2);
  // Loading a scene other than the home or the media room resets the entered ground to -1.
  ASSERT_TRUE(ChangeTo("MiboTown"));
  EXPECT_EQ(scenes->EnterGroundIdx(), -1);
}

TEST_F(SceneChangeManagerTest, TheHomeKindIsKeptInTheHomeAndClearedInTown) {
  Start();
  bool finished = false;
  ASSERT_TRUE(scenes->MoveToHomeScene(HomeKind::DreamHome, true, false, [&] { finished = true; }));
  // The kind is readable as soon as the change is accepted, long before the home has loaded.
  EXPECT_EQ(scenes->HomeKind(), HomeKind::DreamHome);
  ASSERT_TRUE(engine.FramesUntil([&] { return finished; }));
  EXPECT_EQ(Active(), "MiboHome");
  EXPECT_EQ(scenes->HomeKind(), HomeKind::DreamHome);
  ASSERT_TRUE(ChangeTo("MiboTown"));
  EXPECT_EQ(scenes->HomeKind(), HomeKind::Cnt);
}

TEST_F(SceneChangeManagerTest, EachHomeKindReportsItsSpaceAndNoHomeReportsNothing) {
  Start();
  constexpr const char* kSpacePath = "Usage/CreateUserSpaceUsage";
  backend.Script(kSpacePath, Dev::Reply::Envelope(200, "ok"));
  SignIn();
  using Sent = std::vector<std::pair<std::string, std::string>>;
  auto reports = [&] {
    Sent out;
    for (const auto& r : backend.Requests(kSpacePath)) out.emplace_back(*r.Field("spaceCode"), *r.Field("usageCode"));
    return out;
  };
  scenes->SetHomeKind(HomeKind::SingleHome);
  ASSERT_TRUE(TickUntil([&] { return reports().size() == 1; }));
  scenes->SetHomeKind(HomeKind::DreamHome);
  // The first kind adds one report. Each later one adds two, 2302 for the space before and 2301
  // for the new one, so the totals run 1, 3, 5.
  ASSERT_TRUE(TickUntil([&] { return reports().size() == 3; }));
  ASSERT_TRUE(scenes->MoveToHomeScene(HomeKind::FamilyHome, true, false, {}));
  ASSERT_TRUE(TickUntil([&] { return reports().size() == 5; }));
  // Cnt must send nothing. The condition of the wait below never holds, so it simply gives a stray
  // report 200 ms to arrive.
  scenes->SetHomeKind(HomeKind::Cnt);
  EXPECT_EQ(scenes->HomeKind(), HomeKind::Cnt);
  (void)TickUntil([] { return false; }, std::chrono::milliseconds(200));
  EXPECT_EQ(reports(), (Sent{{"2102", "2301"}, {"2102", "2302"}, {"2103", "2301"}, {"2103", "2302"},
                             {"2115", "2301"}}));
}

TEST_F(SceneChangeManagerTest, AChangeFadesTheMusicOut) {
  Start();
  constexpr const char* kTownMusic = "Sound/BGM/BGM_MiboTown";
  auto [key, bundle] = ResourceManager::GetKey(kTownMusic, ".mp3");
  ResourceManager::TEST_AddBundleAsset(bundle, key, Engine::AudioClip::Create(kTownMusic, 10000, 1, 1000));
  SoundObject* music = SoundManager::Instance()->PlayBGM(kTownMusic, SoundGroupKeys::BGM, 1, false, 0);
  ASSERT_NE(music, nullptr);
  ASSERT_TRUE(scenes->StartLoadScene("MiboHome", true, false, {}));
  // Half a second in, the music still plays but more quietly; by frame 70 it has stopped. Together
  // the checks tell a fade from a sudden cut.
  engine.Frames(30);
  EXPECT_FALSE(music->isStop());
  EXPECT_LT(music->getAudioSource()->volume(), 0.6f);
  engine.Frames(40);
  EXPECT_TRUE(music->isStop());
}

TEST_F(SceneChangeManagerTest, AnAsyncChangeWaitsAtNinetyPercentUntilAskedTwice) {
  Start();
  bool finished = false;
  // No loading UI, so no fade delays the load; isAsyncLoad keeps the routine from activating the
  // scene by itself.
  ASSERT_TRUE(scenes->StartLoadScene("MiboHome", false, true, [&] { finished = true; }));
  engine.Frames(10);
  EXPECT_EQ(Active(), "MiboIntro") << "the hop is held back";
  scenes->MaybeCompleteMoveToScene();
  ASSERT_TRUE(engine.FramesUntil([] { return Active() == "Through"; }, 5));
  engine.Frames(10);
  EXPECT_EQ(Active(), "Through");
  // The first call released the hop alone. The target is a load of its own and waits at 90 %
  // again.
  scenes->MaybeCompleteMoveToScene();
  ASSERT_TRUE(engine.FramesUntil([&] { return finished; }, 5));
  EXPECT_EQ(Active(), "MiboHome");
  EXPECT_FALSE(LoadingUI::Instance()->NowLoading()) << "no picture was asked for";
}

// A change asked for while another runs is dropped; its caller hears so at once.
TEST_F(SceneChangeManagerTest, ASecondChangeDuringAChangeIsRefusedAndItsTaskEnds) {
  Start();
  int firstFinished = 0;
  ASSERT_TRUE(scenes->StartLoadScene("MiboTown", true, false, [&] { ++firstFinished; }));
  Engine::LogCapture log;
  bool secondFinished = false;
  EXPECT_FALSE(scenes->StartLoadScene("MiboHome", true, false, [&] { secondFinished = true; }));
  Engine::Task<bool> awaited = scenes->StartLoadSceneAsync("MiboHome", true, false);
  // No frame has run since the call, so the refusal must have completed the task at once.
  ASSERT_TRUE(awaited.IsCompleted());
  EXPECT_FALSE(awaited.Result());
  // One error for the refused StartLoadScene and one for the refused awaited call.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 2);
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "another change is under way"));

  ASSERT_TRUE(engine.FramesUntil([&] { return firstFinished > 0; }));
  // The fade-out takes 60 frames; 100 also give the dropped request time to show if it had been
  // kept.
  engine.Frames(100);
  EXPECT_EQ(Active(), "MiboTown");
  EXPECT_EQ(firstFinished, 1);
  EXPECT_FALSE(secondFinished);

  // With the first change over, the same request is accepted.
  Engine::Task<bool> later = scenes->StartLoadSceneAsync("MiboHome", true, false);
  ASSERT_TRUE(engine.FramesUntil([&] { return later.IsCompleted(); }));
  EXPECT_TRUE(later.Result());
  EXPECT_EQ(Active(), "MiboHome");
}

TEST_F(SceneChangeManagerTest, AChangeForgottenOnItsWayEndsItsTaskCancelled) {
  Start();
  Engine::Task<bool> awaited = scenes->StartLoadSceneAsync("MiboHome", true, false);
  // In "Through" the second half has begun and movingSceneInfo is empty, so the two action members
  // are the last holders of the completion. Clearing earlier, during the hop, would not cancel the
  // task.
  ASSERT_TRUE(engine.FramesUntil([] { return Active() == "Through"; }));
  EXPECT_FALSE(awaited.IsCompleted());
  scenes->ClearSceneChangeManager();
  ASSERT_TRUE(engine.FramesUntil([&] { return awaited.IsCompleted(); }, 2));
  // Cancellation throws, which sets it apart from a refused or failed change, whose result is
  // false.
  EXPECT_THROW(awaited.Result(), Engine::OperationCanceledException);
}

TEST_F(SceneChangeManagerTest, ATargetTheBuildLacksIsRefusedWithoutAFade) {
  Start();
  Engine::LogCapture log;
  Engine::Task<bool> awaited = scenes->StartLoadSceneAsync("NoSuchTown", true, false);
  // The name is checked before any fade or routine starts, so the task is complete without a frame
  // having run.
  ASSERT_TRUE(awaited.IsCompleted());
  EXPECT_FALSE(awaited.Result());
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "NoSuchTown"));
  EXPECT_FALSE(scenes->IsChangingScene());
  EXPECT_FALSE(LoadingUI::Instance()->NowLoading());
  EXPECT_TRUE(ChangeTo("MiboTown")) << "nothing was left blocked";
}

// A load that cannot start ends the change: the canvas comes down and the waiting caller hears so.
TEST_F(SceneChangeManagerTest, AHopThatCannotLoadFadesOutAndEndsTheTask) {
  // The town is registered and passes the check at the start. The missing "Through" comes to light
  // after the fade-in, when its load returns no operation and FailChange takes over.
  Start(false);
  Engine::LogCapture log;
  Engine::Task<bool> awaited = scenes->StartLoadSceneAsync("MiboTown", true, false);
  ASSERT_TRUE(engine.FramesUntil([&] { return awaited.IsCompleted(); }));
  EXPECT_FALSE(awaited.Result());
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "the change ends unfinished"));
  // 80 frames cover the 60 of the fade-out that FailChange starts.
  ASSERT_TRUE(engine.FramesUntil([] { return !LoadingUI::Instance()->NowLoading(); }, 80));
  EXPECT_EQ(Alpha(), 0);
  // The failed hop activated nothing, so the player is still in the scene where the change began.
  EXPECT_EQ(Active(), "MiboIntro");
  EXPECT_FALSE(scenes->IsChangingScene());
}

}  // namespace
}  // namespace Plimora
