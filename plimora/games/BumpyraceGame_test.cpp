/*
 * Plays the bump race from end to end with several clients in one process: the signed-in user's
 * client joins through the session manager, and further runners join the same room, each with a
 * race root of its own. The fixture answers the two high score requests, Race() gathers the
 * clients and waits for them to list each other, and the tests then press ready, move the bodies
 * along z and tick until the results arrive. What is set on one client is mostly read on another,
 * so a wait has to stand between the step and the check. The time texts at the end are tested
 * without any client.
 */
#include "plimora/games/BumpyraceGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/ui/UIDriver.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/games/BumpyraceIngameUI.h"
#include "plimora/games/BumpyraceLobbyUI.h"
#include "plimora/games/BumpyraceRoomCell.h"
#include "plimora/games/BumpyraceRankUI.h"
#include "plimora/games/BumpyraceScene.h"
#include "plimora/games/MinigameTesting.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/PlimoraUITopRankingPopup.h"
#include "plimora/games/SessionMinigamePlayerController.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;

// One client of the race: its runner, its race root and where its player stands.
struct Racer {
  Engine::NetworkRunner* runner = nullptr;
  BumpyraceGame* game = nullptr;
  Engine::Transform* body = nullptr;
  SessionMinigamePlayerController* Mine() const { return game->IngameUI->MinigamePlayerController(); }
  BumpyraceIngameUI& Screen() const { return *game->IngameUI; }
  // The same user's player as this client sees it.
  SessionMinigamePlayerController* Seen(const Racer& other) const {
    // Each client holds its own object for the same user, so the match goes by user number and not
    // by pointer. Null comes back while this client does not list that user, so callers that poll
    // check it first.
    for (const auto& player : game->Players())
      if (player && player->UserSeqNo.Get() == other.Mine()->UserSeqNo.Get()) return player.get();
    return nullptr;
  }
};

class BumpyraceGameTest : public Testing::MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    BumpyraceScene::Register();
    // The handler reads best when the request comes in, so a test may set it at any time before
    // the race ends. Left unset, both record fields stay null, as for a user without a record.
    backend.Handle("MiniGame/GetBumpyraceHighScore", [this](const Dev::RecordedRequest&) {
      nlohmann::ordered_json record = {{"userSeqNo", kMe}, {"bumpyraceHighScore", nullptr},
                                       {"bumpyraceHighScoreTime", nullptr}};
      if (best) {
        record["bumpyraceHighScore"] = 500;
        record["bumpyraceHighScoreTime"] = *best;
      }
      return Dev::Reply::Envelope(200, "ok", record);
    });
    backend.Handle("MiniGame/SetBumpyraceHighScore",
                   [](const Dev::RecordedRequest&) { return Dev::Reply::Envelope(200, "ok", nullptr); });
  }

  // The signed-in user's client in the race room from the town, then the other users' clients.
  std::vector<Racer> Race(int others, const std::string& entry = "MiboTown") {
    std::vector<Racer> racers;
    Sessions().JoinBumpyraceSession(0, entry);
    // Peer() joins by this string, so it has to equal the name of the room just joined: the entry
    // scene and then index 0.
    room = "Bumpyrace_" + entry + "_0";
    EXPECT_TRUE(InRoom(room));
    Racer me;
    me.runner = Sessions().SRunner()->Runner();
    // The assignment inside the condition is intended: the race root is looked up again on each
    // tick until it exists. The overlay's player is waited for as well, because Mine() is
    // dereferenced without a check.
    EXPECT_TRUE(TickUntil([&] { return (me.game = BumpyraceGame::Find(me.runner)) && me.game->IngameUI->MinigamePlayerController(); }));
    if (!me.game) return racers;
    me.body = Body("MyBody");
    // The score follows the position of this body, so moving it is how a test runs the course.
    me.game->TEST_SetLocalPlayerTransform(me.body);
    racers.push_back(me);
    for (int i = 0; i < others; ++i) {
      Racer peer;
      peer.runner = Peer(1002 + i, room);
      // A client that can't be made leaves the list short, and the size assertion after each call
      // of Race() then stops the test.
      if (!peer.runner) return racers;
      // The signed-in client gets its root by joining; a peer's root is made by hand, so it has to
      // be given its runner through Listen and then told that the scene is loaded.
      Engine::GameObject* root = Engine::Instantiate(Engine::Blueprints::Get(BumpyraceGame::kBlueprintPath));
      root->SetActive(true);
      peer.game = root->GetComponent<BumpyraceGame>();
      peer.game->Listen(peer.runner);
      peer.game->OnSceneLoadDone(peer.runner);
      peer.body = Body("PeerBody" + std::to_string(i));
      peer.game->TEST_SetLocalPlayerTransform(peer.body);
      racers.push_back(peer);
    }
    const std::size_t count = racers.size();
    // Players arrive on each client at their own pace. Without this wait a test could press ready
    // while some client still lists fewer players than there are.
    EXPECT_TRUE(TickUntil([&] {
      for (const Racer& r : racers)
        if (r.game->Players().size() != count) return false;
      return true;
    })) << "every client sees every race player";
    return racers;
  }
  static Engine::Transform* Body(const std::string& name) { return Engine::GameObject::Create(name)->transform(); }
  static void Ready(const Racer& racer) { racer.Screen().OnReady(); }
  bool AllStarted(const std::vector<Racer>& racers) {
    return TickUntil([&] {
      for (const Racer& r : racers)
        if (!r.game->IsGameStarted()) return false;
      return true;
    });
  }
  // A hidden text reads as empty whatever it last said, so one string tells both whether the count
  // is shown and what it shows.
  static std::string WaitingText(const Racer& racer) {
    const Engine::Text* text = racer.Screen()._waitingText.get();
    return text->gameObject()->activeSelf() ? text->text() : "";
  }

  // The stored best time that the backend answers with, written as hours, minutes, seconds and
  // milliseconds; unset means no record.
  std::optional<std::string> best;
  std::string room;
};

TEST_F(BumpyraceGameTest, TheFirstReadyPlayerStartsTheWaitingCountAndAllReadyStartAtOnce) {
  std::vector<Racer> racers = Race(2);
  ASSERT_EQ(racers.size(), 3u);
  EXPECT_EQ(racers[0].Screen()._playersCount->text(), "3/10");
  Ready(racers[1]);
  ASSERT_TRUE(TickUntil([&] { return WaitingText(racers[0]).starts_with("60초 후에"); }))
      << "the others see the first ready player's count";
  EXPECT_TRUE(WaitingText(racers[1]).starts_with("60초 후에"));
  ASSERT_TRUE(TickUntil([&] { return WaitingText(racers[0]).starts_with("59초"); }));
  Ready(racers[2]);
  // Waits until this client has seen the second ready flag. Otherwise the three frames below could
  // pass before it arrives, and the check that the race has not begun would prove nothing.
  ASSERT_TRUE(TickUntil([&] { return racers[0].Seen(racers[2]) && racers[0].Seen(racers[2])->IsReadyHere(); }));
  engine.Frames(3);
  EXPECT_FALSE(racers[0].game->IsGameStarted()) << "two of three ready";
  EXPECT_FALSE(WaitingText(racers[0]).empty()) << "the count goes on";
  Ready(racers[0]);
  ASSERT_TRUE(AllStarted(racers));
  for (const Racer& r : racers) {
    EXPECT_EQ(WaitingText(r), "") << "hidden once the countdown starts";
    EXPECT_TRUE(r.game->IsUpdatingRanks());
    EXPECT_FALSE(r.Screen()._readyButton->gameObject()->activeSelf());
  }
  ASSERT_TRUE(TickUntil([&] { return !racers[0].runner->SessionInfo().IsOpen(); })) << "no one joins a race";
}

TEST_F(BumpyraceGameTest, TheWaitingCountRunsFromSixtyToElevenAndThenTheOwnerStartsTheRace) {
  std::vector<Racer> racers = Race(1);
  ASSERT_EQ(racers.size(), 2u);
  Ready(racers[1]);
  std::vector<int> shown;
  // Ten frames a second still show every second of the count, in a sixth of the frames.
  engine.clock().SetFrameStep(1.0 / 10);
  ASSERT_TRUE(TickUntil(
      [&] {
        const std::string text = WaitingText(racers[0]);
        if (!text.empty()) {
          // stoi stops at the first character that is not a digit, so this relies on the waiting
          // text beginning with the seconds.
          const int s = std::stoi(text);
          // The same second is shown for several frames, so a value is recorded only when it
          // differs from the last one.
          if (shown.empty() || shown.back() != s) shown.push_back(s);
        }
        return racers[0].game->IsGameStarted();
      },
      150s));  // 50 s of game time: a loaded machine runs its frames slower
  engine.clock().SetFrameStep(1.0 / 60);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 60);
  EXPECT_EQ(shown.back(), 11) << "never 10 or less";
  // From 60 down to 11 there are 60 - 11 + 1 = 50 values, so a skipped second would leave the list
  // short.
  EXPECT_EQ(shown.size(), 50u);
  EXPECT_TRUE(AllStarted(racers));
}

TEST_F(BumpyraceGameTest, EachOwnerScoresItsRunAndTheFinishBonusFollowsArrivalOrder) {
  std::vector<Racer> racers = Race(2);
  ASSERT_EQ(racers.size(), 3u);
  for (const Racer& r : racers) Ready(r);
  ASSERT_TRUE(AllStarted(racers));
  struct Case {
    float z, score;
    bool finished;
  };
  // The course runs towards negative z and the score is the distance covered: z = 3 is behind the
  // start and gives 0, z = -120.5 gives 120.5, and -535 is still short of the finish.
  for (const Case c : {Case{3, 0, false}, Case{-120.5f, 120.5f, false}, Case{-535, 535, false}}) {
    SCOPED_TRACE(c.z);
    racers[1].body->SetPosition({0, 0, c.z});
    ASSERT_TRUE(TickUntil([&] { return std::abs(racers[0].Seen(racers[1])->Score.Get() - c.score) < 0.002f; }))
        << "scores travel as thousandths";
    EXPECT_EQ(racers[1].Mine()->IsFinished.Get(), c.finished);
  }
  racers[1].body->SetPosition({0, 0, -540});
  // The first arrival has to be known to racers[0] before it crosses the line itself. Moved
  // together, the two could arrive in either order and the ranks below would not be certain.
  ASSERT_TRUE(TickUntil([&] { return racers[0].game->FinishedControllers().size() == 1; }));
  racers[0].body->SetPosition({0, 0, -541});
  ASSERT_TRUE(TickUntil([&] { return racers[2].game->FinishedControllers().size() == 2; }));
  // First place makes 640 and second 630, although the second runner stopped further on, at -541:
  // distance past the line adds nothing, and the second arrival gets 10 less.
  EXPECT_FLOAT_EQ(racers[1].Mine()->Score.Get(), 640);
  EXPECT_EQ(racers[1].Mine()->FinalRank.Get(), 0);
  EXPECT_FLOAT_EQ(racers[0].Mine()->Score.Get(), 630);
  EXPECT_EQ(racers[0].Mine()->FinalRank.Get(), 1);
  EXPECT_TRUE(racers[0].Screen()._finishPopup->gameObject()->activeSelf());
  engine.Frames(40);  // a refresh or two
  // Read on the client that is still running, so the order has had to travel there from the two
  // finishers.
  const auto& entries = racers[2].Screen().RankEntries();
  ASSERT_EQ(entries.size(), 3u);
  for (const auto& entry : entries) {
    SCOPED_TRACE(entry->UserSeqNo());
    const int expected = entry->UserSeqNo() == racers[1].Mine()->UserSeqNo.Get() ? 0
                         : entry->UserSeqNo() == kMe                           ? 1
                                                                               : 2;
    EXPECT_EQ(entry->MyRank(), expected);
    // The rank number and the place among the siblings are set by separate calls, so both are
    // checked.
    EXPECT_EQ(entry->transform()->GetSiblingIndex(), expected);
  }
  EXPECT_FALSE(racers[0].game->CheckIfGameDone()) << "one is still running";
}

TEST_F(BumpyraceGameTest, ASlowerTimeThanTheStoredOneIsNotReportedAndTheParkTakesThePlayerBack) {
  best = "00:00:00.000";  // the run below ends before the clock starts: no better time
  std::vector<Racer> racers = Race(0, "NQ_R&D_Outside");
  ASSERT_EQ(racers.size(), 1u);
  Ready(racers[0]);
  ASSERT_TRUE(AllStarted(racers)) << "a room of one starts at once";
  racers[0].body->SetPosition({0, 0, -600});
  ASSERT_TRUE(TickUntil([&] { return Sessions().SRunner()->CurrentSessionName() == "PARK_OUTSIDE"; }, 180s));
  ASSERT_TRUE(Connected("PARK_OUTSIDE"));
  EXPECT_EQ(Active(), "NQ_R&D_Outside");
  EXPECT_TRUE(backend.Requests("MiniGame/SetBumpyraceHighScore").empty());
  // The record was asked for, so the empty list above comes from the comparison of times and not
  // from an end flow that never ran.
  EXPECT_FALSE(backend.Requests("MiniGame/GetBumpyraceHighScore").empty());
}

TEST_F(BumpyraceGameTest, AfterTheRaceTheTownsLobbyListsItsRoomsAgain) {
  Connect("TOWN_1001");
  ASSERT_TRUE(Connected("TOWN_1001"));
  Sessions().ShutDown({}, false);
  ASSERT_TRUE(TickUntil([&] { return Sessions().SRunner()->IsShutdown(); }));
  std::vector<Racer> racers = Race(0);
  ASSERT_EQ(racers.size(), 1u);
  Ready(racers[0]);
  ASSERT_TRUE(AllStarted(racers));
  racers[0].body->SetPosition({0, 0, -600});
  // The runner is fetched again on each tick and checked for null, since the sessions change while
  // this is polled.
  const auto inOwnTown = [&] {
    return Sessions().SRunner() && Sessions().SRunner()->CurrentSessionName().starts_with("User_1001_Town");
  };
  ASSERT_TRUE(TickUntil(inOwnTown, 180s)) << "every client returns by itself";
  ASSERT_TRUE(Connected(Sessions().SRunner()->CurrentSessionName()));
  EXPECT_EQ(backend.Requests("MiniGame/SetBumpyraceHighScore").size(), 1u) << "no stored time: this one is reported";
  // Another user opens room 1 of the same lobby, so that the list has a room to show when the
  // lobby is opened below.
  ASSERT_TRUE(PeerRoom(1002, "Bumpyrace_MiboTown_1", "Bumpyrace_MiboTown", 1));
  Sessions().ShutDown({}, false);
  ASSERT_TRUE(TickUntil([&] { return Sessions().SRunner()->IsShutdown(); }));
  auto* lobby = OpenLobby<BumpyraceLobbyUI>("MiboTown");
  // A cell that holds a session stands for a listed room, so this waits for the peer's room to
  // turn up in the cell of index 1.
  EXPECT_NE(CellWhen<BumpyraceRoomCell>(*lobby, 1, [](const BumpyraceRoomCell& c) { return c.Session().has_value(); }),
            nullptr);
}

TEST_F(BumpyraceGameTest, ARacerWhoLeavesIsNotWaitedForAndTheTopListShowsTheFinishersInOrder) {
  std::vector<Racer> racers = Race(2);
  ASSERT_EQ(racers.size(), 3u);
  for (const Racer& r : racers) Ready(r);
  ASSERT_TRUE(AllStarted(racers));
  // Leaves on the course: its client and its race scene go.
  Engine::Destroy(racers[2].game->gameObject());
  // The race root of racers[2] is being destroyed, so the checks from here on use racers[0] and
  // racers[1] only.
  racers[2].runner->Shutdown(false, Engine::ShutdownReason::Ok);
  ASSERT_TRUE(TickUntil([&] { return racers[0].game->Players().size() == 2; }));
  racers[1].body->SetPosition({0, 0, -540});
  ASSERT_TRUE(TickUntil([&] { return racers[0].game->FinishedControllers().size() == 1; }));
  // One of the two remaining players has finished, so the race must still wait for the other.
  EXPECT_FALSE(racers[0].game->CheckIfGameDone());
  racers[0].body->SetPosition({0, 0, -540});
  PlimoraUITopRankingPopup* shown = nullptr;
  ASSERT_TRUE(TickUntil([&] {
    // Other popups may be active too, so the cast picks out the ranking popup, and an inactive one
    // doesn't count.
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (auto* top = dynamic_cast<PlimoraUITopRankingPopup*>(popup.get()); top && top->gameObject()->activeSelf())
        shown = top;
    return shown != nullptr;
  })) << "the race is done without the leaver";
  struct Row {
    bool visible, isMe;
  };
  // Two finishers fill two cells: racers[1] came first, the signed-in user second, and the third
  // cell stays hidden.
  const Row rows[] = {{true, false}, {true, true}, {false, false}};
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(i);
    const TopRankingPopupCell& cell = *shown->rankingPopupCells[i];
    EXPECT_EQ(cell.gameObject()->activeSelf(), rows[i].visible);
    if (rows[i].visible) {
      EXPECT_EQ(cell._isMeObject->activeSelf(), rows[i].isMe) << "finishing order, the own row marked";
    }
  }
  EXPECT_FALSE(shown->ConfirmButton()->gameObject()->activeSelf());
  EXPECT_EQ(racers[0].Mine()->FinalRank.Get(), 1);
  ASSERT_TRUE(TickUntil([&] { return !shown->gameObject()->activeSelf(); }, 30s)) << "closed after its 6 s";
}

TEST(BumpyraceIngameUITimes, RaceTimesAreWrittenToTheMillisecond) {
  EXPECT_EQ(BumpyraceIngameUI::MinutesText(65.1234f), "01:05.123");
  EXPECT_EQ(BumpyraceIngameUI::HoursText(65.1234f), "00:01:05.123");
  // 3725.25 s is 3600 + 2 * 60 + 5.25, which puts a figure into each field of the text.
  EXPECT_EQ(BumpyraceIngameUI::HoursText(3725.25f), "01:02:05.250");
  EXPECT_EQ(BumpyraceIngameUI::MinutesText(0), "00:00.000");
}

}  // namespace
}  // namespace Plimora
