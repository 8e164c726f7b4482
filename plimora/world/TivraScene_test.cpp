/*
 * Loads the drama house through its registered builder and its layout, then checks it from the
 * player's side: where the walker stands, which space code was reported last, and what the go-out
 * panel would step back to. SetUp registers and loads, then keeps the house and the panel for the
 * tests. The door test runs a loop of lobby, set and lobby again for three doors in one loaded
 * scene, so each pass has to leave the back list empty for the next.
 */
#include "plimora/world/TivraScene.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/social/BoardTextUpdateManager.h"
#include "plimora/world/BoardInteraction.h"
#include "plimora/world/IndoorChangeFloorInstant.h"
#include "plimora/world/OLU_GotoTownOrOutUI.h"
#include "plimora/world/SpawnSetting.h"
#include "plimora/world/StudioTesting.h"
#include "plimora/world/TalkBoardPlaceBlueprints.h"
#include "plimora/world/Tivra.h"

namespace Plimora {
namespace {

// The drama house as the shipped client builds it: the registered builder and the shipped layout.
class TivraSceneTest : public Testing::StudioTest {
 protected:
  void SetUp() override {
    StudioTest::SetUp();
    // Registering comes before the load, which asks for the scene by name. The house and the panel
    // are looked up after two frames, once the scene's objects exist. A failed ASSERT in SetUp
    // also keeps the test body from running, so the tests use both pointers without a check.
    TivraScene::Register();
    Engine::SceneManager::LoadScene(TivraScene::kSceneName);
    engine.Frames(2);
    house = Engine::FindObjectOfType<Tivra>();
    ASSERT_NE(house, nullptr);
    pair = overlay->GetUIPanel<OLU_GotoTownOrOutUI>();
    ASSERT_NE(pair, nullptr);
  }
  PlayerController* Walker() const { return client->Player()->playerController.get(); }
  // A name that is not found fails the test but does not stop it: the caller goes on with the
  // origin.
  Engine::Vector3 At(const char* name) const {
    Engine::GameObject* object = Engine::GameObject::Find(name);
    EXPECT_NE(object, nullptr) << name;
    return object ? object->transform()->position() : Engine::Vector3::zero();
  }
  // Height is left out, so standing a little above the anchor still counts. With the anchor at
  // (12, 0, -4), a player at (12.005, 1, -4) stands at it, and one at x 12.02 does not.
  bool StandsAt(Engine::Vector3 point) const {
    const Engine::Vector3 at = Walker()->transform()->position();
    return std::abs(at.x - point.x) < 0.01f && std::abs(at.z - point.z) < 0.01f;
  }

  // As a member it is constructed before SetUp runs, so it also holds what the scene load logs.
  Engine::LogCapture log;
  Tivra* house = nullptr;
  OLU_GotoTownOrOutUI* pair = nullptr;
};

TEST_F(TivraSceneTest, TheHouseStandsWithItsLobbyAnchorAndGivesItselfToTheGoOutPair) {
  EXPECT_FALSE(log.Contains(Engine::LogType::Error, "MiboTownScene")) << "the layout ships and parses";
  EXPECT_FALSE(log.Contains(Engine::LogType::Error, "PlaceLayout")) << "every blueprint of the layout exists";
  EXPECT_FALSE(log.Contains(Engine::LogType::Error, "TivraScene")) << "every door names a set";
  Engine::GameObject* spawn = Engine::GameObject::Find(TivraScene::kSpawnSettingName);
  ASSERT_NE(spawn, nullptr);
  EXPECT_NE(spawn->GetComponent<SpawnSetting>(), nullptr) << "where a session's arrivals land";
  // Compares the transform itself, not its position: another anchor at the same place would fail.
  EXPECT_EQ(house->spawnPoint.get(), spawn->transform()) << "the house lobby is the anchor going out steps back to";
  EXPECT_EQ(pair->GetIndoorBase(), house);
  EXPECT_EQ(SpaceReports().back(), Tivra::StudioMiboLobby);
}

TEST_F(TivraSceneTest, EachDoorTakesThePlayerOntoItsSetWithTheSetsCodeAndGoingOutReturnsToTheLobby) {
  struct Case {
    const char* door;
    const char* set;
    const char* code;
  };
  for (const Case& c : {Case{"ToOsgard", "Osgard", Tivra::Osgard}, Case{"ToTivraHouse", "TivraHouse", Tivra::TivraHouse},
                        Case{"ToTavrin", "Tavrin", Tivra::Tavrin}}) {
    SCOPED_TRACE(c.door);
    // Being put at the door's position is what starts the move; the test never calls the house
    // itself.
    Walker()->MovePosition(At(c.door), Engine::Quaternion::identity(), false);
    Engine::Transform* anchor = Engine::GameObject::Find(c.set)->transform()->Find(TivraScene::kSetSpawnName);
    ASSERT_NE(anchor, nullptr);
    ASSERT_TRUE(FramesUntilReply([&] { return StandsAt(anchor->position()); })) << "on the set";
    EXPECT_EQ(SpaceReports().back(), c.code);
    // The one entry is the way back to the lobby. Two here would mean that the pass before left
    // its own behind.
    ASSERT_EQ(pair->BackPositions().size(), 1u);
    ASSERT_TRUE(Engine::UIDriver::Click(pair->GoOutButton()->gameObject()));
    EXPECT_EQ(Confirm(), "세라데세라관 로비(으)로 이동하시겠습니까?");
    ASSERT_TRUE(FramesUntilReply([&] { return StandsAt(house->spawnPoint->position()); })) << "back in the lobby";
    // The move ends with its fade, after the step: the next door, or the test's end, waits for it.
    ASSERT_TRUE(FramesUntilReply([] { return !Engine::GameObject::Find(std::string(IndoorChangeFloorInstant::kObjectName)); }));
    EXPECT_EQ(SpaceReports().back(), Tivra::StudioMiboLobby);
    EXPECT_TRUE(pair->BackPositions().empty());
  }
}

TEST_F(TivraSceneTest, TheLobbysTalkBoardShowsTheDramasRepliesRankedByLikesAndOpensTheDramasTalk) {
  auto* board = Engine::FindObjectOfType<BoardTextUpdateManager>();
  ASSERT_NE(board, nullptr) << "the layout places the drama's talk board";
  EXPECT_EQ(board->boardType, Network::BoardType::Tivra);
  // Stops the test before a shorter list is indexed below.
  ASSERT_EQ(board->boardTextList.size(), static_cast<std::size_t>(TalkBoardPlaceBlueprints::kSlots));
  // The replies arrive some frames after the load, so the first row is polled before the texts are
  // compared.
  ASSERT_TRUE(FramesUntilReply([&] { return !board->boardTextList[0]->text().empty(); }));
  EXPECT_EQ(board->ThreadSeqNo(), 80);
  EXPECT_EQ(board->boardTextList[0]->text(), "연락을 먼저 해도 될까요?") << "the dev profile's 9 likes first";
  EXPECT_EQ(board->boardTextList[1]->text(), "썸인지 아닌지 헷갈려요");
  // Two replies fill two rows, and the third row stays empty.
  EXPECT_EQ(board->boardTextList[2]->text(), "");

  auto* opens = board->gameObject()->GetComponent<BoardInteraction>();
  ASSERT_NE(opens, nullptr);
  EXPECT_EQ(opens->boardState, BoardState::DramaTalk);
}

}  // namespace
}  // namespace Plimora
