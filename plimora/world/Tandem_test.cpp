/*
 * Runs several Tandem players in one process, each with its own runner and studio in one shared
 * room, and checks how characters, team counts and the intro scroll reach them. A test installs a
 * cast with UseCast before the first Join, which connects a runner and then hands the studio its
 * scene-loaded call; players[0], the first to join, acts as master. Results cross the network, so
 * the tests tick until a condition holds, and use For to let time pass when nothing should happen.
 * TearDown releases the studios, then the bundle.
 */
#include "plimora/world/Tandem.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/session/SessionTesting.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/world/SessionStudioMiboMIRTTandemController.h"
#include "plimora/world/StudioBlueprints.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;

// Players of one Tandem room, each another user's client in this process with its own studio.
class TandemTest : public Testing::SessionTest {
 protected:
  struct Player {
    Engine::Ref<Engine::NetworkRunner> runner;  // gone once its player has left
    Tandem* tandem = nullptr;
    std::string team;
  };

  void SetUp() override {
    SessionTest::SetUp();
    StudioBlueprints::Register();
    bundle = UI::Testing::LoadDefaultBundle();  // the scroll's panel
    ASSERT_NE(bundle, nullptr);
  }
  void TearDown() override {
    // A test that destroys a studio itself sets the pointer to null, so it is not destroyed again
    // here.
    for (Player& p : players)
      if (p.tandem) Engine::Destroy(p.tandem->gameObject());
    engine.Frames(1);
    if (bundle) bundle->Unload(true);
    SessionTest::TearDown();
  }

  // The cast the studio loads: the shipped one, cut down or grown to that many characters.
  static void UseCast(std::size_t count) {
    auto cast = StudioBlueprints::MakeTandemCast();
    // Shrinking drops characters from the end; growing pads the cast with copies of one Extra
    // entry.
    cast->tandemCostumeSets.resize(count, {"Extra", "Tandem/Extra", {}});
    auto [key, type] =
        ResourceManager::GetKey(TandemCostumeSetCollection::kPath, TandemCostumeSetCollection::kExtension);
    // Stored under the key that a load of the cast looks up, so it has to happen before a studio
    // loads its cast.
    ResourceManager::TEST_AddBundleAsset(type, key, cast);
  }

  // Joins as the next user with the team picked in the lobby (0 the first team); the place's scene
  // has loaded, so the studio spawns the player's controller.
  Player& Join(const std::string& team, Engine::SessionInfo::PropertyMap properties = {}) {
    // The first player is user 1002, the second 1003. Someone who has left stays in the list, so a
    // later joiner still gets a fresh id.
    const std::int32_t user = 1002 + static_cast<std::int32_t>(players.size());
    Engine::GameObject* object = Engine::GameObject::Create("Peer" + std::to_string(user));
    Engine::DontDestroyOnLoad(object);
    peers.emplace_back(object);
    auto* runner = object->AddComponent<Engine::NetworkRunner>();
    Engine::StartGameArgs args;
    args.SessionName = "MultiSessionRoom_31";
    args.AccessToken = backend.TEST_IssueToken(user);
    args.SessionProperties = std::move(properties);
    Engine::Task<Engine::StartGameResult> started = runner->StartGame(args);
    EXPECT_TRUE(TickUntil([&] { return started.IsCompleted(); }));
    EXPECT_TRUE(started.IsCompleted() && started.Result().Ok);
    Engine::GameObject* place = Engine::GameObject::Create("Tandem" + std::to_string(user));
    auto* tandem = place->AddComponent<Tandem>();
    tandem->TEST_UseRunner(runner);
    // The Client is shared by all players here, so the index is set just before the call that
    // spawns this player's controller; an earlier player's value is gone by then.
    Client::Instance()->SetMultiSessionTeamIndex(team == Tandem::kFemale ? 0 : 1);
    tandem->OnSceneLoadDone(runner);
    players.push_back({runner, tandem, team});
    return players.back();
  }
  // Everyone has heard of everyone's controller and its team.
  bool AllSeeAll() {
    // Compares with the whole player list, leavers included, and calls into each studio, so it
    // fits only before somebody leaves or a studio is destroyed.
    return TickUntil(
        [&] {
          for (Player& p : players) {
            p.tandem->RefreshPlayerControllers();
            if (p.tandem->PlayerControllers().size() != players.size()) return false;
            for (const auto& c : p.tandem->PlayerControllers())
              if (c->TeamName.Get().Value().empty()) return false;
          }
          return true;
        },
        20s);
  }
  // The condition is never true, so this runs for the full time; what follows can then state that
  // nothing happened.
  void For(std::chrono::milliseconds time) {
    (void)TickUntil([] { return false; }, time);
  }
  static int Refusals(const Engine::LogCapture& log) {
    int n = 0;
    for (const Engine::LogEntry& e : log.Entries()) n += e.message.find("not the master client") != std::string::npos;
    return n;
  }
  std::optional<std::int32_t> Property(const Player& p, const char* key) const {
    return p.runner->SessionInfo().Property(key);
  }

  // A deque because tests hold the Player& from Join while more players join: adding at the end
  // leaves earlier elements where they are, which a vector would not promise.
  std::deque<Player> players;
  std::shared_ptr<Engine::AssetBundle> bundle;  // stays in place as players join
};

TEST_F(TandemTest, TheMasterGivesEachTeamFreeCharactersOfItsHalfUntilTheHalfIsFull) {
  struct Case {
    const char* name;
    std::size_t cast;
    std::vector<std::string> teams;
    std::set<std::int32_t> female, male;
  };
  // Half of 6 is 3: 0 to 2 for Female, 3 to 5 for Male, and the seventh player, a fourth Female,
  // gets nothing. Half of 7 is also 3, so index 6 goes unused and the fourth Male is left out.
  const Case cases[] = {
      {"six", 6, {"Female", "Female", "Female", "Male", "Male", "Male", "Female"}, {0, 1, 2}, {3, 4, 5}},
      {"seven: the last belongs to no team", 7, {"Male", "Male", "Male", "Male"}, {}, {3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseCast(c.cast);
    for (const std::string& team : c.teams) Join(team);
    ASSERT_TRUE(AllSeeAll());
    const std::size_t given = c.female.size() + c.male.size();
    ASSERT_TRUE(TickUntil(
        [&] {
          std::size_t n = 0;
          for (Player& p : players) n += p.tandem->MyCharacterIndex() != -1;
          return n == given;
        },
        20s));
    // Sets drop repeats, so two players with the same character would leave a set one short of the
    // expected three.
    std::set<std::int32_t> female, male;
    for (Player& p : players) {
      if (p.tandem->MyCharacterIndex() == -1) continue;
      (p.team == "Female" ? female : male).insert(p.tandem->MyCharacterIndex());
    }
    EXPECT_EQ(female, c.female);
    EXPECT_EQ(male, c.male);
    Player& last = players.back();
    For(300ms);
    EXPECT_EQ(last.tandem->MyCharacterIndex(), -1) << "a full team gets nobody's character";
    // Each owner shows its character to the others by its controller.
    ASSERT_TRUE(TickUntil([&] {
      for (const auto& controller : players[0].tandem->PlayerControllers()) {
        Tandem* owner = nullptr;
        // The controller's state authority is the player that owns it, which leads back to that
        // player's studio. The player left without a character is compared too: its controller
        // must show the same -1.
        for (Player& p : players)
          if (p.runner->LocalPlayer() == controller->StateAuthority()) owner = p.tandem;
        if (!owner || controller->TandemCharacterIndex.Get() != owner->MyCharacterIndex()) return false;
        if (controller->PlayerName.Get().Value() != owner->GetPlayerName(owner->MyCharacterIndex())) return false;
      }
      return true;
    }));
    for (Player& p : players) {
      SCOPED_TRACE(p.team);
      // Every client learns the characters in use from the calls and from its refreshes.
      p.tandem->RefreshPlayerControllers();
      for (std::int32_t i = 0; i < static_cast<std::int32_t>(c.cast); ++i)
        EXPECT_EQ(p.tandem->IsUsingTandemCharacter(i), c.female.contains(i) || c.male.contains(i)) << i;
    }
    // The next case reuses the room name and starts again at user 1002, so these runners must be
    // gone first.
    for (Player& p : players) {
      Engine::Destroy(p.tandem->gameObject());
      if (p.runner) p.runner->Shutdown();
    }
    players.clear();
    engine.Frames(2);
  }
}

TEST_F(TandemTest, TheChosenPlayerSeesTheScrollAfterASecondForTwoSeconds) {
  UseCast(6);
  Join("Female");
  Player& me = Join("Male");
  Engine::GameObject* camera = Engine::GameObject::Create("ScrollCamera");
  auto* handler = camera->AddComponent<TandemScrollHandler>();
  handler->scrollCamera = camera->AddComponent<Engine::Camera>();
  handler->scrollTransform = Engine::GameObject::Create("ScrollHolder")->transform();
  // A new holder is active and would read as shown at once; hiding it gives the wait below a real
  // start.
  handler->Hide();
  me.tandem->tandemScrollHandler = handler;
  ASSERT_TRUE(TickUntil([&] { return me.tandem->MyCharacterIndex() != -1; }, 20s));
  // The delay is measured from the frame in which the character became known, so two frames of
  // slack cover the polling at both ends.
  const double called = Engine::Time::time();
  const double frame = Engine::Time::deltaTime();
  ASSERT_TRUE(engine.FramesUntil([&] { return handler->IsShown(); }, 200));
  EXPECT_NEAR(Engine::Time::time() - called, Tandem::kScrollDelaySeconds, 2 * frame);
  EXPECT_TRUE(camera->activeSelf());
  ASSERT_NE(handler->ScrollUI(), nullptr);
  EXPECT_TRUE(handler->ScrollUI()->gameObject()->activeSelf()) << "the scroll's panel over it";
  // The panel frames the scroll the camera draws: nothing of it covers the screen's middle, and it
  // offers nothing to press.
  Engine::GameObject* panel = handler->ScrollUI()->gameObject();
  EXPECT_TRUE(panel->GetComponentsInChildren<Engine::Button>(true).empty());
  int overTheMiddle = 0;
  for (Engine::Image* image : panel->GetComponentsInChildren<Engine::Image>(true)) {
    std::array<Engine::Vector3, 4> corners;
    Engine::RectTransform::Of(image->transform())->GetWorldCorners(corners);
    // Corner 0 is the lower left and corner 2 the upper right, and the middle of a 1920 by 1080
    // screen is (960, 540). A bar from (0, 0) to (1920, 200) misses it because 200 is not above
    // 540; a full-screen image covers it and must have alpha 0.
    const bool overMiddle = corners[0].x < 960 && corners[2].x > 960 && corners[0].y < 540 && corners[2].y > 540;
    if (overMiddle) {
      ++overTheMiddle;
      EXPECT_EQ(image->color().a, 0) << image->gameObject()->name();
    }
  }
  EXPECT_GT(overTheMiddle, 0) << "it takes the taps there";
  ASSERT_EQ(handler->scrollTransform->childCount(), 1);
  const std::string shown = me.tandem->GetPlayerName(me.tandem->MyCharacterIndex());
  EXPECT_NE(handler->scrollTransform->GetChild(0)->gameObject()->name().find(shown), std::string::npos);
  const double scrolled = Engine::Time::time();
  ASSERT_TRUE(engine.FramesUntil([&] { return !handler->IsShown(); }, 300));
  EXPECT_NEAR(Engine::Time::time() - scrolled, Tandem::kScrollShownSeconds, 2 * frame);
  EXPECT_FALSE(camera->activeSelf());
  EXPECT_FALSE(handler->ScrollUI()->gameObject()->activeSelf());
  engine.Frames(1);
  EXPECT_EQ(handler->scrollTransform->childCount(), 0);
}

TEST_F(TandemTest, TheMasterKeepsTheTeamCountsAndTheRoomIndexAsPlayersComeAndGo) {
  UseCast(6);
  Player& master = Join("Female", {{"roomIndex", 2}});
  Join("Male");
  Join("Male");
  ASSERT_TRUE(AllSeeAll());
  auto counts = [&](std::int32_t red, std::int32_t blue) {
    return TickUntil([&] {
      // A player who has left has no runner to ask and is passed over; the others must agree on
      // both numbers.
      for (Player& p : players)
        if (p.runner && (Property(p, "TeamRed") != red || Property(p, "TeamBlue") != blue)) return false;
      return true;
    });
  };
  ASSERT_TRUE(counts(1, 2));
  EXPECT_EQ(Property(players[1], "roomIndex"), 2) << "kept beside the counts";
  ASSERT_TRUE(TickUntil([&] { return players[2].tandem->MyCharacterIndex() != -1; }));
  // Read before the shutdown, and only once given, so that it names a real character and not -1.
  const std::int32_t freed = players[2].tandem->MyCharacterIndex();
  players[2].runner->Shutdown();
  ASSERT_TRUE(counts(1, 1)) << "a leaver counts no more";
  EXPECT_EQ(Property(master, "roomIndex"), 2);
  EXPECT_FALSE(master.tandem->IsUsingTandemCharacter(freed)) << "its character is free again";
  Join("Male");
  ASSERT_TRUE(counts(1, 2));
}

TEST_F(TandemTest, ACharacterCallFromAnyoneButTheMasterIsDropped) {
  UseCast(6);
  Join("Female");
  Player& other = Join("Male");
  Player& target = Join("Male");
  ASSERT_TRUE(AllSeeAll());
  ASSERT_TRUE(TickUntil([&] { return target.tandem->MyCharacterIndex() != -1; }, 20s));
  const std::int32_t given = target.tandem->MyCharacterIndex();
  // Takes the lowest free index, so the refusal cannot come from the character being in use: if
  // the Female holds 0, this is 1.
  std::int32_t forged = 0;
  while (players[0].tandem->IsUsingTandemCharacter(forged)) ++forged;
  Engine::LogCapture log;
  SessionStudioMiboMIRTTandemController::Rpc_SharedTandemCharacter(*other.runner.get(), target.runner->LocalPlayer(),
                                                                   forged);
  ASSERT_TRUE(TickUntil([&] { return Refusals(log) == 3; })) << "the master, the target and the sender refuse it";
  EXPECT_FALSE(other.tandem->IsUsingTandemCharacter(forged)) << "not even the sender takes it";
  EXPECT_EQ(target.tandem->MyCharacterIndex(), given);
  EXPECT_FALSE(players[0].tandem->IsUsingTandemCharacter(forged)) << "the master does not take it as given";

  // A team name given again later asks for nothing more.
  target.tandem->MyController()->TeamName.Set(SessionStudioMiboMIRTTandemController::Text16("Female"));
  // Waits until the master has the new name; otherwise the unchanged character below could just
  // mean that it had not arrived.
  ASSERT_TRUE(TickUntil([&] {
    for (const auto& c : players[0].tandem->PlayerControllers())
      if (c->StateAuthority() == target.runner->LocalPlayer()) return c->TeamName.Get().Value() == "Female";
    return false;
  }));
  For(300ms);
  EXPECT_EQ(target.tandem->MyCharacterIndex(), given);
}

TEST_F(TandemTest, WhileThePlayerIsInTheStudioTheSessionDoesNotReconnectByItself) {
  UseCast(6);
  // The setting has to be on at the start, or its return at the end would prove nothing.
  ASSERT_TRUE(Sessions().AutoReconnect());
  Player& me = Join("Female");
  engine.Frames(1);  // the studio's first frame
  EXPECT_FALSE(Sessions().AutoReconnect());
  ASSERT_TRUE(TickUntil([&] {
    for (const auto& r : backend.Requests("Usage/CreateUserSpaceUsage"))
      if (r.Field("spaceCode") == "2121") return true;
    return false;
  })) << "the studio's usage";
  Engine::Destroy(me.tandem->gameObject());
  me.tandem = nullptr;
  engine.Frames(1);
  EXPECT_TRUE(Sessions().AutoReconnect()) << "the setting from before comes back";
}

}  // namespace
}  // namespace Plimora
