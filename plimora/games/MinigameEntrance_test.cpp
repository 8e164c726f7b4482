/*
 * Drives the entrances through their trigger volume with a stand-alone player collider, ticking
 * the engine until the expected state shows. The fixture holds one volume at a time: PlaceEntrance
 * points it at the newest entrance, and WalkIn and WalkOut act on that one. The tests cover the
 * order of session end and lobby, leaving early, the education town, and a round trip from the
 * playground through a race lobby back to the park.
 */
#include "plimora/games/MinigameEntrance.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UIDriver.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/games/LetsRun.h"
#include "plimora/games/MinigameTesting.h"
#include "plimora/games/PlaygroundEntrance.h"
#include "plimora/games/PlaygroundLobby.h"
#include "plimora/games/PlaygroundLobbyUI.h"
#include "plimora/games/TugofWar.h"
#include "plimora/session/VoiceManager.h"

namespace Plimora {
namespace {

class MinigameEntranceTest : public Testing::MinigameTest {
 protected:
  // An entrance as the town places it: the kind on its object, the volume on a child.
  template <class TKind>
  TKind* PlaceEntrance() {
    Engine::GameObject* object = Engine::GameObject::Create("Entrance");
    object->transform()->SetPosition({-100, 0, -100});  // clear of the session's own avatar
    auto* kind = object->AddComponent<TKind>();
    Engine::GameObject* volume = Engine::GameObject::Create("Volume", object->transform());
    volume->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    area = volume->AddComponent<PlaygroundEntrance>();
    area->_isDetectingWithTags = true;
    area->_tagsToDetect = {TriggerArea::kPlayerColliderTag};
    area->_gameType = kind;
    // Start has run when this returns, so an entrance in an education town is already inactive by
    // then.
    engine.Frames(1);  // it starts
    return kind;
  }
  Engine::Collider& PlayerBody() {
    // Made on first use and shared by later walks of the same test.
    if (!player) {
      player = Engine::GameObject::Create("PlayerCollider");
      player->SetTag(TriggerArea::kPlayerColliderTag);
      player->AddComponent<Engine::BoxCollider>();
      player->transform()->SetPosition({100, 0, 100});  // away from the volume: it walks in when told to
    }
    return *player->GetComponent<Engine::Collider>();
  }
  // Calls the volume's handler directly, so neither a physics step nor a real overlap is needed.
  void WalkIn() { area->OnTriggerEnter(PlayerBody()); }
  void WalkOut() { area->OnTriggerExit(PlayerBody()); }
  template <class TLobby>
  static TLobby* OpenLobbyOf() {
    auto lobbies = Engine::FindObjectsOfType<TLobby>(false);
    // Objects under the blueprint holder are templates, not open lobbies, so they are passed over.
    for (TLobby* lobby : lobbies)
      if (!lobby->transform()->IsChildOf(Engine::Blueprints::holder())) return lobby;
    return nullptr;
  }

  // Set by PlaceEntrance, which therefore has to run before any walk.
  PlaygroundEntrance* area = nullptr;
  Engine::Ref<Engine::GameObject> player;
};

TEST_F(MinigameEntranceTest, WalkingInEndsTheSessionFirstAndThenOpensTheLobbyForTheTown) {
  struct Case {
    const char* name;
    bool running;
  };
  for (const Case c : {Case{"no session", false}, Case{"a running session", true}}) {
    SCOPED_TRACE(c.name);
    if (c.running) {
      Connect("TOWN_1001");
      ASSERT_TRUE(Connected("TOWN_1001"));
    }
    auto* entrance = PlaceEntrance<LetsRun>();
    WalkIn();
    BumpyraceLobbyUI* lobby = nullptr;
    bool runnerDownAtOpening = false;
    ASSERT_TRUE(TickUntil([&] {
      lobby = OpenLobbyOf<BumpyraceLobbyUI>();
      // Read in the same check that looks for the lobby, so the last value belongs to the moment
      // the lobby was first seen.
      runnerDownAtOpening = !Sessions().SRunner() || Sessions().SRunner()->IsShutdown();
      return lobby != nullptr;
    }));
    EXPECT_TRUE(runnerDownAtOpening) << "the lobby comes once the session is down";
    EXPECT_EQ(lobby->EnterSceneName(), "MiboTown");
    EXPECT_EQ(entrance->_uiObject.get(), lobby->gameObject());
    // Waiting for the join before walking out means the lobby is taken away after it has
    // connected, not in the middle of it.
    ASSERT_TRUE(TickUntil([&] { return Sessions().LastConnectedLobbyName() == "Bumpyrace_MiboTown"; }));
    WalkOut();
    engine.Frames(1);
    EXPECT_EQ(OpenLobbyOf<BumpyraceLobbyUI>(), nullptr) << "leaving the zone takes it away";
    // Removes this pass's entrance, so the second case runs with only its own.
    Engine::DestroyImmediate(entrance->gameObject());
  }
}

TEST_F(MinigameEntranceTest, APlayerWhoLeavesBeforeTheSessionIsDownGetsNoLobby) {
  Connect("TOWN_1001");
  ASSERT_TRUE(Connected("TOWN_1001"));
  auto* entrance = PlaceEntrance<TugofWar>();
  WalkIn();
  // No frame passes between the two walks, so the exit meets a coroutine that is still waiting for
  // the runner.
  WalkOut();
  // Stopping the coroutine does not take back the shutdown it has asked for, so the runner still
  // goes down.
  ASSERT_TRUE(TickUntil([&] { return Sessions().SRunner()->IsShutdown(); }));
  engine.Frames(3);
  EXPECT_EQ(OpenLobbyOf<TugOfWarLobbyUI>(), nullptr);
  EXPECT_FALSE(entrance->IsOpening());
  WalkIn();  // and back in: one lobby
  ASSERT_TRUE(TickUntil([] { return OpenLobbyOf<TugOfWarLobbyUI>() != nullptr; }));
  engine.Frames(2);
  EXPECT_EQ(Engine::FindObjectsOfType<TugOfWarLobbyUI>(false).size(), 1u);
}

TEST_F(MinigameEntranceTest, InAnEducationTownTheGameEntrancesAreOffAndThePlaygroundStillOpens) {
  // Has to exist before the entrances are placed, because their Start looks for it just once.
  Engine::GameObject::Create("RoadEducationTown")->AddComponent<RoadEducationTown>();
  auto* race = PlaceEntrance<LetsRun>();
  EXPECT_FALSE(race->gameObject()->activeSelf());
  auto* tug = PlaceEntrance<TugofWar>();
  EXPECT_FALSE(tug->gameObject()->activeSelf());
  auto* playground = PlaceEntrance<PlaygroundLobby>();
  ASSERT_TRUE(playground->gameObject()->activeSelf());
  WalkIn();
  ASSERT_TRUE(playground->_uiObject);
  EXPECT_NE(playground->_uiObject->GetComponent<PlaygroundLobbyUI>(), nullptr);
  // A Ref turns empty when its object is destroyed, which lets this one tell a replaced screen
  // from a reused one.
  const Engine::Ref<Engine::GameObject> first = playground->_uiObject;
  WalkIn();  // again while it is shown: a fresh one
  engine.Frames(1);
  EXPECT_FALSE(first);
  EXPECT_TRUE(playground->_uiObject);
  WalkOut();
  engine.Frames(1);
  EXPECT_FALSE(playground->_uiObject);
}

TEST_F(MinigameEntranceTest, ThePlaygroundButtonsComeBackOnlyOnceTheParkAndVoiceAreUp) {
  Connect("PARK_OUTSIDE", "NQ_R&D_Outside");
  ASSERT_TRUE(Connected("PARK_OUTSIDE"));
  auto* playground = PlaceEntrance<PlaygroundLobby>();
  WalkIn();
  auto* screen = playground->_uiObject->GetComponent<PlaygroundLobbyUI>();
  ASSERT_TRUE(Engine::UIDriver::Click(screen->_root->transform()->Find("BumpyraceButton")->gameObject()));
  EXPECT_FALSE(screen->_root->activeSelf());
  BumpyraceLobbyUI* lobby = nullptr;
  ASSERT_TRUE(TickUntil([&] { return (lobby = OpenLobbyOf<BumpyraceLobbyUI>()) != nullptr; }));
  EXPECT_TRUE(lobby->transform()->IsChildOf(screen->_lobbyRoot.get()));
  EXPECT_EQ(lobby->EnterSceneName(), "NQ_R&D_Outside");
  // The entry scene is part of the lobby name, so the park's race lobby is a different one from
  // the town's.
  ASSERT_TRUE(TickUntil([&] { return Sessions().LastConnectedLobbyName() == "Bumpyrace_NQ_R&D_Outside"; }));
  ASSERT_TRUE(TickUntil([&] { return lobby->_exitButton->gameObject()->activeSelf(); }));
  ASSERT_TRUE(Engine::UIDriver::Click(lobby->_exitButton->gameObject()));
  EXPECT_TRUE(screen->_loadingObject->activeSelf());
  EXPECT_FALSE(screen->_root->activeSelf()) << "the last park connection is not the park being back";
  ASSERT_TRUE(Connected("PARK_OUTSIDE"));
  // Voice chat has to be back as well; the wait is bounded, and the buttons show after it anyway.
  EXPECT_EQ(screen->_root->activeSelf(), VoiceManager::Instance()->IsJoined());
  // Its bound is 30 s of game time: ten frames a second keep a loaded machine well within the budget.
  engine.clock().SetFrameStep(1.0 / 10);
  // At a tenth of a second per frame the 30 s bound passes in 300 frames, where 60 frames a second
  // would need 1800.
  ASSERT_TRUE(TickUntil([&] { return screen->_root->activeSelf(); }, std::chrono::seconds(60)));
  engine.clock().SetFrameStep(1.0 / 60);
  EXPECT_FALSE(screen->_loadingObject->activeSelf());
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "NQ_R&D_Outside");
}

}  // namespace
}  // namespace Plimora
