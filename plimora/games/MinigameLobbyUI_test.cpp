/*
 * Runs the race and tug of war lobbies against rooms made by peers and checks what the cells show,
 * how a cell joins its room, and where the exit leads. The tests open a lobby, wait until a cell
 * or button reaches the expected state, and then act on it; the waits are needed because the
 * session list, and the cells with it, arrives some time after the lobby opens. JoinFromLobby and
 * CloseAndReturn hold the two trips that several tests share: into a room with the return pose
 * stored, and back to the earlier session.
 */
#include "plimora/games/MinigameLobbyUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIDriver.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/games/BumpyraceLobbyUI.h"
#include "plimora/games/BumpyraceRoomCell.h"
#include "plimora/games/BumpyraceScene.h"
#include "plimora/games/MinigameTesting.h"
#include "plimora/games/TugOfWarLobbyUI.h"
#include "plimora/games/TugOfWarRoomCell.h"
#include "plimora/games/TugOfWarScene.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {
namespace {

class MinigameLobbyUITest : public Testing::MinigameTest {
 protected:
  // A cell of a lobby opened with a return pose joins its room, or makes it; the pose is kept first.
  void JoinFromLobby(bool tug, std::int32_t slot, const char* room, std::size_t players) {
    Engine::GameObject* spawnObject = Engine::GameObject::Create("ReturnSpawn");
    auto* spawn = spawnObject->AddComponent<SpawnSetting>();
    // The pose sits on an object of its own, so the stored values prove that the referenced
    // transform was read and not that of the spawn object.
    Engine::GameObject* pose = Engine::GameObject::Create("Pose");
    pose->transform()->SetPosition({12, 0, -30});
    pose->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    spawn->_playerSettingTransform = pose->transform();
    if (tug) {
      auto* lobby = OpenLobby<TugOfWarLobbyUI>("MiboTown", spawn);
      // Waits for a cell with a session, because an empty cell in the same slot would make a room
      // instead of joining the peer's.
      auto* cell = CellWhen<TugOfWarRoomCell>(*lobby, slot, [](const TugOfWarRoomCell& shown) { return shown.Session().has_value(); });
      ASSERT_NE(cell, nullptr);
      ASSERT_TRUE(Engine::UIDriver::Click(cell->_redTeamButton->gameObject()));
      // The join button follows the team pick only on the next frame.
      engine.Frames(1);
      ASSERT_TRUE(Engine::UIDriver::Click(cell->_joinButton->gameObject()));
    } else {
      auto* lobby = OpenLobby<BumpyraceLobbyUI>("MiboTown", spawn);
      auto* cell = CellWhen<BumpyraceRoomCell>(*lobby, slot, [](const BumpyraceRoomCell&) { return true; });
      ASSERT_NE(cell, nullptr);
      ASSERT_TRUE(Engine::UIDriver::Click(cell->_button->gameObject()));
    }
    // Read right after the click with no frame between, so the pose must have been stored before
    // the join gets anywhere.
    const auto stored = SceneChangeManager::Instance()->TEST_NamedSpawnPose(MinigameLobbyUI::kReturnToTown);
    ASSERT_TRUE(stored.has_value());
    EXPECT_LT((stored->position - Engine::Vector3{12, 0, -30}).magnitude(), 1e-4f);
    EXPECT_NEAR(stored->rotation.eulerAngles().y, 90, 1e-3);
    ASSERT_TRUE(InRoom(room));
    // The count includes this client: 1 in a room it made itself, 2 where a peer was already in.
    EXPECT_EQ(Sessions().SRunner()->Runner()->ActivePlayers().size(), players);
    EXPECT_EQ(Sessions().MinigameEnterSceneName(), "MiboTown");
  }
  // From the session of the room, through a lobby of the entry scene, and back by its exit.
  void CloseAndReturn(const char* entry, const char* room, const char* scene) {
    Connect(room, scene);
    ASSERT_TRUE(Connected(room));
    // The lobby is opened with the runner down, the same state in which an entrance opens it.
    Sessions().ShutDown({}, false);
    ASSERT_TRUE(TickUntil([&] { return Sessions().SRunner()->IsShutdown(); }));
    // Stands for a pick made at a cell earlier, so that the reset to -1 on exit can be seen.
    Client::Instance()->SetMultiSessionTeamIndex(1);
    auto* lobby = OpenLobby<TugOfWarLobbyUI>(entry);
    ASSERT_TRUE(TickUntil([&] { return lobby->_exitButton->gameObject()->activeSelf(); }));
    // Turns empty once the lobby is destroyed; the raw pointer could not be tested for that.
    const Engine::Ref<TugOfWarLobbyUI> held(lobby);
    lobby->_exitButton->onClick.Invoke();  // the loading cover of the last change may still lie over it
    EXPECT_EQ(Client::Instance()->MultiSessionTeamIndex(), -1) << "the team pick is forgotten";
    ASSERT_TRUE(Connected(room));
    EXPECT_FALSE(held) << "the lobby is gone";
    EXPECT_EQ(Active(), scene);
  }
};

TEST_F(MinigameLobbyUITest, RaceCellsShowEachRoomInItsSlotAndAClosedRoomCannotBeJoined) {
  ASSERT_TRUE(PeerRoom(1002, "Bumpyrace_MiboTown_1", "Bumpyrace_MiboTown", 1));
  Engine::NetworkRunner* racing = PeerRoom(1003, "Bumpyrace_MiboTown_2", "Bumpyrace_MiboTown", 2);
  ASSERT_TRUE(racing);
  // Closed but still listed: slot 2 has to show the room with its player and yet refuse a join.
  racing->SetSessionIsOpen(false);
  ASSERT_TRUE(PeerRoom(1004, "Bumpyrace_MiboTown_7", "Bumpyrace_MiboTown", 7));
  // A room of the other game with index 0. It must not fill slot 0, which is expected to stay
  // without a session.
  ASSERT_TRUE(PeerRoom(1005, "TugOfWar_MiboTown_0", "TugOfWar_MiboTown", 0));
  Engine::LogCapture log;
  auto* lobby = OpenLobby<BumpyraceLobbyUI>("MiboTown");
  EXPECT_FALSE(lobby->_exitButton->gameObject()->activeSelf()) << "not before the rooms are in";

  struct Case {
    std::int32_t slot;
    const char* count;
    bool listed, joinable;
  };
  // Slot 0 has no room, slot 1 an open one and slot 2 the closed one; the peer is the one player
  // in "1/10".
  const Case cases[] = {{0, "0/10", false, true}, {1, "1/10", true, true}, {2, "1/10", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    // Waits for both properties together, since a cell seen too early may still be one from a list
    // without the peer's room.
    auto* cell = CellWhen<BumpyraceRoomCell>(*lobby, c.slot, [&](const BumpyraceRoomCell& shown) {
      return shown.Session().has_value() == c.listed && shown._button->IsInteractable() == c.joinable;
    });
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->_playerCount->text(), c.count);
    EXPECT_EQ(cell->transform()->GetSiblingIndex(), c.slot);
    EXPECT_EQ(cell->_thumbnailOptions.size(), 3u);
  }
  EXPECT_EQ(lobby->_roomsRoot->childCount(), 3) << "the room of index 7 has no cell";
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Bumpyrace_MiboTown_7"));
  EXPECT_TRUE(lobby->_exitButton->gameObject()->activeSelf());
  EXPECT_TRUE(lobby->_exitButton->IsInteractable());
}

TEST_F(MinigameLobbyUITest, TugCellsShowEachTeamOverFiveAndAFullTeamOrClosedRoomTakesNobody) {
  // The numbers on the cell come from the TeamRed and TeamBlue properties, so "5/5" and "2/5" need
  // no seven players in the room.
  ASSERT_TRUE(PeerRoom(1002, "TugOfWar_MiboTown_1", "TugOfWar_MiboTown",
                       {{"roomIndex", 1}, {"TeamRed", 5}, {"TeamBlue", 2}}));
  Engine::NetworkRunner* playing =
      PeerRoom(1003, "TugOfWar_MiboTown_2", "TugOfWar_MiboTown", {{"roomIndex", 2}, {"TeamRed", 1}, {"TeamBlue", 1}});
  ASSERT_TRUE(playing);
  playing->SetSessionIsOpen(false);
  auto* lobby = OpenLobby<TugOfWarLobbyUI>("MiboTown");

  struct Case {
    std::int32_t slot;
    const char *red, *blue;
    bool redOpen, blueOpen;
  };
  // In slot 1 red is full and blue still takes players. In slot 2 neither team is full, but the
  // room is closed, so both buttons are off.
  const Case cases[] = {{0, "0/5", "0/5", true, true}, {1, "5/5", "2/5", false, true}, {2, "1/5", "1/5", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    auto* cell = CellWhen<TugOfWarRoomCell>(*lobby, c.slot, [&](const TugOfWarRoomCell& shown) {
      return shown._redTeamCount->text() == c.red && shown._redTeamButton->IsInteractable() == c.redOpen &&
             shown._blueTeamButton->IsInteractable() == c.blueOpen;
    });
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->_blueTeamCount->text(), c.blue);
  }
}

TEST_F(MinigameLobbyUITest, ATeamPickOpensTheJoinOnlyWhileThePlayerStaysAtTheCell) {
  auto* lobby = OpenLobby<TugOfWarLobbyUI>("MiboTown");
  auto* cell = CellWhen<TugOfWarRoomCell>(*lobby, 0, [](const TugOfWarRoomCell&) { return true; });
  ASSERT_NE(cell, nullptr);
  engine.Frames(1);
  EXPECT_FALSE(cell->_joinButton->IsInteractable()) << "no team yet";
  ASSERT_TRUE(Engine::UIDriver::Click(cell->_blueTeamButton->gameObject()));
  // Blue is team 1 and red is team 0; -1 means no pick.
  EXPECT_EQ(Client::Instance()->MultiSessionTeamIndex(), 1);
  engine.Frames(1);
  EXPECT_TRUE(cell->_joinButton->IsInteractable());
  // Moves the selection without a click, so the lobby stays open and only the lost selection can
  // turn the join off.
  Engine::EventSystem::current()->SetSelectedGameObject(lobby->_exitButton->gameObject());  // a touch elsewhere
  engine.Frames(1);
  EXPECT_FALSE(cell->_joinButton->IsInteractable());
}

TEST_F(MinigameLobbyUITest, AnEmptySlotKeepsTheReturnPoseAndMakesItsRoom) {
  // With no room listed, the cell of slot 0 makes one, named by the lobby, an underscore and the
  // slot.
  JoinFromLobby(false, 0, "Bumpyrace_MiboTown_0", 1);
}

TEST_F(MinigameLobbyUITest, AListedRoomKeepsTheReturnPoseAndIsJoinedWithATeam) {
  ASSERT_TRUE(PeerRoom(1002, "TugOfWar_MiboTown_1", "TugOfWar_MiboTown", 1));
  JoinFromLobby(true, 1, "TugOfWar_MiboTown_1", 2);
  // The red pick survives the join, unlike the exit of the lobby, which resets it.
  EXPECT_EQ(Client::Instance()->MultiSessionTeamIndex(), 0);
}

TEST_F(MinigameLobbyUITest, ALobbyOpenedAfterAGameRoomWasShutDownShowsItsRooms) {
  BumpyraceScene::Register();
  JoinFromLobby(false, 0, "Bumpyrace_MiboTown_0", 1);
  ASSERT_TRUE(TickUntil([&] { return Active() == "BumpyraceIngame"; }));
  Sessions().ShutDown({}, false);
  ASSERT_TRUE(TickUntil([&] { return Sessions().SRunner()->IsShutdown(); }));
  // Slot 1, so that the peer's room cannot be confused with the one this client made in slot 0.
  ASSERT_TRUE(PeerRoom(1002, "Bumpyrace_MiboTown_1", "Bumpyrace_MiboTown", 1));
  auto* lobby = OpenLobby<BumpyraceLobbyUI>("MiboTown");
  EXPECT_NE(CellWhen<BumpyraceRoomCell>(*lobby, 1, [](const BumpyraceRoomCell& c) { return c.Session().has_value(); }),
            nullptr);
}

// A game scene entered from its lobby is drawn: many colours over the screen, none of them most of it.
TEST_F(MinigameLobbyUITest, EachGameSceneEnteredFromItsLobbyIsDrawn) {
  BumpyraceScene::Register();
  TugOfWarScene::Register();
  const struct {
    bool tug;
    const char* room;
    const char* scene;
  } cases[] = {{false, "Bumpyrace_MiboTown_0", "BumpyraceIngame"}, {true, "TugOfWar_MiboTown_0", "TugOfWarIngame"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    // An ASSERT inside the helper returns from the helper alone; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(JoinFromLobby(c.tug, 0, c.room, 1));
    ASSERT_TRUE(TickUntil([&] { return Active() == c.scene; }));
    engine.Frames(30);
    std::shared_ptr<Engine::Texture2D> shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(shot, nullptr);
    std::map<std::uint32_t, int> colours;
    int samples = 0;
    // Reads one pixel in sixteen, every fourth in each direction; samples counts them for the
    // share checked below.
    for (int y = 0; y < shot->height(); y += 4)
      for (int x = 0; x < shot->width(); x += 4, ++samples) {
        const Engine::Color p = shot->GetPixel(x, y);
        // Cuts each channel to eighths so that near shades count as one colour: 0.55 * 8 gives 4.
        // A channel from 0 to 1 yields 0 to 8, which fits the four bits it has in the key.
        ++colours[static_cast<std::uint32_t>(p.r * 8) << 8 | static_cast<std::uint32_t>(p.g * 8) << 4 |
                  static_cast<std::uint32_t>(p.b * 8)];
      }
    int largest = 0;
    for (const auto& [colour, count] : colours) largest = std::max(largest, count);
    EXPECT_GE(colours.size(), 6u) << "ground, track or rope, players and screens";
    // With 10000 samples the commonest colour may hold at most 6999.
    EXPECT_LT(largest, samples * 7 / 10) << "no colour covers most of the screen";
    // The next case opens its lobby with the runner down, so this room has to be closed completely
    // first.
    Sessions().ShutDown({}, false);
    ASSERT_TRUE(TickUntil([&] { return Sessions().SRunner()->IsShutdown(); }));
  }
}

TEST_F(MinigameLobbyUITest, ALobbyThatCannotBeJoinedShowsNoRoomButTheExit) {
  auto* lobby = OpenLobby<TugOfWarLobbyUI>("MiboTown");
  ASSERT_TRUE(TickUntil([&] { return lobby->RoomCellObject(0) != nullptr; }));
  // Comes after the cells were shown, so it also proves that a failed join clears the ones already
  // there.
  lobby->OnSessionListUpdated(nullptr);
  EXPECT_EQ(lobby->_roomsRoot->childCount(), 0);
  for (std::int32_t slot = 0; slot < MinigameLobbyUI::MAX_ROOM_COUNT; ++slot)
    EXPECT_EQ(lobby->RoomCellObject(slot), nullptr);
  EXPECT_TRUE(lobby->_exitButton->gameObject()->activeSelf());
}

// The town exit goes to the previous session rather than to a fixed name, so it returns to
// TOWN_1001 only because the helper connected there first.
TEST_F(MinigameLobbyUITest, ClosingALobbyOfTheTownGoesBackToTheTownSession) { CloseAndReturn("MiboTown", "TOWN_1001", "MiboTown"); }

// The park exit names its session and scene itself, and starts it only after the runner has left
// the custom lobby.
TEST_F(MinigameLobbyUITest, ClosingALobbyOfTheParkGoesBackToThePark) {
  CloseAndReturn("NQ_R&D_Outside", "PARK_OUTSIDE", "NQ_R&D_Outside");
}

}  // namespace
}  // namespace Plimora
