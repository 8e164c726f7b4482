/*
 * Checks the names SessionManager computes and the scenes it derives from them, since clients that
 * disagree on a name would end up in different sessions. Build sets the two inputs the names
 * depend on, the server environment and the app version relative to the server's newest one. The
 * table tests then compare whole strings, so a changed separator or a moved prefix fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/TestEngine.h"
#include "engine/json/JsonValue.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/Utility.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {
namespace {

using Env = Network::MiboNetworkManager::ServerEnvironmentType;
using Types = SessionManager::UserSessionTypes;

class SessionManagerNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Application::SetPersistentDataPath(folder.path());
    ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path()).ok());
  }
  // Environment and version are process-wide, so they are put back for whichever test runs next.
  void TearDown() override {
    Network::MiboNetworkManager::Instance().SetServerEnvironment(Env::Product);
    Engine::Application::SetVersion("1.0.0");
    Engine::PlayerPrefs::Close();
  }
  // The server's newest release is 1.3.0; a build of 1.4.0 is ahead of it.
  void Build(Env environment, bool ahead) {
    // The version arrives with its major number as a string and the others as numbers, so both
    // forms have to be read to arrive at 1.3.0.
    Network::MiboNetworkManager::Instance().SetServerEnvironment(environment);
    ResourceManager::Instance()->OnGetNewestVersion(
        {{"releaseVersionNo", 1}, {"majorVersionNo", "3"}, {"minorVersionNo", 0}});
    Engine::Application::SetVersion(ahead ? "1.4.0" : "1.3.0");
  }

  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
};

// Crosses both environments with both build kinds, which shows that prefix and suffix are applied
// independently.
TEST_F(SessionManagerNamesTest, EveryNameOverEnvironmentsAndBuildKinds) {
  struct Case {
    Env environment;
    bool ahead;
    const char *prefix, *suffix;
  } cases[] = {
      {Env::Product, false, "", ""},
      {Env::Develop, false, "DEVELOP_", ""},
      {Env::Product, true, "", "_TEST"},
      {Env::Develop, true, "DEVELOP_", "_TEST"},
  };
  SessionManager* sessions = SessionManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prefix) + "|" + c.suffix);
    Build(c.environment, c.ahead);
    // Puts the expected parts around the core. With both set, "User_1234_Town_" becomes
    // "DEVELOP_User_1234_Town__TEST".
    auto named = [&](const std::string& core) { return c.prefix + core + c.suffix; };
    EXPECT_EQ(SessionManager::GetUserSessionName(1234, Types::Town, ""), named("User_1234_Town_"));
    EXPECT_EQ(SessionManager::GetUserSessionName(1234, Types::Home, ""), named("User_1234_Home_"));
    EXPECT_EQ(SessionManager::GetUserSessionName(1234, Types::TV, ""), named("User_1234_TV_"));
    EXPECT_EQ(SessionManager::GetUserSessionName(1234, Types::Ground, "2"), named("User_1234_Ground_2"));
    EXPECT_EQ(SessionManager::GetUserLobbyName(1234), named("User_1234_SessionLobby"));
    EXPECT_EQ(SessionManager::GetFamilyRoomName(56, Types::Home), named("Family_56_Home"));
    EXPECT_EQ(SessionManager::GetFamilyRoomName(56, Types::TV), named("Family_56_TV"));
    EXPECT_EQ(SessionManager::GetDowntownSessionName(), named("DOWNTOWN"));
    // Built without named because scene sessions carry the suffix but not the environment prefix.
    EXPECT_EQ(SessionManager::GetSessionNameFromSceneName("HarlinPromotionTown"),
              "HarlinPromotionTown" + std::string(c.suffix));
    // Minigame lobbies never meet only test builds.
    EXPECT_EQ(sessions->BumpyraceLobbyName("MiboTown"), c.prefix + std::string("Bumpyrace_MiboTown"));
    EXPECT_EQ(sessions->TugOfWarLobbyName("DownTown"), c.prefix + std::string("TugOfWar_DownTown"));
  }
}

// Build is not called, so no newest version has been reported, and the app then counts as ahead.
// Of the two underscores before TEST, one comes from the empty ground id and one from the suffix.
TEST_F(SessionManagerNamesTest, WithoutTheServersNewestVersionEveryFinalNameIsATestName) {
  EXPECT_EQ(SessionManager::GetUserSessionName(1234, Types::Town, ""), "User_1234_Town__TEST");
}

TEST_F(SessionManagerNamesTest, MarkersFixTheSceneInTheirOrder) {
  struct Case {
    const char* room;
    const char* scene;  // null: no fixed scene
  } cases[] = {
      {"PARK_OUTSIDE", "NQ_R&D_Outside"},
      {"SECRET_PARK_PARK_1F", "NQ_R&D_1F"},  // the floors are tested first
      {"PARK_5F_room", "NQ_R&D_5F"},
      {"SECRET_PARK", "NQ_R&D_Secret_Lobby"},
      {"x_Park_Business_Center", "NQ_R&D_BusinessCenter"},
      {"DEVELOP_Bumpyrace_MiboTown_3", "BumpyraceIngame"},
      {"TugOfWar_DownTown_1", "TugOfWarIngame"},
      {"park_1f", nullptr},  // case counts
      {"User_1234_Town_", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    // Compares with the looked-up id rather than a fixed number, so reordering the scenes in the
    // build does not break the test.
    EXPECT_EQ(SessionManager::GetSessionFixedSceneIdx(c.room), c.scene ? Utility::GetSceneBuildIdByName(c.scene) : -1);
  }
}

}  // namespace
}  // namespace Plimora
