/*
 * Runs SessionManager through minigame lobbies and rooms: entering a lobby, starting a room,
 * joining a listed one, and falling back when a room turns the client away. The fixture records
 * what the lobby receiver is handed in lists, and the tests judge the outcome from that record and
 * from the connection SessionManager remembers. Joins and shutdowns finish over several frames, so
 * results are awaited with TickUntil before they are checked. A test that moves from a room to a
 * lobby first waits until the runner reports its shutdown.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/realtime/NetworkRunner.h"
#include "engine/realtime/SessionInfo.h"
#include "plimora/core/StringDefine.h"
#include "plimora/session/SessionManager.h"
#include "plimora/session/LobbyTesting.h"

namespace Plimora {
namespace {

using Lists = std::vector<std::optional<std::vector<Engine::SessionInfo>>>;

class SessionManagerLobbiesTest : public Testing::LobbyTest {
 protected:
  // Copies what it is handed, since the tests read the entries long after the call. A null pointer
  // is stored as nullopt and so stays distinct from an empty list, which means a joined lobby
  // without rooms. The lambda holds this, so it must not be called after the fixture is gone.
  SessionManager::SessionListReceiver Receiver() {
    return [this](const std::vector<Engine::SessionInfo>* sessions) {
      lists.push_back(sessions ? std::optional(*sessions) : std::nullopt);
    };
  }
  // Joins the lobby and waits for the join's outcome.
  bool Enter(const std::string& lobby) {
    // False covers both a join that did not complete in time and one that faulted. A refused lobby
    // name still gives true: the refusal shows up as a nullopt in lists, not as a fault.
    Engine::Task<> entered = Sessions().EnterMultiSessionLobby(Receiver(), lobby);
    return TickUntil([&] { return entered.IsCompleted(); }) && !entered.IsFaulted();
  }
  // Looks at the newest list alone, so a room that has dropped out again does not count. No list
  // yet, or a nullopt as the newest entry, means keep waiting.
  bool Listed(const std::string& room) {
    return TickUntil([&] {
      if (lists.empty() || !lists.back()) return false;
      return std::any_of(lists.back()->begin(), lists.back()->end(), [&](const auto& s) { return s.Name() == room; });
    });
  }
  Lists lists;
};

TEST_F(SessionManagerLobbiesTest, EveryListOfTheLobbyReachesTheReceiver) {
  ASSERT_TRUE(Enter("Bumpyrace_MiboTown"));
  ASSERT_TRUE(TickUntil([&] { return !lists.empty(); })) << "the list as the lobby is joined";
  ASSERT_TRUE(lists.front().has_value());
  EXPECT_TRUE(lists.front()->empty());
  ASSERT_TRUE(PeerRoom(1002, "Bumpyrace_MiboTown_0", "Bumpyrace_MiboTown", 0));
  ASSERT_TRUE(Listed("Bumpyrace_MiboTown_0"));
  // The foreign room is made between the two Bumpyrace rooms. Once the second of these is listed,
  // the foreign one already exists, so a size of 2 shows it was filtered out rather than late.
  ASSERT_TRUE(PeerRoom(1003, "TugOfWar_MiboTown_0", "TugOfWar_MiboTown", 0));
  ASSERT_TRUE(PeerRoom(1004, "Bumpyrace_MiboTown_1", "Bumpyrace_MiboTown", 1));
  ASSERT_TRUE(Listed("Bumpyrace_MiboTown_1"));
  EXPECT_EQ(lists.back()->size(), 2u) << "another lobby's room stays out";
  EXPECT_TRUE(std::all_of(lists.begin(), lists.end(), [](const auto& l) { return l.has_value(); }));
}

TEST_F(SessionManagerLobbiesTest, AJoinChangesOnlyTheLobbyOfTheLastConnectionAndARefusedOneCallsOnceWithout) {
  Connect("DOWNTOWN");
  ASSERT_TRUE(Connected("DOWNTOWN"));
  // Taken by value before the shutdown, so the later join cannot change what it is compared with.
  const SessionManager::ConnectionInfo before = Sessions().LastConnectedInfo();
  Sessions().ShutDown({}, false);
  ASSERT_TRUE(TickUntil([&] { return Sessions().SRunner()->IsShutdown(); }));

  ASSERT_TRUE(Enter("TugOfWar_MiboTown"));
  // The lobby's first list follows the join: let it land before the lists are counted again.
  ASSERT_TRUE(TickUntil([&] { return !lists.empty(); }));
  const SessionManager::ConnectionInfo after = Sessions().LastConnectedInfo();
  EXPECT_EQ(after.connectedLobbyName, "TugOfWar_MiboTown");
  // Room, scene and mode must survive a lobby join because Reconnect passes these same fields to
  // ConnectToSession. Losing them here would send a later reconnect to the wrong place.
  EXPECT_EQ(after.connectedRoomName, before.connectedRoomName);
  EXPECT_EQ(after.connectedSceneIdx, before.connectedSceneIdx);
  EXPECT_EQ(after.connectedMode, before.connectedMode);

  // Emptied so that the size of 1 below counts just the call made for the refused join.
  lists.clear();
  ASSERT_TRUE(Enter(""));  // the service refuses a lobby without a name
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_FALSE(lists.front().has_value());
  EXPECT_EQ(Sessions().LastConnectedLobbyName(), "TugOfWar_MiboTown") << "a refused join records nothing";
  EXPECT_FALSE(Sessions().SRunner()->Callback()->OnSessionListUpdatedEvent) << "the receiver is let go";
}

TEST_F(SessionManagerLobbiesTest, ANewRoomIsNamedAfterItsLobbyWithTheLimitAndBothTeamsAtZero) {
  struct Case {
    const char* name;
    // The exact member type picks the overload that takes a room number; JoinBumpyraceSession also
    // has one that takes a SessionInfo.
    void (SessionManager::*join)(std::int32_t, const std::string&);
    const char* lobby;
    const char* room;
    const char* scene;
  };
  const Case cases[] = {
      {"bump race", &SessionManager::JoinBumpyraceSession, "Bumpyrace_MiboTown", "Bumpyrace_MiboTown_3",
       "BumpyraceIngame"},
      {"tug of war", &SessionManager::JoinTugOfWarSession, "TugOfWar_MiboTown", "TugOfWar_MiboTown_5",
       "TugOfWarIngame"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::LobbyWatcher& watcher = Watch(c.lobby);
    // Reads the room number from the last character: "Bumpyrace_MiboTown_3" gives '3' - '0' = 3.
    // This holds for one digit, so a case numbered 10 or more would need another way.
    const std::int32_t roomIndex = c.room[std::string(c.room).size() - 1] - '0';
    (Sessions().*c.join)(roomIndex, "MiboTown");
    ASSERT_TRUE(InRoom(c.room));
    ASSERT_TRUE(TickUntil([&] { return watcher.Find(c.room) != nullptr; }));
    const Engine::SessionInfo& room = *watcher.Find(c.room);
    EXPECT_EQ(room.MaxPlayers(), 10);
    EXPECT_EQ(room.Property("roomIndex"), roomIndex);
    EXPECT_EQ(room.Property("TeamRed"), 0);
    EXPECT_EQ(room.Property("TeamBlue"), 0);
    EXPECT_EQ(room.LobbyName(), c.lobby);
    EXPECT_EQ(Sessions().LastConnectedLobbyName(), c.lobby);
    // This is the scene passed to the join, the one the player came from, and not the game scene
    // checked next.
    EXPECT_EQ(Sessions().MinigameEnterSceneName(), "MiboTown");
    EXPECT_TRUE(TickUntil([&] { return Active() == c.scene; })) << "the name's marker fixes the scene";
    // The next case joins on the same manager, so this room has to be fully ended first.
    Sessions().ShutDown({}, false);
    ASSERT_TRUE(TickUntil([&] { return Sessions().SRunner()->IsShutdown(); }));
  }
}

TEST_F(SessionManagerLobbiesTest, AListedRoomIsJoinedByItsOwnName) {
  // The name ends in "odd" while the room number is 4. A join that computed the name would aim at
  // "Bumpyrace_MiboTown_4" and miss this room.
  ASSERT_TRUE(PeerRoom(1002, "Bumpyrace_MiboTown_odd", "Bumpyrace_MiboTown", 4));
  ASSERT_TRUE(Enter("Bumpyrace_MiboTown"));
  ASSERT_TRUE(Listed("Bumpyrace_MiboTown_odd"));
  const Engine::SessionInfo listed = lists.back()->front();
  Sessions().JoinBumpyraceSession(listed, "MiboTown");
  ASSERT_TRUE(InRoom("Bumpyrace_MiboTown_odd")) << "not a name computed from the room number";
  // The peer that opened the room and this client.
  EXPECT_EQ(Sessions().SRunner()->Runner()->ActivePlayers().size(), 2u);

  Engine::LogCapture log;
  // Built without properties, so there is no roomIndex to read and the join has to give up before
  // it leaves the current room.
  const Engine::SessionInfo unnumbered("Bumpyrace_MiboTown_x", "Bumpyrace_MiboTown", 1, 10, true, true, {});
  Sessions().JoinBumpyraceSession(unnumbered, "MiboTown");
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no room number"));
  // Gives a wrongly started leave a few frames to show itself before the room name is checked.
  engine.Frames(5);
  EXPECT_EQ(Sessions().SRunner()->CurrentSessionName(), "Bumpyrace_MiboTown_odd") << "the room stays";
}

TEST_F(SessionManagerLobbiesTest, ALobbyEnteredAfterAMinigameRoomWasShutDownHearsItsRooms) {
  struct Case {
    const char* name;
    void (SessionManager::*join)(std::int32_t, const std::string&);
    const char* lobby;
    const char* room;
  };
  const Case cases[] = {
      {"bump race", &SessionManager::JoinBumpyraceSession, "Bumpyrace_MiboTown", "Bumpyrace_MiboTown_0"},
      {"tug of war", &SessionManager::JoinTugOfWarSession, "TugOfWar_MiboTown", "TugOfWar_MiboTown_0"},
  };
  // Counts up across the cases, so the second peer does not reuse the id of the first.
  std::int32_t peer = 1002;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (Sessions().*c.join)(0, "MiboTown");
    ASSERT_TRUE(InRoom(c.room));
    Sessions().ShutDown({}, false);
    ASSERT_TRUE(TickUntil([&] { return Sessions().SRunner()->IsShutdown(); }));
    const std::string other = std::string(c.lobby) + "_1";
    ASSERT_TRUE(PeerRoom(peer++, other, c.lobby, 1));
    // Drops what earlier cases heard, so Listed can succeed only on a list that arrives after this
    // point.
    lists.clear();
    ASSERT_TRUE(Enter(c.lobby));
    EXPECT_TRUE(Listed(other)) << "the lobby's list reaches the screen on the runner that left the room";
    EXPECT_TRUE(Sessions().SRunner()->Runner()->IsInSessionLobby());
  }
}

TEST_F(SessionManagerLobbiesTest, ARoomJoinedInTheFrameTheTownWasShutDownIsNoLostConnection) {
  Connect("DOWNTOWN");
  ASSERT_TRUE(Connected("DOWNTOWN"));
  Engine::LogCapture log;
  Sessions().ShutDown({}, false);
  // Follows the shutdown without a tick or a wait for IsShutdown, unlike the other tests. The
  // connection watch may thus meet a runner that has ended, and must not take it for a drop.
  Sessions().JoinBumpyraceSession(0, "MiboTown");
  ASSERT_TRUE(InRoom("Bumpyrace_MiboTown_0"));
  EXPECT_FALSE(log.Contains(Engine::LogType::Log, "start Reconnect")) << "the town was left on purpose";
}

TEST_F(SessionManagerLobbiesTest, ARoomThatCannotBeEnteredLeadsBackToItsLobby) {
  struct Case {
    const char* name;
    std::int32_t limit;
    bool close;
  };
  // With a limit of 1 the host alone fills the first room. The second has places left but is
  // closed by its host.
  const Case cases[] = {{"full", 1, false}, {"closed", 10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string room = std::string("Bumpyrace_MiboTown_") + (c.close ? "2" : "1");
    Engine::NetworkRunner* host = PeerRoom(c.close ? 1003 : 1002, room, "Bumpyrace_MiboTown", c.close ? 2 : 1, c.limit);
    ASSERT_TRUE(host);
    if (c.close) host->SetSessionIsOpen(false);
    lists.clear();
    ASSERT_TRUE(Enter("Bumpyrace_MiboTown"));
    // The host's close travels on its own connection: the join waits until the server lists it.
    ASSERT_TRUE(TickUntil([&] {
      if (lists.empty() || !lists.back()) return false;
      // The room must be listed in the state the case needs: for "closed", IsOpen() has to be
      // false to differ from close = true; for "full", it has to be true.
      return std::any_of(lists.back()->begin(), lists.back()->end(),
                         [&](const auto& s) { return s.Name() == room && s.IsOpen() != c.close; });
    }));
    Engine::LogCapture log;
    Sessions().JoinBumpyraceSession(c.close ? 2 : 1, "MiboTown");
    ASSERT_TRUE(TickUntil([&] { return !OpenPopups().empty(); }));
    EXPECT_EQ(ContentOf(OpenPopups().back()), StringDefine::FAIL_GOTO_GAME);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Connect Faulted"));
    // Lists from the first visit are already counted here, so growth beyond this number means the
    // lobby was heard anew.
    const std::size_t before = lists.size();
    ASSERT_TRUE(TickUntil([&] { return Sessions().SRunner()->Runner()->IsInSessionLobby(); }))
        << "back in the lobby the room was started from";
    ASSERT_TRUE(TickUntil([&] { return lists.size() > before; })) << "the screen hears the lobby again";
    // Being back in the lobby does not undo the shutdown: OnUnexpectedShutDown sets the flag and
    // the rejoin leaves it set.
    EXPECT_TRUE(Sessions().IsShutdown());
    EXPECT_NE(Active(), "MiboLobby") << "not the way back to the start";
    EXPECT_TRUE(Sessions().MinigameEnterSceneName().empty());
    // A popup left open would satisfy the next case's wait for a popup before its own join had
    // failed.
    for (auto* popup : OpenPopups()) popup->ClosePopup();
    engine.Frames(5);
  }
}

}  // namespace
}  // namespace Plimora
