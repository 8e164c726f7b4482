/*
 * Tests the tutorial service on real scene loads, with a small in-memory bundle in place of the
 * shipped one. The fixture registers a template under each of the six content paths, serves them
 * through ResourceManager and runs one frame so that the service has set its first progress. The
 * tests then set progress and the running flag, load scenes, and read which content is live by its
 * object's name and how many starts were counted.
 */
#include "plimora/lobby/TutorialManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Blueprints.h"
#include "engine/assets/BundleFile.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "plimora/avatar/Player.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/world/InteractionModule.h"

namespace Plimora {
namespace {

// A content that counts its starts; the six templates carry it under their own names.
class CountingContent : public TutorialContent {
 public:
  // Static, because the instances are made from templates inside the service and a test has no
  // hold on them beforehand. It outlives a test, so SetUp sets it back to 0.
  static inline int starts = 0;
  CountingContent() = default;
  CountingContent(const CountingContent& other) = default;
  void StartContent() override {
    TutorialContent::StartContent();
    ++starts;
  }
};

class TutorialManagerTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    CountingContent::starts = 0;
    Engine::BundleFile::Contents contents;
    contents.bundle = "resources_default";
    for (const auto* paths : {&TutorialManager::_townTutorials, &TutorialManager::_homeTutorials}) {
      for (std::string_view path : *paths) {
        // Off the origin, so that a start that leaves it there shows.
        Engine::Blueprints::Register(std::string(path), [](Engine::GameObject& root) {
          root.transform()->SetPosition({5, 0, 3});
          Engine::GameObject::Create("Covered", root.transform());
          // The child made just above is child 0, and it goes into the hide set so that a test can
          // see the start hide it.
          root.AddComponent<CountingContent>()->_disappearObject.AddObject(root.transform()->GetChild(0)->gameObject());
        });
        // The bundle is filled under the key that ResourceManager works out for the path, so a
        // later Load of the same path finds the template. The check on the type makes sure that
        // the key belongs to the default bundle, the one installed below.
        auto [key, type] = ResourceManager::GetKey(path, ".blueprint");
        ASSERT_EQ(type, BundleTypes::Default);
        contents.blueprints.push_back({key, std::string(path)});
      }
    }
    auto bundle = Engine::AssetBundle::LoadFromMemory(Engine::BundleFile::Write(contents));
    ASSERT_TRUE(bundle.ok()) << bundle.status().ToString();
    defaultBundle = *bundle;
    ResourceManager::TEST_SetAssetBundle(BundleTypes::Default, defaultBundle);
    // The builders are empty, so a content found after a load was put there by the service.
    // "Through" and "MiboLobby" stand for scenes that are neither town nor home.
    for (const char* scene : {"MiboTown", "MiboHome", "Through", "MiboLobby"})
      Engine::SceneManager::Register(scene, [](Engine::Scene) {});
    client = Plimora::Client::Instance();
    manager = TutorialManager::Instance();
    // This frame runs the service's Start, which sets both entries to -1; before it Progress would
    // return none.
    engine.Frames(1);
  }
  void TearDown() override {
    defaultBundle->Unload(true);
    NetworkManagerTest::TearDown();
  }
  void Load(const char* scene) {
    Engine::SceneManager::LoadScene(scene);
    engine.Frames(1);
  }
  // The live content's template name, empty when none is live.
  std::string Live() const {
    TutorialContent* content = manager->CurrentTutorialContent();
    if (!content) return "";
    std::string name = content->gameObject()->name();
    // An instance is named after its template with a suffix, so "CharacterTutorial(Clone)" gives
    // "CharacterTutorial". Without the suffix, find returns npos and the whole name is kept.
    return name.substr(0, name.find("(Clone)"));
  }

  std::shared_ptr<Engine::AssetBundle> defaultBundle;
  Plimora::Client* client = nullptr;
  TutorialManager* manager = nullptr;
};

TEST_F(TutorialManagerTest, BothScenesStartUnstartedAndOnlyATownStartSetsThemToTheFirstContent) {
  EXPECT_EQ(manager->Progress("MiboTown"), -1);
  EXPECT_EQ(manager->Progress("MiboHome"), -1);
  const struct {
    const char* scene;
    int town, home;
  } cases[] = {{"MiboTown", 0, 0}, {"MiboHome", 2, 1}, {"MiboLobby", 2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    Load(c.scene);
    manager->SetTutorialStarted(false);
    // Neither value is 0, so a reset shows as 0/0 in the town, and an untouched progress shows as
    // 2/1 in the other two scenes.
    manager->SetProgress("MiboTown", 2);
    manager->SetProgress("MiboHome", 1);
    manager->StartTutorial();
    EXPECT_TRUE(manager->IsTutorialStarted());
    EXPECT_EQ(manager->Progress("MiboTown"), c.town);
    EXPECT_EQ(manager->Progress("MiboHome"), c.home);
  }

  // A tutorial started before the service's first frame keeps its progress.
  Load("MiboTown");
  // The fixture's service has already had its first frame, so a new one is needed. StartTutorial
  // sets its progress to 0 before the frame that runs Start, which then must not write -1 over it.
  TutorialManager::CleanUpInstance();
  engine.Frames(1);
  TutorialManager* fresh = TutorialManager::Instance();
  fresh->StartTutorial();
  engine.Frames(1);
  EXPECT_EQ(fresh->Progress("MiboTown"), 0);
}

TEST_F(TutorialManagerTest, ATownOrHomeLoadStartsTheContentOfItsProgressWhileATutorialRuns) {
  // The rows cover the six contents, then the ways to get none. "Through" and the lobby have a
  // valid progress 1, so it is the scene that rules them out, without a warning. The town at 2
  // with no tutorial running stays silent too. A progress of -1 or 3 lies outside 0 to 2 and is
  // logged.
  const struct {
    const char* scene;
    int town, home;
    bool running;
    const char* content;  // empty: none
    bool logged;
  } cases[] = {{"MiboTown", 0, 0, true, "CharacterTutorial", false},
               {"MiboTown", 1, 0, true, "DwellprintTutorial", false},
               {"MiboHome", 2, 0, true, "FurnitureEditTutorial", false},
               {"MiboHome", 2, 1, true, "AvatarEditTutorial", false},
               {"MiboHome", 2, 2, true, "GoTownTutorial", false},
               {"MiboTown", 2, 2, true, "NimbiGuideTutorial", false},
               {"Through", 1, 1, true, "", false},
               {"MiboLobby", 1, 1, true, "", false},
               {"MiboTown", 2, 2, false, "", false},
               {"MiboTown", -1, 0, true, "", true},
               {"MiboHome", 0, 3, true, "", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.town) + "/" + std::to_string(c.home));
    Load("MiboLobby");  // the content of the previous case goes with its scene
    manager->SetProgress("MiboTown", c.town);
    manager->SetProgress("MiboHome", c.home);
    manager->SetTutorialStarted(c.running);
    // Reset after the lobby load and right before the load under test, so the count belongs to
    // this row alone.
    CountingContent::starts = 0;
    Engine::LogCapture log;
    Load(c.scene);
    EXPECT_EQ(Live(), c.content);
    // An empty name has the terminating zero as its first character, which makes the expected
    // count 0.
    EXPECT_EQ(CountingContent::starts, c.content[0] ? 1 : 0) << "one start per load";
    EXPECT_EQ(log.Contains(Engine::LogType::Warning, "[TutorialManager] no tutorial content for progress"), c.logged);
  }
}

TEST_F(TutorialManagerTest, StartingAContentReplacesTheLiveOneAndStartsTheNewOneAtTheOrigin) {
  Load("MiboTown");
  // Starting the tutorial sets the progress but makes no content, so the first of the two starts
  // counted below comes from the next call.
  manager->StartTutorial();
  manager->StartFirstTownTutorial();  // as the town intro does when it ends
  EXPECT_TRUE(manager->IsFirstTownTutorialStarted());
  ASSERT_EQ(Live(), "CharacterTutorial");
  // A weak reference rather than a pointer, so the test can ask later whether the object is gone.
  Engine::Ref<TutorialContent> first = manager->CurrentTutorialContent();

  // A direct start takes a path and looks at neither scene nor progress, so a home content comes
  // up in the town.
  manager->StartContent(TutorialManager::_homeTutorials[1]);
  TutorialContent* second = manager->CurrentTutorialContent();
  ASSERT_EQ(Live(), "AvatarEditTutorial");
  // The template stands at (5, 0, 3), so a zero position shows that the service placed the
  // instance itself.
  EXPECT_EQ(second->transform()->position(), Engine::Vector3::zero());
  EXPECT_FALSE(second->_disappearObject.Objects()[0]->activeSelf()) << "its hide set is hidden";
  EXPECT_EQ(second->player(), client->Player()) << "taken from the client root when it woke";
  EXPECT_EQ(second->cameraController(), client->CameraController());
  EXPECT_EQ(CountingContent::starts, 2);
  // The replaced object is given a frame to go, while the new content was live at once.
  engine.Frames(1);
  EXPECT_FALSE(first) << "the replaced content is destroyed";

  Engine::LogCapture log;
  manager->StartContent("Blueprints/Tutorial/Missing");
  EXPECT_EQ(manager->CurrentTutorialContent(), nullptr) << "a missing template leaves none live";
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Couldn't find go"));
}

TEST_F(TutorialManagerTest, EndingTheTutorialResumesPickingRefetchesTheAccountAndStartsNoMoreContent) {
  ASSERT_NO_FATAL_FAILURE(SignInAndSettle());
  Load("MiboTown");
  manager->StartTutorial();
  manager->SetProgress("MiboTown", 2);
  manager->SetProgress("MiboHome", 2);
  manager->StartSceneTutorial();
  Engine::Ref<TutorialContent> closing = manager->CurrentTutorialContent();
  ASSERT_EQ(Live(), "NimbiGuideTutorial");
  InteractionModule* picking = client->Player()->interactionModule.get();
  ASSERT_NE(picking, nullptr);
  // Paused by hand, so that a picking module that runs afterwards shows EndTutorial resumed it.
  picking->Pause();
  bool fetched = false;
  // Added after the sign-in has settled, so the event seen here comes from the fetch that
  // EndTutorial starts.
  const Engine::EventHandle handle = Client().OnSigninEvent.Add([&fetched] { fetched = true; });

  manager->EndTutorial();
  EXPECT_FALSE(manager->IsTutorialStarted());
  EXPECT_FALSE(picking->isPaused());
  EXPECT_EQ(manager->CurrentTutorialContent(), nullptr);
  EXPECT_TRUE(TickUntil([&] { return fetched; })) << "the account data is fetched again";
  EXPECT_FALSE(closing);
  // The handler writes to a local of this test, so it must be gone before the test returns.
  Client().OnSigninEvent.Remove(handle);
  SettleRequests();

  // Both entries still hold 2, a valid progress, so it is the cleared running flag that keeps
  // these loads from starting a content.
  for (const char* scene : {"MiboHome", "MiboTown"}) {
    SCOPED_TRACE(scene);
    Load(scene);
    EXPECT_EQ(manager->CurrentTutorialContent(), nullptr);
  }
  EXPECT_EQ(manager->Progress("MiboTown"), 2) << "the progress stays";
}

}  // namespace
}  // namespace Plimora
