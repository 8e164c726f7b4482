/*
 * Runs the lobby screen against simulated peers: sessions are put into the space's lobby, the
 * screen is opened on it, and the test ticks until the cells show the expected names. The cases
 * cover how live sessions fall into room slots, what a tap does, what happens without a room list
 * and how the server environment changes the names. The screen tests go through Open, which starts
 * EnterLobby and returns at once, so what they expect of the cells has to be waited for.
 */
#include "plimora/session/MultiSessionLobbyUI.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITestScene.h"
#include "plimora/session/ChatManager.h"
#include "plimora/session/LobbyTesting.h"
#include "plimora/ui/PlimoraUIPanelManagerBase.h"

namespace Plimora {
namespace {

using Lobby = MultiSessionLobbyUI<>;

// The default profile's space 7: rooms 11, 12 and 13, ten players each.
constexpr std::int32_t kSpace = 7;
constexpr const char* kLobby = "MultiSessionLobby_7";

class MultiSessionLobbyUITest : public Testing::LobbyTest {
 protected:
  // The screen made from its template on a scene canvas, opened, with its space's data.
  Lobby* Open(std::int32_t spaceSeqNo) {
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "SceneCanvas", 0);
    Engine::GameObject* object = Engine::GameObject::Create("MultiSessionLobbyUI", canvas->transform());
    // Inactive while BuildTemplate adds the panel and its parts; the screen is opened only once it
    // is complete and has its data.
    object->SetActive(false);
    Lobby::BuildTemplate(*object);
    canvas->gameObject()->AddComponent<UI::PlimoraUIPanelManager>();
    auto* lobby = object->GetComponent<Lobby>();
    auto data = std::make_shared<MultiSessionData>();
    data->SpaceSeqNo = spaceSeqNo;
    data->SceneName = "DownTown";
    // Has to be set before EnterLobby, which hands it to FetchRoomList at once and later takes the
    // lobby's name from it.
    lobby->multiSessionData = data;
    UI::PlimoraUIManager::Instance().OpenUI(lobby, true);
    // The task is kept in the fixture because it goes on over later ticks, after Open has
    // returned.
    entered = lobby->EnterLobby();
    return lobby;
  }
  static std::vector<std::string> Shown(const Lobby& lobby) {
    std::vector<std::string> out;
    // A cell without a model reads as "?", so the comparison fails instead of following a null
    // pointer.
    for (auto* cell : lobby.Items()) out.push_back(cell->Model() ? cell->Model()->name : "?");
    return out;
  }
  bool Shows(const Lobby& lobby, const std::vector<std::string>& names) {
    return TickUntil([&] { return Shown(lobby) == names; });
  }

  Engine::Task<> entered;
};

TEST_F(MultiSessionLobbyUITest, RoomsShowTheirLiveSessionByRoomIndexAndSkipSessionsWithoutASlot) {
  // Three rooms make slots 0 to 2. Index 1 puts Studio_A in the place of room 12; the other three
  // sessions carry no index, index 3 and index -1, so none of them has a slot.
  ASSERT_TRUE(PeerRoom(1002, "Studio_A", kLobby, 1));
  ASSERT_TRUE(PeerRoom(1003, "Studio_NoIndex", kLobby, {{"TeamRed", 0}}));
  ASSERT_TRUE(PeerRoom(1004, "Studio_PastTheEnd", kLobby, 3));
  ASSERT_TRUE(PeerRoom(1005, "Studio_Negative", kLobby, -1));
  Connect("DOWNTOWN");
  ASSERT_TRUE(Connected("DOWNTOWN"));
  // Capturing starts before Open, as the warnings come while the screen handles its first session
  // list.
  Engine::LogCapture log;
  Lobby* lobby = Open(kSpace);
  ASSERT_TRUE(Shows(*lobby, {"MultiSessionRoom_11", "Studio_A", "MultiSessionRoom_13"}));
  EXPECT_FALSE(Sessions().IsNetworkRunning()) << "the running session was left for the lobby";
  EXPECT_TRUE(Sessions().SRunner()->Runner()->IsInSessionLobby());
  for (const char* skipped : {"Studio_NoIndex", "Studio_PastTheEnd", "Studio_Negative"}) {
    SCOPED_TRACE(skipped);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, skipped));
  }
  struct Expected {
    const char* icon;
    bool live;
  };
  const Expected expected[] = {{"rooms/11.png", false}, {"rooms/12.png", true}, {"rooms/13.png", false}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const RoomModel& model = *lobby->RoomModels()[i];
    // The id is the position in the list and not the room's number: room 12 has id 1.
    EXPECT_EQ(model.id, static_cast<std::int32_t>(i));
    EXPECT_EQ(model.iconURL, expected[i].icon);
    EXPECT_EQ(model.sessionInfo.has_value(), expected[i].live);
    EXPECT_EQ(model.maxPlayerCount, 10);
  }

  lobby->OnSessionListUpdated(nullptr);  // what a refused lobby join hands on
  // The models are rebuilt from the room list the screen kept, so slot 1 falls back from Studio_A
  // to its generated name.
  EXPECT_EQ(Shown(*lobby), (std::vector<std::string>{"MultiSessionRoom_11", "MultiSessionRoom_12",
                                                     "MultiSessionRoom_13"}));
}

TEST_F(MultiSessionLobbyUITest, ATapJoinsOrOpensTheRoomBeforeTheScreenCloses) {
  struct Case {
    const char* name;
    std::size_t cell;
    const char* room;
    std::size_t players;
  };
  // Opening room 11 leaves the user alone in it, 1 player; in Studio_A the peer is already there,
  // which makes 2.
  const Case cases[] = {{"an empty room opens", 0, "MultiSessionRoom_11", 1},
                        {"a live room is joined", 1, "Studio_A", 2}};
  ASSERT_TRUE(PeerRoom(1002, "Studio_A", kLobby, 1, 10, Scene("DownTown")));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::LobbyWatcher& watcher = Watch(kLobby);
    // The second pass starts from inside room 11, so this EnterLobby also has a running session to
    // leave first.
    Lobby* lobby = Open(kSpace);
    ASSERT_TRUE(Shows(*lobby, {"MultiSessionRoom_11", "Studio_A", "MultiSessionRoom_13"}));
    ASSERT_TRUE(Engine::UIDriver::Click(lobby->Items()[c.cell]->gameObject()));
    // Checked with no tick after the click: the cell's own listener runs first and begins the
    // join, then the lobby's listener closes the screen, both within the click.
    EXPECT_EQ(ChatManager::Instance()->SessionName(), c.room) << "the join has begun";
    EXPECT_FALSE(lobby->gameObject()->activeSelf()) << "and the screen is closed";
    ASSERT_TRUE(InRoom(c.room));
    EXPECT_EQ(Sessions().LastConnectedInfo().connectedSceneIdx, Scene("DownTown")) << "the space's scene";
    EXPECT_EQ(Sessions().SRunner()->Runner()->ActivePlayers().size(), c.players);
    ASSERT_TRUE(TickUntil([&] { return watcher.Find(c.room) != nullptr; }));
    // The cell's slot travels as the model's id and comes back as the session's "roomIndex", by
    // which a lobby screen finds the slot again.
    EXPECT_EQ(watcher.Find(c.room)->Property("roomIndex"), static_cast<std::int32_t>(c.cell));
    EXPECT_EQ(watcher.Find(c.room)->MaxPlayers(), 10);
    EXPECT_EQ(Sessions().LastConnectedLobbyName(), kLobby);
    EXPECT_TRUE(TickUntil([] { return !LoadingUI::Instance()->IsFadeStarted(); }))
        << "the loading screen goes once the room's scene is there";
  }
}

TEST_F(MultiSessionLobbyUITest, WithoutARoomListThePopupClosesTheScreenAndTheSessionStays) {
  Connect("DOWNTOWN");
  ASSERT_TRUE(Connected("DOWNTOWN"));
  Lobby* lobby = Open(99);  // no such space
  ASSERT_TRUE(TickUntil([&] { return !OpenPopups().empty(); }));
  EXPECT_EQ(ContentOf(OpenPopups().back()), MultiSessionLobbyShared::kRoomListFailed);
  // EnterLobby returns on a missing list before it reaches LeaveRunningSession, so the user is
  // still where they were.
  EXPECT_TRUE(Sessions().IsNetworkRunning());
  EXPECT_EQ(Sessions().SRunner()->CurrentSessionName(), "DOWNTOWN");
  EXPECT_TRUE(lobby->gameObject()->activeSelf());
  // The popup's confirm callback is what closes the screen; until then it stays open behind the
  // popup.
  ASSERT_TRUE(Engine::UIDriver::Click(OpenPopups().back()->ConfirmButton()->gameObject()));
  EXPECT_TRUE(TickUntil([&] { return !lobby->gameObject()->activeSelf(); }));
  EXPECT_TRUE(lobby->Items().empty());
}

TEST_F(MultiSessionLobbyUITest, TheDevelopmentServerPrefixesTheLobbyAndRoomNames) {
  using Env = Network::MiboNetworkManager::ServerEnvironmentType;
  struct Case {
    Env environment;
    const char* lobby;
    const char* room;
  };
  const Case cases[] = {{Env::Product, "MultiSessionLobby_7", "MultiSessionRoom_12"},
                        {Env::Develop, "DEVELOP_MultiSessionLobby_7", "DEVELOP_MultiSessionRoom_12"}};
  MultiSessionData data;
  data.SpaceSeqNo = kSpace;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lobby);
    // One data object gives both sets of names, so the prefix has to be worked out when a name is
    // asked for, not when the data is made.
    Network::MiboNetworkManager::Instance().SetServerEnvironment(c.environment);
    EXPECT_EQ(data.LobbyName(), c.lobby);
    EXPECT_EQ(data.GetRoomName(12), c.room);
  }
  // The environment belongs to a singleton and would carry over into later tests. The loop uses
  // EXPECT, so a mismatch still reaches this line.
  Network::MiboNetworkManager::Instance().SetServerEnvironment(Env::Product);
}

}  // namespace
}  // namespace Plimora
