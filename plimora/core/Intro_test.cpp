/*
 * Plays the town intro over a small hand-built town and checks what it hides, how its camera
 * moves, when each phase happens and when it starts the tutorial. SetUp puts the intro's template
 * into a bundle in memory and prepares the client; EnterTown then builds the town scene and
 * returns the intro that appears in it. Because the intro destroys itself, its absence is the sign
 * that it has ended. The flag for a finished start outlives a town, so it has to be reset before
 * another intro can play.
 */
#include "plimora/core/Intro.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Blueprints.h"
#include "engine/assets/BundleFile.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/core/Client.h"
#include "plimora/core/IntroUI.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/world/MiboTown.h"
#include "plimora/world/SpawnSetting.h"
#include "plimora/world/TownInteractionBtnGroup.h"

namespace Plimora {
namespace {

using Engine::Vector3;
using Mode = SessionManager::SessionMode;

// The camera size before the intro, which the intro has to give back exactly.
constexpr float kTownSize = 12;
// Away from the origin, so a camera rig that was never moved to the player's spawn point is
// noticed.
constexpr Vector3 kSpawn{30, 0, -20};
// In seconds. Changes are seen only after a whole frame, so measured times cannot be exact.
constexpr double kSlack = 0.05;

// The dev backend for the user's tutorial flag, the client root with an avatar, the intro's template
// in the default bundle as the app ships it, and a town whose scene carries every overlay part the
// intro hides.
class IntroTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    Engine::BundleFile::Contents contents;
    contents.bundle = "resources_default";
    // The entry is stored under the key that ResourceManager derives from the blueprint's name, so
    // that a lookup by that name finds it.
    contents.blueprints.push_back({ResourceManager::GetKey(Intro::kBlueprint, ".blueprint").first, Intro::kBlueprint});
    auto bundle = Engine::AssetBundle::LoadFromMemory(Engine::BundleFile::Write(contents));
    ASSERT_TRUE(bundle.ok()) << bundle.status().ToString();
    defaultBundle = *bundle;
    ResourceManager::TEST_SetAssetBundle(BundleTypes::Default, defaultBundle);

    client = Plimora::Client::Instance();
    Player* player = client->Player();
    player->avatar = Engine::GameObject::Create("Avatar", player->transform())->AddComponent<Avatar>();
    camera = client->CameraController()->camera();
    camera->SetOrthographicSize(kTownSize);
  }
  void TearDown() override {
    defaultBundle->Unload(true);
    NetworkManagerTest::TearDown();
  }

  // Loads the town and runs until its intro is there (null when none came within a second).
  Intro* EnterTown() {
    // The builder stores the new town and its buttons in the fixture, so each load replaces the
    // pointers from the town before it.
    Engine::SceneManager::Register("MiboTown", [this](Engine::Scene) {
      town = Engine::GameObject::Create("MiboTown")->AddComponent<MiboTown>();
      town->miboTownCanvas = Engine::GameObject::Create("MiboTownCanvas");
      town->townMyHouse = Engine::GameObject::Create("TownMyHouse");
      townButtons = Engine::GameObject::Create("TownInteractionBtnGroup")->AddComponent<TownInteractionBtnGroup>();
      auto* editor = Engine::GameObject::Create("MiboTownEditor")->AddComponent<MiboTownEditor>();
      editor->townEditButton = Engine::GameObject::Create("TownEditButton");
      Engine::GameObject* spawn = Engine::GameObject::Create("SpawnSetting");
      Engine::GameObject* point = Engine::GameObject::Create("PlayerPoint", spawn->transform());
      point->transform()->SetPosition(kSpawn);
      spawn->AddComponent<SpawnSetting>()->_playerSettingTransform = point->transform();
    });
    Engine::SceneManager::LoadScene("MiboTown");
    // Null is a valid outcome here: a town entered after the start is finished uses up all 50
    // frames without an intro.
    engine.FramesUntil([this] { return LiveIntro() != nullptr; }, 50);
    return LiveIntro();
  }
  // The templates' own intro left out.
  static Intro* LiveIntro() {
    // Objects under the blueprint holder are templates. Counting one as live would keep RunToEnd
    // from ever seeing the end.
    for (Intro* intro : Engine::FindObjectsOfType<Intro>(true))
      if (!intro->transform()->IsChildOf(Engine::Blueprints::holder())) return intro;
    return nullptr;
  }
  bool RunToEnd() {
    // At 50 frames to the second this allows about 12 s, well over the 5 s that the intro takes.
    return engine.FramesUntil([this] { return LiveIntro() == nullptr; }, 600);
  }
  // Built anew on each call, because the town's parts change with every load; it can be used only
  // after EnterTown.
  std::vector<Engine::GameObject*> HideSet() const {
    return {client->MainCanvas(),
            client->Joystick()->gameObject(),
            client->PetUICanvas(),
            client->UserPointUI(),
            client->RecordButton(),
            MiboTownEditor::Instance()->townEditButton.get(),
            town->miboTownCanvas.get(),
            townButtons->gameObject()};
  }
  int ShownOfHideSet() const {
    int shown = 0;
    // Looks at each part's own flag, so a part that is merely under a hidden parent still counts
    // as shown.
    for (Engine::GameObject* part : HideSet()) shown += part->activeSelf() ? 1 : 0;
    return shown;
  }
  Vector3 CameraLocal() const { return camera->transform()->localPosition(); }
  static void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
  }

  std::shared_ptr<Engine::AssetBundle> defaultBundle;
  // Qualified because inside the fixture the plain name Client means the inherited function that
  // the tutorial test calls.
  Plimora::Client* client = nullptr;
  Engine::Camera* camera = nullptr;
  MiboTown* town = nullptr;
  TownInteractionBtnGroup* townButtons = nullptr;
};

TEST_F(IntroTest, HidesTheOverlayLiftsTheCameraZoomsDownAndGivesEverythingBackOnce) {
  ASSERT_NE(EnterTown(), nullptr);
  const double began = Engine::Time::time();
  // Gives the intro two frames to hide the overlay and place the camera before the state is
  // checked.
  engine.Frames(2);
  const int hideSetSize = static_cast<int>(HideSet().size());
  EXPECT_EQ(ShownOfHideSet(), 0);
  EXPECT_FALSE(client->Player()->enabled());
  EXPECT_FALSE(client->CameraController()->enabled());
  EXPECT_EQ(camera->orthographicSize(), Intro::INTRO_START_ORTHOGRAPHIC_SIZE);
  ExpectNear(CameraLocal(), Intro::INTRO_START_CAMERA_LOCALPOS, 1e-4f);
  ExpectNear(client->CameraController()->transform()->position(), kSpawn, 1e-4f);
  EXPECT_FALSE(SceneChangeManager::Instance()->IsStartPlimora());

  // The zoom only ever comes down, from the overview onto the player.
  float lastSize = camera->orthographicSize();
  bool rose = false;
  double zoomFrom = 0;
  // The time limit makes an intro that never ends fail the check below instead of hanging the
  // test.
  while (LiveIntro() && Engine::Time::time() - began < 8) {
    engine.Frames(1);
    const float size = camera->orthographicSize();
    rose = rose || size > lastSize + 1e-3f;
    // Keeps the time of the first frame in which the size drops; zero stands for not yet.
    if (size < lastSize && zoomFrom == 0) zoomFrom = Engine::Time::time();
    lastSize = size;
  }
  ASSERT_EQ(LiveIntro(), nullptr) << "the intro destroys itself";
  EXPECT_FALSE(rose);
  // 2 + 1 + 1 = 4 s, counted from the frame in which the intro was first seen.
  EXPECT_NEAR(zoomFrom - began, 4, 0.1) << "the zoom follows the 2 s cover, 1 s fade and 1 s wait";
  EXPECT_NEAR(Engine::Time::time() - began, 5, 0.15) << "and the 1 s zoom";

  EXPECT_EQ(ShownOfHideSet(), hideSetSize);
  EXPECT_TRUE(client->Player()->enabled());
  EXPECT_TRUE(client->CameraController()->enabled());
  EXPECT_EQ(camera->orthographicSize(), kTownSize);
  ExpectNear(CameraLocal(), Intro::INTRO_END_CAMERA_LOCALPOS, 2);
  EXPECT_TRUE(SceneChangeManager::Instance()->IsStartPlimora());
  EXPECT_TRUE(client->IsFinishIntro());

  // The first intro has set the flag and nothing resets it here, so loading the same town again
  // must give none.
  EXPECT_EQ(EnterTown(), nullptr) << "with the started flag set the town plays no intro";
}

TEST_F(IntroTest, TheCoverStaysTwoSecondsFadesForAboutOneAndSignalsOneSecondLater) {
  Intro* intro = EnterTown();
  ASSERT_NE(intro, nullptr);
  IntroUI* ui = intro->_introUI.get();
  ASSERT_NE(ui, nullptr);
  const double began = Engine::Time::time();
  double fadeFrom = 0, clearAt = 0, signalAt = 0;
  // Added to the intro in play, not to its template, because copying an IntroUI does not copy its
  // listeners.
  ui->OnfadeOutEvent.Add([&signalAt] { signalAt = Engine::Time::time(); });
  while (signalAt == 0 && Engine::Time::time() - began < 8) {
    engine.Frames(1);
    const float alpha = ui->_canvasGroup->alpha();
    if (alpha < 1 && fadeFrom == 0) fadeFrom = Engine::Time::time();
    // The exact comparison with zero works because the fade clamps its last step to 0.
    if (alpha == 0 && clearAt == 0) clearAt = Engine::Time::time();
  }
  ASSERT_GT(signalAt, 0);
  EXPECT_NEAR(fadeFrom - began, 2, kSlack);
  EXPECT_NEAR(clearAt - fadeFrom, 1, kSlack);
  EXPECT_NEAR(signalAt - clearAt, 1, kSlack);
}

// The signed-in case stands last because signing in is not undone between the rounds, and a
// finished tutorial would change the result of any case after it.
TEST_F(IntroTest, OnlyAFirstVisitAloneStartsTheTutorial) {
  const struct {
    const char* name;
    Mode mode;
    bool skipped;
    bool signedInDone;  // signed in as the dev user, who has finished the tutorial
    bool tutorial;
  } cases[] = {{"single", Mode::Single, false, false, true},
               {"guest", Mode::Guest, false, false, false},
               {"host", Mode::Host, false, false, false},
               {"skipped", Mode::Single, true, false, false},
               {"tutorial done", Mode::Single, false, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.signedInDone) {
      ASSERT_NO_FATAL_FAILURE(SignInAndSettle());
      ASSERT_TRUE(Client().UserTutorialComplete());
    }
    // Drops the flags of the previous round; the Instance call below then works on a new manager.
    TutorialManager::CleanUpInstance();
    // Without this, the second round would find the start already finished and EnterTown would
    // return null.
    SceneChangeManager::Instance()->ResetStartPlimora();
    SessionManager::Instance()->SetMode(c.mode);
    TutorialManager::Instance()->SetSkipTutorial(c.skipped);
    ASSERT_NE(EnterTown(), nullptr);
    engine.Frames(2);
    EXPECT_EQ(TutorialManager::Instance()->IsTutorialStarted(), c.tutorial);
    // The own house is hidden only by the tutorial, so it stays visible in the other cases.
    EXPECT_EQ(town->townMyHouse->activeSelf(), !c.tutorial);
    EXPECT_FALSE(TutorialManager::Instance()->IsFirstTownTutorialStarted()) << "the town tutorial waits for the end";
    // The town tutorial is checked on both sides of this, since it may begin only once the intro
    // has gone.
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(TutorialManager::Instance()->IsFirstTownTutorialStarted(), c.tutorial);
    EXPECT_TRUE(SceneChangeManager::Instance()->IsStartPlimora());
  }
}

}  // namespace
}  // namespace Plimora
