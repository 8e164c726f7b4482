/*
 * Plays tug of war with several clients in one process and checks seating, start, tallies and
 * results on them. Pull builds the clients: the signed-in user joins through the session manager,
 * and each further one gets its own runner, game root and body. They share one Client singleton,
 * so its team index is set before each spawn and left alone until that spawn is done. Networked
 * state arrives with a delay, so the tests wait with TickUntil for a state before they compare
 * details.
 */
#include "plimora/games/TugOfWarGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/anim/Animator.h"
#include "engine/core/Objects.h"
#include "plimora/games/MinigameTesting.h"
#include "plimora/games/SessionTugOfWarPlayerController.h"
#include "plimora/games/TugOfWarIngameUI.h"
#include "plimora/games/Timer.h"
#include "plimora/games/TugOfWarScene.h"
#include "plimora/games/TugOfWarSpawnSetting.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;

// One simulated client; both pointers are borrowed. Mine() is null until the game has spawned its
// player, and Screen() may be called only once the game and its IngameUI are set.
struct Puller {
  Engine::NetworkRunner* runner = nullptr;
  TugOfWarGame* game = nullptr;
  SessionTugOfWarPlayerController* Mine() const { return game->LocalPlayer(); }
  TugOfWarIngameUI& Screen() const { return *game->IngameUI; }
};

class TugOfWarGameTest : public Testing::MinigameTest {
 protected:
  // Has to match the room number and town that Pull passes to JoinTugOfWarSession, because the
  // peers join by this name.
  static constexpr const char* kRoom = "TugOfWar_MiboTown_1";
  static constexpr const char* kLobby = "TugOfWar_MiboTown";
  // The game time is the scene's; the tests that play to the end play a short one.
  static constexpr float kShortGameSeconds = 5;

  void SetUp() override {
    MinigameTest::SetUp();
    TugOfWarScene::Register();
  }

  // The signed-in user's client first, then one client per further team entry.
  std::vector<Puller> Pull(const std::vector<int>& teams) {
    // Takes one team index per client, 0 for red and 1 for blue, and needs at least one entry,
    // since front() is read. When a step fails, fewer pullers than teams can come back, so the
    // tests assert the size before they index.
    std::vector<Puller> pullers;
    // Set before joining, because OnSceneLoadDone copies it into the player it spawns.
    Client::Instance()->SetMultiSessionTeamIndex(teams.front());
    Sessions().JoinTugOfWarSession(1, "MiboTown");
    EXPECT_TRUE(InRoom(kRoom));
    EXPECT_TRUE(TickUntil([&] { return TugOfWarGame::Find(Sessions().SRunner()->Runner()) &&
                                       TugOfWarGame::Find(Sessions().SRunner()->Runner())->LocalPlayer() &&
                                       TugOfWarGame::Find(Sessions().SRunner()->Runner())->LocalPlayer()->IsSpawnedHere(); }));
    Puller me;
    me.runner = Sessions().SRunner()->Runner();
    // The lookup is repeated on each tick and its result kept in me.game; if it is still null
    // after the wait, Pull gives up below.
    EXPECT_TRUE(TickUntil([&] { return (me.game = TugOfWarGame::Find(me.runner)) && me.game->LocalPlayer(); }));
    if (!me.game) return pullers;
    // Without a body of its own, each game would fall back on the one Client's player, and all of
    // them would seat the same transform.
    me.game->TEST_SetLocalPlayerTransform(Engine::GameObject::Create("MyBody")->transform());
    pullers.push_back(me);
    for (std::size_t i = 1; i < teams.size(); ++i) {
      Puller peer;
      // The first peer passes 1002, the second 1003, so no two peers share a number.
      peer.runner = Peer(1001 + static_cast<int>(i), kRoom);
      if (!peer.runner) return pullers;
      Engine::GameObject* root = Engine::Instantiate(Engine::Blueprints::Get(TugOfWarGame::kBlueprintPath));
      peer.game = root->GetComponent<TugOfWarGame>();
      TugOfWarScene::BuildField(*peer.game, Engine::GameObject::Create("PeerField")->transform());
      // Awake takes the session manager's runner, which is the signed-in user's, so the peer is
      // moved to its own before OnSceneLoadDone spawns its player there.
      peer.game->Listen(peer.runner);
      peer.game->TEST_SetLocalPlayerTransform(Engine::GameObject::Create("PeerBody")->transform());
      Client::Instance()->SetMultiSessionTeamIndex(teams[i]);
      peer.game->OnSceneLoadDone(peer.runner);
      // Its team is read when the player is spawned: the next client's choice waits for that.
      EXPECT_TRUE(TickUntil([&] { return peer.Mine() && peer.Mine()->IsSpawnedHere(); }));
      pullers.push_back(peer);
    }
    // Waits until each client lists all the players and not just its own. Only the roster size is
    // compared, so the teams may still be on their way when Pull returns.
    const std::size_t count = pullers.size();
    EXPECT_TRUE(TickUntil([&] {
      for (const Puller& p : pullers)
        if (p.game->Players().size() != count) return false;
      return true;
    }));
    return pullers;
  }
  // Each client starts from its own view of the ready flags, so one started game says nothing
  // about the others.
  bool AllStarted(const std::vector<Puller>& pullers) {
    return TickUntil([&] {
      for (const Puller& p : pullers)
        if (!p.game->IsGameStarted()) return false;
      return true;
    });
  }
  // The tap buttons appear only after the countdown has shown its panels, hence the limit of 60 s.
  bool Pulling(const std::vector<Puller>& pullers) {
    return TickUntil([&] {
      for (const Puller& p : pullers)
        if (!p.Screen()._touchButtons->activeSelf()) return false;
      return true;
    }, 60s);
  }
};

TEST_F(TugOfWarGameTest, RedSitsInSlotsZeroToFourAndBlueFromFiveByPlayerIdAndTheMasterPublishesTheCounts) {
  Testing::LobbyWatcher& watcher = Watch(kLobby);
  // Has to exist before Pull, because the warning about the missing slot is logged while the
  // players are being seated.
  Engine::LogCapture log;
  std::vector<Puller> pullers = Pull({0, 1, 1, 1, 1, 1, 1});
  ASSERT_EQ(pullers.size(), 7u);
  // A remote player's team arrives after its spawn; every client reseats when it does.
  ASSERT_TRUE(TickUntil([&] {
    for (const Puller& p : pullers)
      if (p.game->RedTeamMembersCount() != 1 || p.game->BlueTeamMembersCount() != 6) return false;
    return true;
  }));
  EXPECT_EQ(pullers[0].game->PlayerId(), 0);
  std::vector<std::pair<std::int32_t, std::int32_t>> blue;  // player id, slot
  for (std::size_t i = 1; i < pullers.size(); ++i)
    blue.emplace_back(pullers[i].Mine()->PlayerId.Get(), pullers[i].game->PlayerId());
  // Pairs compare by player id first, which is the order the game seats by; the ids need not
  // follow the order of joining. Place 0 then belongs to slot 5 and place 4 to slot 9.
  std::sort(blue.begin(), blue.end());
  for (std::size_t place = 0; place < 5; ++place) EXPECT_EQ(blue[place].second, static_cast<int>(place) + 5);
  EXPECT_EQ(blue[5].second, -1) << "a sixth blue player stays unseated";
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "no free slot"));
  for (const Puller& p : pullers) {
    EXPECT_EQ(p.game->RedTeamMembersCount(), 1);
    EXPECT_EQ(p.game->BlueTeamMembersCount(), 6);
  }
  ASSERT_TRUE(TickUntil([&] {
    const Engine::SessionInfo* room = watcher.Find(kRoom);
    return room && room->Property("TeamRed") == 1 && room->Property("TeamBlue") == 6;
  }));
  EXPECT_EQ(watcher.Find(kRoom)->Property("roomIndex"), 1) << "the room number stays";

  // The master leaves: the next master publishes the counts without the leaver.
  Sessions().ShutDown({}, false);
  // The signed-in user was the only red player, so TeamRed drops to 0, while TeamBlue still counts
  // the sixth player, who has no slot.
  ASSERT_TRUE(TickUntil([&] {
    const Engine::SessionInfo* room = watcher.Find(kRoom);
    return room && room->Property("TeamRed") == 0 && room->Property("TeamBlue") == 6;
  }));
}

TEST_F(TugOfWarGameTest, EverybodyReadyStartsOnlyWhenBothTeamsHaveMembers) {
  std::vector<Puller> pullers = Pull({0, 0});
  ASSERT_EQ(pullers.size(), 2u);
  for (const Puller& p : pullers) p.Screen().OnReady();
  // Waits until the first client sees both ready flags, so that the empty blue team holds the
  // start back and not a flag still under way.
  ASSERT_TRUE(TickUntil([&] { return pullers[0].game->Players()[1]->IsReadyHere() && pullers[0].game->Players()[0]->IsReadyHere(); }));
  // Gives a wrong start a few frames to show; right after the wait, the checks below could pass
  // too early.
  engine.Frames(5);
  EXPECT_FALSE(pullers[0].game->IsGameStarted()) << "nobody pulls for blue";
  EXPECT_FALSE(pullers[1].game->IsGameStarted());
}

TEST_F(TugOfWarGameTest, TheSceneSeatsEachTeamOnItsSideAndSpawnsItAtItsFirstSlot) {
  std::vector<Puller> pullers = Pull({1});
  ASSERT_EQ(pullers.size(), 1u);
  TugOfWarGame& game = *pullers[0].game;
  ASSERT_EQ(game._spawnPoints.size(), 10u);
  for (std::size_t slot = 0; slot < 10; ++slot) {
    SCOPED_TRACE(slot);
    ASSERT_TRUE(game._spawnPoints[slot]);
    const bool red = slot < 5;
    // Compares two truths: x has to be negative for slots 0 to 4 and must not be for slots 5 to 9.
    EXPECT_EQ(game._spawnPoints[slot]->position().x < 0, red) << "red pulls from the left";
    EXPECT_EQ(game._spawnPoints[slot]->parent(), game.PlayerParentsTransform[slot].get());
    EXPECT_NEAR(game._spawnPoints[slot]->rotation().eulerAngles().y, red ? 90 : 270, 1e-3) << "facing the rope";
  }
  ASSERT_TRUE(game._ropeAnimator);
  EXPECT_FLOAT_EQ(game._ropeAnimator->GetFloat("Blend"), 0.5f);
  const std::vector<TugOfWarSpawnSetting*> spawns = Engine::FindObjectsOfType<TugOfWarSpawnSetting>();
  ASSERT_EQ(spawns.size(), 1u);
  EXPECT_EQ(spawns[0]->gameObject()->name(), "SpawnSetting") << "the scene's own spawn";
  struct Case {
    int team;
    std::size_t slot;
  };
  // Only the client's team index changes between the cases, so the spawn setting has to read it at
  // the time of the call. Team 0 leads to slot 0 and team 1 to slot 5.
  for (const Case c : {Case{0, 0}, Case{1, 5}}) {
    SCOPED_TRACE(c.team);
    Client::Instance()->SetMultiSessionTeamIndex(c.team);
    EXPECT_EQ(spawns[0]->PlayerSettingTransform(), game._spawnPoints[c.slot].get());
  }
  EXPECT_EQ(pullers[0].Mine()->TeamIndex.Get(), 1);
  EXPECT_EQ(game.PlayerId(), 5) << "the only blue player sits in the first blue slot";
}

TEST_F(TugOfWarGameTest, TapsPullTheRopeOnEveryClientAndEachClientDecidesItsOwnResult) {
  std::vector<Puller> pullers = Pull({0, 1});
  ASSERT_EQ(pullers.size(), 2u);
  for (const Puller& p : pullers) {
    EXPECT_FALSE(p.Screen()._touchButtons->activeSelf()) << "no taps before the countdown ends";
    // Set before OnReady, because the last player to get ready sets off the countdown, which ends
    // by starting this timer.
    p.Screen()._timer->_startTime = kShortGameSeconds;
    p.Screen().OnReady();
  }
  ASSERT_TRUE(AllStarted(pullers));
  ASSERT_TRUE(Pulling(pullers));
  // Both tallies start at 10, so 12 red and 15 blue taps make the 22 and 25 awaited below.
  for (int i = 0; i < 12; ++i) pullers[0].Screen().OnTouch();
  for (int i = 0; i < 15; ++i) pullers[1].Screen().OnTouch();
  ASSERT_TRUE(TickUntil([&] {
    for (const Puller& p : pullers)
      if (p.game->RedTally() != 22 || p.game->BlueTally() != 25) return false;
    return true;
  })) << "every tap reaches every client once";
  for (const Puller& p : pullers) {
    // 25 / 47 is about 0.53, just past the even 0.5 towards blue.
    EXPECT_FLOAT_EQ(p.game->_ropeAnimator->GetFloat("Blend"), 25.0f / 47.0f);
    EXPECT_FLOAT_EQ(p.game->_signObject->transform()->localScale().x, -1) << "blue leads";
  }
  // TouchCount holds the taps alone, without the starting 10 of the tally.
  EXPECT_EQ(pullers[0].Mine()->TouchCount.Get(), 12);
  // The sum, 12 + 15 = 27, is compared because the order of Players() is not fixed.
  ASSERT_TRUE(TickUntil([&] { return pullers[1].game->Players().size() == 2 &&
                                     pullers[1].game->Players()[0]->TouchCount.Get() +
                                             pullers[1].game->Players()[1]->TouchCount.Get() == 27; }));
  // The timer runs out on each client: red loses, blue wins, and both ropes swing left.
  ASSERT_TRUE(TickUntil([&] {
    return pullers[0].Screen()._losePopup->gameObject()->activeSelf() &&
           pullers[1].Screen()._winPopup->gameObject()->activeSelf();
  }, 60s));
  EXPECT_FALSE(pullers[0].Screen()._winPopup->gameObject()->activeSelf());
  EXPECT_FALSE(pullers[1].Screen()._losePopup->gameObject()->activeSelf());
  for (const Puller& p : pullers) {
    // Win_L is the trigger for a blue win, and the losing red client has to set it too: the rope
    // shows who won, the popup shows this client's own result.
    EXPECT_TRUE(p.game->_ropeAnimator->GetBool("Win_L"));
    EXPECT_FALSE(p.game->_ropeAnimator->GetBool("Win_R"));
    EXPECT_FALSE(p.Screen()._touchButtons->activeSelf()) << "no taps after the end";
  }
  // The timer's end also starts GameDoneRoutine, whose pause has to pass before OnGameDone leaves
  // the scene.
  ASSERT_TRUE(TickUntil([&] { return Active() == "MiboTown"; }, 60s)) << "the game's end leads back to the town";
}

TEST_F(TugOfWarGameTest, WithoutTapsBothTeamsWinAndTheRopeStays) {
  std::vector<Puller> pullers = Pull({0, 1});
  ASSERT_EQ(pullers.size(), 2u);
  for (const Puller& p : pullers) {
    p.Screen()._timer->_startTime = kShortGameSeconds;
    p.Screen().OnReady();
  }
  ASSERT_TRUE(AllStarted(pullers));
  // Nobody taps, so both tallies stay at 10 and each client takes the tie branch of OnFinishGame,
  // which shows the win and sets no rope trigger.
  ASSERT_TRUE(TickUntil([&] {
    return pullers[0].Screen()._winPopup->gameObject()->activeSelf() &&
           pullers[1].Screen()._winPopup->gameObject()->activeSelf();
  }, 60s));
  for (const Puller& p : pullers) {
    EXPECT_FALSE(p.Screen()._losePopup->gameObject()->activeSelf());
    EXPECT_FALSE(p.game->_ropeAnimator->GetBool("Win_L"));
    EXPECT_FALSE(p.game->_ropeAnimator->GetBool("Win_R"));
    // Only a tap rewrites the sign's scale, so here it keeps the one it was built with.
    EXPECT_FLOAT_EQ(p.game->_signObject->transform()->localScale().x, 1);
  }
}

}  // namespace
}  // namespace Plimora
