/*
 * Drives the area's moves and the button's confirm step through the scene, session and loading
 * services, and reads the route taken from what is left behind. A session entry writes its name to
 * the log and starts no scene change, while a plain load ends with the target scene active. The
 * services are singletons shared by the cases, so the fixture resets session mode, host, home kind
 * and ground afterwards, and the table loops put their own state back before each move.
 */
#include "plimora/world/SceneChangeArea.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/UITesting.h"
#include "plimora/world/SceneChangeButton.h"

namespace Plimora {
namespace {

using Mode = SessionManager::SessionMode;

class SceneChangeTest : public UI::Testing::UISceneTest {
 protected:
  // Storage is pointed at the test's own folder before PlayerPrefs opens there. A failed ASSERT
  // leaves SetUp at once, with client and area still null.
  void SetUp() override {
    UISceneTest::SetUp();
    Engine::Application::SetPersistentDataPath(folder.path());
    ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path()).ok());
    // A scene that a case really loads must be in this list. MediaRoom_Base is not, and the cases
    // that name it expect a session entry instead of a load.
    for (const char* scene : {SceneChangeManager::kThroughScene, "DownTown", "MiboTown", "MiboHome"})
      Engine::SceneManager::Register(scene, [](Engine::Scene) { Ground(); });
    SceneChangeManager::Instance()->StartPlimora();
    // The area is made after this load because it belongs to the active scene; tests that load a
    // scene again have to call MakeArea again too.
    Load("Plaza", [] { Ground(); });
    client = Client::Instance();
    area = MakeArea();
  }
  // Puts back the values that stand for no visit; -1 as the ground is what the button's confirm
  // reads as "no ground chosen". PlayerPrefs closes here while its folder still exists, since the
  // folder member is destroyed only after TearDown.
  void TearDown() override {
    SessionManager::Instance()->SetMode(Mode::Single);
    SessionManager::Instance()->SetIsShutDown(true);
    SessionManager::Instance()->SetHostUserSeqNo(-1);
    SceneChangeManager::Instance()->SetHomeKind(HomeKind::Cnt);
    SceneChangeManager::Instance()->SetEnterGround(-1);
    Engine::PlayerPrefs::Close();
  }
  // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height of the spawn
  // poses. It reaches from -200 to 200 on x and z, which covers the area at x = 50.
  static void Ground() {
    Engine::GameObject* ground = Engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({400, 1, 400});
  }
  // Stands at x = 50, away from the origin, so that the player enters only when a test moves it
  // there. The tag filter keeps other colliders from firing it, and the counter on OnMoveScene
  // tells a move that was taken from one that was dropped.
  SceneChangeArea* MakeArea() {
    Engine::GameObject* object = Engine::GameObject::Create("Area");
    object->transform()->SetPosition({50, 0, 0});
    object->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    auto* made = object->AddComponent<SceneChangeArea>();
    made->_isDetectingWithTags = true;
    made->_tagsToDetect = {TriggerArea::kPlayerColliderTag};
    made->OnMoveScene.Add([this] { ++moves; });
    return made;
  }
  static SpawnSetting* Spawn(Engine::Vector3 at) {
    return SpawnSetting::CreateSpawnSetting(at, Engine::Quaternion::identity());
  }
  // The visit a case started, with its fade, is dropped so that the next case starts still.
  void ForgetVisit() {
    // The session goes first, then its loading canvas at once: a canvas still fading would make
    // the next case's move be dropped. GetInstance is tested so that nothing is cleaned up when no
    // session manager exists.
    if (SessionManager::GetInstance()) SessionManager::CleanUpInstance();
    engine.Frames(2);
    Engine::DestroyImmediate(LoadingUI::Instance()->gameObject());
    SceneChangeManager::Instance()->SetHomeKind(HomeKind::Cnt);
  }
  // Mode and shutdown are separate states: the mode picks a session entry, and the shutdown flag
  // decides whether the button's fallback must end a session before it loads.
  void EnterAs(Mode mode, int host, bool sessionRuns) {
    SessionManager::Instance()->SetMode(mode);
    SessionManager::Instance()->SetHostUserSeqNo(host);
    SessionManager::Instance()->SetIsShutDown(!sessionRuns);
  }
  static std::string Active() { return Engine::SceneManager::GetActiveScene().name(); }
  // The scene's name alone is not enough, since the scene can be active while the change or the
  // loading canvas is still finishing, and a move made then could be dropped.
  bool ArrivedIn(const std::string& scene) {
    return engine.FramesUntil([&] {
      return Active() == scene && !SceneChangeManager::Instance()->IsChangingScene() &&
             !LoadingUI::Instance()->NowLoading();
    });
  }
  // Gives the first common popup's text, or an empty string with none open, so a missing popup
  // shows up as a failed comparison.
  static std::string OpenPopupText() {
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (auto* common = dynamic_cast<UI::PlimoraUICommonPopup*>(popup.get())) return common->content->text();
    return {};
  }

  Engine::TestTempFolder folder;
  Client* client = nullptr;
  SceneChangeArea* area = nullptr;
  int moves = 0;
};

// MiboTown is listed twice to show that the mode picks the route: a guest of host 57 gets the
// entry logged as "GoToUserTown : 57", while a player alone gets a plain load of the scene.
TEST_F(SceneChangeTest, MovingToASceneGoesToTheHostsTownInASessionAndLoadsTheSceneAlone) {
  const struct Case {
    const char* name;
    const char* scene;
    Mode mode;
    const char* visit;    // the session entry taken, or none
    const char* arrives;  // the scene loaded, or none
  } cases[] = {
      {"another scene", "DownTown", Mode::Single, nullptr, "DownTown"},
      {"the town as a guest", "MiboTown", Mode::Guest, "GoToUserTown : 57", nullptr},
      {"the town alone", "MiboTown", Mode::Single, nullptr, "MiboTown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load("Plaza", [] { Ground(); });
    area = MakeArea();
    moves = 0;
    EnterAs(c.mode, 57, c.mode != Mode::Single);
    // Capture begins after the session state is set, so a matching line can only come from the
    // move itself.
    Engine::LogCapture log;
    area->MoveToScene(c.scene);
    // The event is raised once on either route, session entry or plain load.
    EXPECT_EQ(moves, 1);
    if (c.visit) {
      EXPECT_TRUE(log.Contains(Engine::LogType::Log, c.visit));
      EXPECT_EQ(SceneChangeManager::Instance()->HomeKind(), HomeKind::Cnt);
      EXPECT_FALSE(SceneChangeManager::Instance()->IsChangingScene());
    } else {
      EXPECT_TRUE(ArrivedIn(c.arrives));
    }
  }
  // The canvas is put into its fade before the move is asked for. The count staying at 0 shows
  // that the drop comes before OnMoveScene is raised.
  LoadingUI::Instance()->FadeIn(0, {});
  Load("Plaza", [] { Ground(); });
  area = MakeArea();
  moves = 0;
  area->MoveToScene("DownTown");
  EXPECT_EQ(moves, 0) << "dropped while the loading canvas fades";
  EXPECT_FALSE(SceneChangeManager::Instance()->IsChangingScene());
}

// Both passes set the dynamic pose, so the second one proves the precedence: with both present the
// player arrives at x = -4, z = 9 and not at x = 7, z = 3.
TEST_F(SceneChangeTest, EnteringTheAreaLeavesItsSpawnOrTheDynamicOneForTheNextScene) {
  const struct Case {
    const char* name;
    bool withOwn;
    Engine::Vector3 expected;
  } cases[] = {{"dynamic only", false, {7, 0, 3}}, {"its own wins", true, {-4, 0, 9}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load("Plaza", [] { Ground(); });
    area = MakeArea();
    area->SetDynamicChangedSpawn(Spawn({7, 0, 3}));
    if (c.withOwn) area->_sceneChangedSpawnPos = Spawn({-4, 0, 9});
    // The move hangs on the enter event, and the player is then put at the area's own position,
    // because the spawn pose is left on entering; calling MoveToScene directly would skip that
    // step.
    area->OnTriggerEnterEvent.Add([this] { area->MoveToScene("DownTown"); });
    client->Player()->playerController->MovePosition({50, 0, 0}, Engine::Quaternion::identity(), false);
    ASSERT_TRUE(ArrivedIn("DownTown"));
    const Engine::Vector3 at = client->Player()->transform()->position();
    EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(at.z, c.expected.z, 1e-3f);
  }
}

// Each row expects a session entry, seen in the log, and the home kind left behind. The family
// room row runs in Single mode and still goes through the session, but leaves the kind at Cnt.
TEST_F(SceneChangeTest, TheHomeMovesEnterTheSessionsHomeOrLoadTheHomeScene) {
  // A twin home file is in place from the start, so the popup for a missing one cannot stand in
  // for the route under test.
  ASSERT_TRUE(HomeJsonManager::OverwriteTwinHomeJson("{}").ok());
  const struct Case {
    const char* name;
    Mode mode;
    // Holds a member function pointer, so a row names its move and the loop supplies the area made
    // for that pass.
    std::function<void(SceneChangeArea&)> move;
    const char* visit;
    HomeKind kind;
  } cases[] = {
      {"twin home as a guest skips the download", Mode::Guest, &SceneChangeArea::OnSingleHomeTriggerEnter,
       "GotoUserHome : 57", HomeKind::SingleHome},
      {"twin home in a session", Mode::Host, &SceneChangeArea::MoveToSingleHome, "GotoUserHome : 57",
       HomeKind::SingleHome},
      {"dream home", Mode::Host, &SceneChangeArea::MoveToUserDreamHome, "GotoUserGround : 57", HomeKind::DreamHome},
      {"family home", Mode::Host, &SceneChangeArea::MoveToUserFamilyHome, "GotoUserFamilyHome", HomeKind::FamilyHome},
      {"family room without a runner", Mode::Single, &SceneChangeArea::MoveToFamilyHome, "GoToFamilyRoomAsync",
       HomeKind::Cnt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetVisit();
    area = MakeArea();  // the last case's visit may have loaded another scene
    SceneChangeManager::Instance()->SetHomeKind(HomeKind::Cnt);
    EnterAs(c.mode, 57, c.mode != Mode::Single);
    Engine::LogCapture log;
    c.move(*area);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, c.visit));
    EXPECT_EQ(SceneChangeManager::Instance()->HomeKind(), c.kind);
    EXPECT_FALSE(SceneChangeManager::Instance()->IsChangingScene());
  }
  // The same MoveToSingleHome that entered the session's home as Host now has no session and loads
  // MiboHome itself, with the same home kind set.
  ForgetVisit();
  area = MakeArea();
  EnterAs(Mode::Single, -1, false);
  area->MoveToSingleHome();
  EXPECT_TRUE(ArrivedIn("MiboHome"));
  EXPECT_EQ(SceneChangeManager::Instance()->HomeKind(), HomeKind::SingleHome);
}

// Removing a file that does not exist is no error, so the test needs no earlier file. No change
// may start, as the check for the file comes before any load.
TEST_F(SceneChangeTest, WithoutATwinHomeFileTheHomeAreaOnlyTellsSo) {
  std::filesystem::remove(HomeJsonManager::TwinHomeJsonFilePath());
  area->OnSingleHomeTriggerEnter();
  EXPECT_EQ(OpenPopupText(), "웬들 홈을 생성해야 합니다.");
  EXPECT_FALSE(SceneChangeManager::Instance()->IsChangingScene());
}

// Calls the confirm step directly, without the popup. The row with both FamilyHome and ground 2
// fixes the order of choice: the family room wins over the ground. The Single rows show that a
// family visit uses the session's entries even alone.
TEST_F(SceneChangeTest, TheButtonsConfirmTakesTheSessionsEntryOrLoadsTheScene) {
  const struct Case {
    const char* name;
    const char* scene;
    Mode mode;
    HomeKind kind;
    int ground;
    const char* visit;  // or, with none, a scene change starts
    HomeKind kindAfter;
  } cases[] = {
      {"town in a session", "MiboTown", Mode::Guest, HomeKind::SingleHome, -1, "GoToUserTown : 57", HomeKind::Cnt},
      {"home in a session", "MiboHome", Mode::Host, HomeKind::Cnt, -1, "GotoUserHome", HomeKind::SingleHome},
      {"ground in a session", "MiboHome", Mode::Host, HomeKind::Cnt, 2, "GotoUserGround", HomeKind::DreamHome},
      {"family home in a session", "MiboHome", Mode::Guest, HomeKind::FamilyHome, 2, "GoToFamilyRoomAsync",
       HomeKind::FamilyHome},
      {"media room in a session", "MediaRoom_Base", Mode::Guest, HomeKind::Cnt, -1, "GoToMediaRoom", HomeKind::Cnt},
      {"family home alone", "MiboHome", Mode::Single, HomeKind::FamilyHome, -1, "GoToFamilyRoomAsync",
       HomeKind::FamilyHome},
      {"media room of a family alone", "MediaRoom_Base", Mode::Single, HomeKind::FamilyHome, -1, "GoToMediaRoom",
       HomeKind::FamilyHome},
      {"another scene in a session", "DownTown", Mode::Guest, HomeKind::Cnt, -1, nullptr, HomeKind::Cnt},
      {"home alone", "MiboHome", Mode::Single, HomeKind::Cnt, -1, nullptr, HomeKind::Cnt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load("Plaza", [] { Ground(); });
    EnterAs(c.mode, 57, c.mode != Mode::Single);
    SceneChangeManager::Instance()->SetHomeKind(c.kind);
    SceneChangeManager::Instance()->SetEnterGround(c.ground);
    Engine::LogCapture log;
    SceneChangeButton::OnClickConfirmBtn(c.scene);
    if (c.visit) {
      EXPECT_TRUE(log.Contains(Engine::LogType::Log, c.visit));
      EXPECT_FALSE(SceneChangeManager::Instance()->IsChangingScene());
      EXPECT_EQ(SceneChangeManager::Instance()->HomeKind(), c.kindAfter);
    } else {
      EXPECT_TRUE(ArrivedIn(c.scene));
      // This tells most for the guest bound for DownTown, whose session was running before the
      // click; for the player alone it was already shut down.
      EXPECT_TRUE(SessionManager::Instance()->IsShutdown()) << "no session is left running";
    }
  }
}

}  // namespace
}  // namespace Plimora
