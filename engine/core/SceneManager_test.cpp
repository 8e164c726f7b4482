/*
 * Drives loading, unloading and the build list through the frames of a TestEngine and checks what
 * becomes visible and when. The fixture registers the same three scenes before each test; two of
 * their builders create a root with a component that logs its destruction, so a test can tell
 * which objects a load took down. A load is requested first and then given frames to run, because
 * it has no effect before the next frame starts.
 */
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

class Tracker : public Behaviour {
 public:
  static inline std::vector<std::string> log;
  void OnDestroy() override { log.push_back("destroyed " + gameObject()->name()); }
};

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is static and outlives the fixture, so entries from an earlier test would still be
    // in it.
    Tracker::log.clear();
    SceneManager::Register("Lobby", [](Scene) { GameObject::Create("LobbyRoot")->AddComponent<Tracker>(); });
    // Three load frames, against the default of one, keep an async load of this scene under way
    // long enough to look at its progress.
    SceneManager::Register("Town", [](Scene) { GameObject::Create("TownRoot")->AddComponent<Tracker>(); }, 3);
    SceneManager::Register("Through", [](Scene) {});
  }
  // Constructed before SetUp runs, so the scenes are registered on a freshly reset engine.
  TestEngine engine;
};

TEST_F(SceneManagerTest, SingleLoadReplacesScenesButKeepsSurvivors) {
  std::vector<std::string> events;
  SceneManager::sceneLoaded.Add([&](Scene s, LoadSceneMode) { events.push_back("loaded " + s.name()); });
  SceneManager::sceneUnloaded.Add([&](Scene s) { events.push_back("unloaded " + s.name()); });

  SceneManager::LoadScene("Lobby");
  EXPECT_EQ(GameObject::Find("LobbyRoot"), nullptr);  // applies at the start of the next frame
  engine.Frames(1);
  GameObject* lobbyRoot = GameObject::Find("LobbyRoot");
  ASSERT_NE(lobbyRoot, nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Lobby");
  EXPECT_EQ(lobbyRoot->scene().name(), "Lobby");

  GameObject* keeper = GameObject::Create("Keeper");
  DontDestroyOnLoad(keeper);
  // Not marked itself: it has to come through the next load by its parent alone.
  GameObject* child = GameObject::Create("KeeperChild", keeper->transform());
  EXPECT_EQ(keeper->scene(), SceneManager::DontDestroyOnLoadScene());

  // The mode defaults to Single, so Lobby goes. The builder of Through creates nothing, so
  // whatever is found afterwards has survived the load.
  SceneManager::LoadScene("Through");
  engine.Frames(1);
  EXPECT_EQ(GameObject::Find("LobbyRoot"), nullptr);
  EXPECT_EQ(GameObject::Find("Keeper"), keeper);
  EXPECT_EQ(GameObject::Find("KeeperChild"), child);
  EXPECT_EQ(Tracker::log, std::vector<std::string>{"destroyed LobbyRoot"});
  // The old scene is reported unloaded before the new one is reported loaded.
  EXPECT_EQ(events, (std::vector<std::string>{"loaded Lobby", "unloaded Lobby", "loaded Through"}));
  // The survivors' scene is left out of the count, which covers Through alone.
  EXPECT_EQ(SceneManager::sceneCount(), 1);

  // A survivor detached from its parent stays in the survivors' scene.
  child->transform()->SetParent(nullptr);
  EXPECT_EQ(child->scene(), SceneManager::DontDestroyOnLoadScene());
}

TEST_F(SceneManagerTest, AsyncLoadWaitsForActivation) {
  SceneManager::LoadScene("Lobby");
  engine.Frames(1);
  auto op = SceneManager::LoadSceneAsync("Town");
  ASSERT_NE(op, nullptr);
  op->SetAllowSceneActivation(false);
  int completed = 0;
  op->completed.Add([&](AsyncOperation&) { ++completed; });
  // Two of the three load frames: progress is above zero while the operation is still open.
  engine.Frames(2);
  EXPECT_FALSE(op->isDone());
  EXPECT_GT(op->progress(), 0.0f);
  // Seven frames in all, well past the three needed, so only the flag holds the load back; the old
  // scene stays up meanwhile.
  engine.Frames(5);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);  // held at 0.9 until activation is allowed
  EXPECT_NE(GameObject::Find("LobbyRoot"), nullptr);
  op->SetAllowSceneActivation(true);
  engine.Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(GameObject::Find("LobbyRoot"), nullptr);
  EXPECT_NE(GameObject::Find("TownRoot"), nullptr);
}

TEST_F(SceneManagerTest, AdditiveLoadAndUnload) {
  SceneManager::LoadScene("Lobby");
  engine.Frames(1);
  SceneManager::LoadScene("Town", LoadSceneMode::Additive);
  engine.Frames(1);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Lobby");  // additive loads don't take over
  Scene town = SceneManager::GetSceneByName("Town");
  EXPECT_TRUE(town.isLoaded());
  EXPECT_EQ(town.rootCount(), 1);
  EXPECT_TRUE(SceneManager::SetActiveScene(town));
  // No frame runs between this call and the checks, so the unload has to take effect at once. Town
  // was the active scene, so Lobby, still loaded, becomes active again.
  SceneManager::UnloadSceneAsync(town);
  EXPECT_FALSE(town.IsValid());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Lobby");
  EXPECT_EQ(GameObject::Find("TownRoot"), nullptr);
}

TEST_F(SceneManagerTest, TheBuildListHoldsEveryRegisteredSceneLoadedOrNot) {
  SceneManager::Register("Town", [](Scene) {});  // registered again: keeps its place
  ASSERT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
  const char* names[] = {"Lobby", "Town", "Through"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(i), names[i]);
    EXPECT_EQ(SceneManager::GetBuildIndexByName(names[i]), i);
  }
  // Valid indices here are 0 to 2; one past the end and a negative one both give an empty name.
  EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(3), "");
  EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(-1), "");
  EXPECT_EQ(SceneManager::GetBuildIndexByName("Nowhere"), -1);
  SceneManager::LoadScene(2);
  engine.Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Through");
}

TEST_F(SceneManagerTest, UnknownSceneIsAnError) {
  LogCapture log;
  SceneManager::LoadScene("Nowhere");
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  // One error from each call. The async form also returns null, so a caller has no operation to
  // wait on.
  EXPECT_EQ(log.Count(LogType::Error), 2);
}

}  // namespace
}  // namespace Engine
