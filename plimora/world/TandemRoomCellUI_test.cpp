/*
 * Checks the studio's room cell built from the shipped template, first alone with hand-made
 * models, then inside the lobby that the studio's entrance opens. The fixture adds the studio
 * blueprints and the default bundle to the lobby test's setup; Cell() and Room() supply the two
 * halves of a case, joined by AssignModel. The tests read the counters and buttons themselves, and
 * pass time with engine frames where Update has to run and with ticks where session data has to
 * arrive.
 */
#include "plimora/world/TandemRoomCellUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITestScene.h"
#include "plimora/core/Client.h"
#include "plimora/session/LobbyTesting.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/world/IntoTandem.h"
#include "plimora/world/StudioBlueprints.h"

namespace Plimora {
namespace {

class TandemRoomCellUITest : public Testing::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    StudioBlueprints::Register();
    bundle = UI::Testing::LoadDefaultBundle();
    ASSERT_NE(bundle, nullptr);
  }
  void TearDown() override {
    // A failed assertion in SetUp still leads here, so the bundle may be null. It goes before the
    // base tears its own part down.
    if (bundle) bundle->Unload(true);
    LobbyTest::TearDown();
  }
  // A cell from the shipped template on a canvas of its own.
  TandemRoomCellUI* Cell() {
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "CellCanvas", 0);
    Engine::GameObject* made =
        Engine::Instantiate(Engine::Blueprints::Get(TandemRoomCellUI::TandemRoomCell), canvas->transform());
    made->SetActive(true);
    return made->GetComponent<TandemRoomCellUI>();
  }
  // With live false the model has no session, so both counts read 0 whatever properties were
  // passed.
  static std::shared_ptr<TandemRoomModel> Room(std::int32_t max, Engine::SessionInfo::PropertyMap properties,
                                               bool live = true) {
    auto model = std::make_shared<TandemRoomModel>();
    model->name = "MultiSessionRoom_11";
    model->maxPlayerCount = max;
    if (live)
      model->sessionInfo = Engine::SessionInfo("Tandem_A", "MultiSessionLobby_7", 1, max, true, true, properties);
    return model;
  }

  std::shared_ptr<Engine::AssetBundle> bundle;
};

TEST_F(TandemRoomCellUITest, EachTeamShowsItsPlayersOverHalfTheRoomAndTakesPlayersWhileItHasRoom) {
  struct Case {
    const char* name;
    std::shared_ptr<TandemRoomModel> room;
    const char* red;
    const char* blue;
    bool redOpen, blueOpen;
  };
  // Capacity is max / 2 in whole numbers: 5 gives 2, so red at 2 is closed and blue at 1 is open.
  // A missing property and a missing session both count as 0 players.
  const Case cases[] = {
      {"a room of 5 holds 2 a team", Room(5, {{"TeamRed", 2}, {"TeamBlue", 1}}), "2/2", "1/2", false, true},
      {"a room of 6", Room(6, {{"TeamRed", 0}, {"TeamBlue", 3}}), "0/3", "3/3", true, false},
      {"no counts yet", Room(10, {{"roomIndex", 1}}), "0/5", "0/5", true, true},
      {"nobody in it", Room(10, {}, false), "0/5", "0/5", true, true},
  };
  TandemRoomCellUI* cell = Cell();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cell->AssignModel(c.room);  // the same cell reused for another room
    EXPECT_EQ(cell->_redTeamPlayersCount->text(), c.red);
    EXPECT_EQ(cell->_blueTeamPlayersCount->text(), c.blue);
    EXPECT_EQ(cell->_redTeamButton->IsInteractable(), c.redOpen);
    EXPECT_EQ(cell->_blueTeamButton->IsInteractable(), c.blueOpen);
  }
}

TEST_F(TandemRoomCellUITest, PickingATeamKeepsItAndOpensTheJoinOnlyWhileThePlayerStaysAtTheCell) {
  TandemRoomCellUI* cell = Cell();
  cell->AssignModel(Room(6, {{"TeamRed", 1}, {"TeamBlue", 1}}));
  // Starts from the red index, so the 1 read after the click can come only from the blue button.
  Client::Instance()->SetMultiSessionTeamIndex(0);
  ASSERT_TRUE(Engine::UIDriver::Click(cell->_blueTeamButton->gameObject()));
  EXPECT_EQ(Client::Instance()->MultiSessionTeamIndex(), 1) << "the blue team plays the \"Male\" side";
  // A frame runs the cell's Update, which would close the join button if the clicked team button
  // were not the selected object.
  engine.Frames(1);
  EXPECT_TRUE(cell->Button()->IsInteractable()) << "right after picking a team";
  ASSERT_TRUE(Engine::UIDriver::Click(cell->_redTeamButton->gameObject()));
  EXPECT_EQ(Client::Instance()->MultiSessionTeamIndex(), 0);
  engine.Frames(1);
  EXPECT_TRUE(cell->Button()->IsInteractable());
  Engine::EventSystem::current()->SetSelectedGameObject(nullptr);  // a tap on an empty part of the screen
  engine.Frames(1);
  EXPECT_FALSE(cell->Button()->IsInteractable());
}

TEST_F(TandemRoomCellUITest, WalkingIntoTheEntranceOpensTheStudioRoomListWithEachRoomsTeams) {
  ASSERT_TRUE(PeerRoom(1002, "Tandem_A", "MultiSessionLobby_7", {{"roomIndex", 1}, {"TeamRed", 5}, {"TeamBlue", 2}}));
  auto* lobby = UI::PlimoraUIManager::Instance().PeekUI<OLULobbyUI>();
  ASSERT_NE(lobby, nullptr);
  EXPECT_FALSE(lobby->tandemLobbyUI->gameObject()->activeSelf());
  auto data = std::make_shared<MultiSessionData>();  // the studio's space, as the scene sets it
  data->SpaceSeqNo = 7;
  data->SceneName = "DownTown";
  lobby->tandemLobbyUI->multiSessionData = data;

  Engine::GameObject* entrance = Engine::GameObject::Create("IntoTandem");
  entrance->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
  auto* into = entrance->AddComponent<IntoTandem>();
  Engine::GameObject* walker = Engine::GameObject::Create("NotThePlayer");
  auto* body = walker->AddComponent<Engine::BoxCollider>();
  // Calls the trigger by hand with an untagged body first; the same body opens the lobby once it
  // has the tag, so the tag alone makes the difference.
  into->OnTriggerEnter(*body);
  EXPECT_FALSE(lobby->gameObject()->activeSelf()) << "only the player's collider opens it";
  walker->SetTag("PlayerCollider");
  into->OnTriggerEnter(*body);
  ASSERT_TRUE(lobby->gameObject()->activeSelf());
  EXPECT_TRUE(lobby->tandemLobbyUI->gameObject()->activeSelf());
  EXPECT_FALSE(lobby->tivraLobbyUI->gameObject()->activeSelf());
  ASSERT_TRUE(TickUntil([&] { return lobby->tandemLobbyUI->Items().size() == 3; }));
  // The peer's room has roomIndex 1 and shows up as item 1; item 0 is a room with nobody in it,
  // hence its 0/5 below.
  TandemRoomCellUI* live = lobby->tandemLobbyUI->Items()[1];
  // The list can be complete before the session data reaches the cell, so the model and its
  // session are awaited before the counters are read.
  ASSERT_TRUE(TickUntil([&] { return live->Model() && live->Model()->sessionInfo.has_value(); }));
  EXPECT_EQ(live->_redTeamPlayersCount->text(), "5/5") << "rooms of ten: five a team";
  EXPECT_EQ(live->_blueTeamPlayersCount->text(), "2/5");
  EXPECT_FALSE(live->_redTeamButton->IsInteractable());
  EXPECT_EQ(lobby->tandemLobbyUI->Items()[0]->_redTeamPlayersCount->text(), "0/5");
}

}  // namespace
}  // namespace Plimora
