/*
 * Plays whole rounds of hide-and-seek in a small cafe scene against the dev backend and checks
 * pet, player, panels, timer and mission along the way. The fixture wires the cafe, the game and
 * its panels by hand on top of the shared pet world. The tests then start games through the cafe
 * or the game itself, and engine ticks carry the routines and requests on. PlayUntilHidden brings
 * a game to the moment the pet is under its spot; from there one test finds the pet and another
 * lets the time run out.
 */
#include "plimora/companions/PetMinigame.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIDriver.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/companions/Beanhall.h"
#include "plimora/companions/PetTesting.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/games/MissionUIDataManager.h"
#include "plimora/games/Timer.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/world/MiboTownIndoor.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;

// The cafe in the town: its interior template with a spawn point and an exit, the outdoor spawn
// point, three hiding spots below "HidePointsRoot", five countdown pictures, the result panels,
// the timer and the find-the-pet mission.
class PetMinigameTest : public Testing::PetWorldTest {
 protected:
  void SetUp() override {
    PetWorldTest::SetUp();
    // Only a template: the cafe builds its own interior for a game, so the exit is checked later
    // through cafe->indoorScript() and not on this object.
    Engine::GameObject* indoorTemplate = Engine::GameObject::Create("CafeIndoor", Engine::Blueprints::holder());
    auto* indoor = indoorTemplate->AddComponent<MiboTownIndoor>();
    indoor->_spawnPoint = Point("IndoorSpawn", indoorTemplate->transform(), {0, 0, 0});
    indoor->_exitTriggerCollider = Engine::GameObject::Create("Exit", indoorTemplate->transform());

    Engine::GameObject* cafeObject = Engine::GameObject::Create("Beanhall");
    // Cafe and game object both stay inactive until their references are set, so their components
    // do not wake half wired. They are switched on together near the end of SetUp.
    cafeObject->SetActive(false);
    cafe = cafeObject->AddComponent<Beanhall>();
    cafe->transform()->SetPosition({20, 0, 0});
    cafe->_indoorBlueprint = indoorTemplate;
    cafe->_indoorTransform = Point("IndoorSlot", nullptr, {0, -100, 0});
    // Lies apart from the cafe's own position at x 20, so a player standing at x 18, z 4 after a
    // game must have been put there.
    cafe->_outdoorSpawnPoint = Point("OutdoorSpawn", nullptr, {18, 0, 4});

    // The root shares the interior's height of -100. Each spot sits one level deeper, in a group
    // of its own, at x 0, 3 and 6; the game must make three hiding points of this, not six.
    Engine::Transform* hidePoints = Point(Beanhall::kHidePointsRoot, nullptr, {0, -100, 0});
    for (int i = 0; i < 3; ++i) {
      Engine::Transform* group = Point("Spots" + std::to_string(i), hidePoints, {});
      Point("Spot" + std::to_string(i), group, {static_cast<float>(3 * i), 0, 5});
    }

    Engine::GameObject* gameObject = Engine::GameObject::Create("PetMinigame");
    gameObject->SetActive(false);
    game = gameObject->AddComponent<PetMinigame>();
    game->_store = cafe;
    cafe->_minigame = game;
    game->_countdownUIRoot = Point("Countdown", gameObject->transform(), {});
    for (int i = 0; i < 5; ++i) Notice("Count" + std::to_string(i), game->_countdownUIRoot.get());
    game->_goImage = Notice("Go", gameObject->transform());
    game->_failPanel = Engine::GameObject::Create("Fail", gameObject->transform());
    game->_succeedBasicPanel = Engine::GameObject::Create("Succeed", gameObject->transform());
    game->_failPanel->SetActive(false);
    game->_succeedBasicPanel->SetActive(false);
    // Notice returns the panel switched off. Left that way, the timer would first wake when the
    // game shows it, and would hide itself at that very moment.
    UI::NotificationPanel* timerPanel = Notice("Timer", gameObject->transform());
    timerPanel->gameObject()->SetActive(true);  // a timer hides itself when it wakes
    game->_timer = timerPanel->gameObject()->AddComponent<Timer>();
    game->_timer->_startTime = 50;
    game->missionInteraction = gameObject->AddComponent<MissionInteraction>();
    game->missionInteraction->missionIdx = static_cast<std::int32_t>(MissionSeqCode::FIND_PET);
    cafeObject->SetActive(true);
    gameObject->SetActive(true);
    // The reward mission is looked up by its index, so the list is loaded before a game can end;
    // the frame after it lets the new components start.
    Await(MissionUIDataManager::Instance()->LoadMissionList());
    engine.Frames(1);
  }

  static Engine::Transform* Point(const std::string& name, Engine::Transform* parent, Engine::Vector3 local) {
    Engine::GameObject* point = Engine::GameObject::Create(name, parent);
    point->transform()->SetLocalPosition(local);
    return point->transform();
  }
  static UI::NotificationPanel* Notice(const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* panel = Engine::GameObject::Create(name, parent);
    panel->AddComponent<Engine::CanvasGroup>();
    // Switched off before the NotificationPanel is added, so the panel starts out unseen.
    panel->SetActive(false);
    return panel->AddComponent<UI::NotificationPanel>();
  }
  bool PetHidden() const {
    // The null check matters: before the first game HidingPoint() is null, and a pet without a
    // parent would otherwise count as hidden.
    return pet->transform()->parent() && pet->transform()->parent() == game->HidingPoint();
  }
  // Runs one game to its end; the game time from the start to the pet hiding.
  double PlayUntilHidden() {
    const double started = Engine::Time::time();
    game->OnEnterMinigame();
    // EXPECT and not ASSERT, since a fatal assertion needs a function that returns void. After a
    // miss the elapsed time is still returned.
    EXPECT_TRUE(TickUntil([&] { return PetHidden(); }, 60s));
    return Engine::Time::time() - started;
  }

  Beanhall* cafe = nullptr;
  PetMinigame* game = nullptr;
};

TEST_F(PetMinigameTest, AFoundPetEndsTheGameOnceAndEarnsTheMission) {
  const double hiding = PlayUntilHidden();
  // 5 pictures at 1.2 s make 6 s, and the fade adds 1 s: the pet must be hidden after 7 s, give or
  // take 0.1 s.
  EXPECT_NEAR(hiding, 5 * PetMinigame::kCountdownStep + PetMinigame::WAIT_FOR_TRANSITION, 0.1)
      << "five countdown pictures, then the fade";
  ASSERT_TRUE(TickUntil([&] { return backend.LastRequest("Usage/CreateUserSpaceUsage").has_value(); }));
  EXPECT_EQ(backend.Requests("Usage/CreateUserSpaceUsage").front().Field("spaceCode"), "2110");
  EXPECT_NE(cafe->MinigameIndoorObject(), nullptr) << "the interior is built for the game";
  EXPECT_FALSE(cafe->indoorScript()->_exitTriggerCollider->activeSelf()) << "no way out during the game";
  // The pet being in place does not yet mean that the search has begun, so the running timer is
  // awaited separately.
  ASSERT_TRUE(TickUntil([&] { return game->_timer->IsTimerRunning(); }, 10s));

  // Fired twice in a row, as when the player touches the pet again: the second event must not
  // start another ending or earn anything more.
  player->playerController->OnFindPetEvent.Invoke();
  player->playerController->OnFindPetEvent.Invoke();
  EXPECT_FALSE(game->_timer->IsTimerRunning()) << "stopped at once";
  EXPECT_TRUE(game->_succeedBasicPanel->activeSelf());
  EXPECT_TRUE(game->IsSuccess());
  ASSERT_TRUE(TickUntil([&] { return !game->IsPlaying(); }, 30s));
  EXPECT_FALSE(game->_succeedBasicPanel->activeSelf());
  EXPECT_FALSE(PetHidden());
  EXPECT_TRUE(pet->ShouldFollowPlayer());
  EXPECT_FALSE(pet->IsInteracting());
  EXPECT_NEAR(player->transform()->position().x, 18, 1e-3) << "back outside";
  EXPECT_NEAR(player->transform()->position().z, 4, 1e-3);
  // The request may go out after the game has ended, so it is awaited and not read at once.
  ASSERT_TRUE(TickUntil([&] { return backend.LastRequest("Mission/SetUserMissionV3").has_value(); }))
      << "the reward was asked for";
  EXPECT_TRUE(TickUntil([&] { return game->missionInteraction->IsDone(); }));
  EXPECT_EQ(cafe->MinigameIndoorObject(), nullptr);
  // Still 1 after two events, which shows that the second one added nothing.
  EXPECT_EQ(hud->Curiosity(), 1) << "the found pet's care reward";
}

// Goes through both talks, the pet's and then the guide's, and checks that the game begins only
// when the guide is done.
TEST_F(PetMinigameTest, NearTheCafeThePetsTalkOffersTheGameAndTheGuidesLastLineStartsIt) {
  cafe->OnOpenStartPopup();
  EXPECT_TRUE(hud->_minigameButton->gameObject()->activeSelf()) << "the overlay offers the game too";
  NPCDialogUI* ask = NPCDialogUI::Current();
  ASSERT_NE(ask, nullptr) << "the talk ships with the client";
  EXPECT_EQ(ask->NpcName(), Beanhall::kPetNpc);
  EXPECT_TRUE(cafe->IsTalking());
  cafe->OnOpenStartPopup();  // the player steps out and in again while the pet talks
  EXPECT_EQ(NPCDialogUI::Current(), ask) << "no second talk";

  // A tap on a line that goes on brings the next.
  const auto next = [&] {
    NPCDialogUI* line = NPCDialogUI::Current();
    line->OnClickPanel();
    // A line that goes on is replaced by a new dialog object, so a changed pointer is the sign of
    // progress. The old pointer is only compared here, never followed, as its dialog may be gone.
    return TickUntil([&] { return NPCDialogUI::Current() && NPCDialogUI::Current() != line; });
  };
  while (!NPCDialogUI::Current()->ConfirmButton()) ASSERT_TRUE(next());
  engine.Frames(2);  // laid out before the tap
  ASSERT_TRUE(Engine::UIDriver::Click(NPCDialogUI::Current()->ConfirmButton()->gameObject()));
  // Current() can be null while one talk gives way to the next, hence the check before the name is
  // read.
  ASSERT_TRUE(TickUntil([&] { return NPCDialogUI::Current() && NPCDialogUI::Current()->NpcName() == Beanhall::kGuideNpc; }));
  EXPECT_FALSE(game->IsPlaying()) << "not before the guide has spoken";
  // One tap leads from the guide's first line to the last, which is then left untapped.
  ASSERT_TRUE(next());
  ASSERT_TRUE(TickUntil([&] { return game->IsPlaying(); }, 30s)) << "the guide's last line closes by itself";
  EXPECT_FALSE(hud->_minigameButton->gameObject()->activeSelf());
  EXPECT_TRUE(TickUntil([&] { return PetHidden(); }, 60s));
}

TEST_F(PetMinigameTest, ATimedOutGameFailsWithoutReward) {
  // Set before the game begins, so the search lasts 2 seconds in place of the fixture's 50.
  game->_timer->_startTime = 2;
  PlayUntilHidden();
  ASSERT_TRUE(TickUntil([&] { return game->_failPanel->activeSelf(); }, 30s));
  EXPECT_FALSE(game->IsSuccess());
  ASSERT_TRUE(TickUntil([&] { return !game->IsPlaying(); }, 30s));
  EXPECT_FALSE(game->missionInteraction->IsDone());
  EXPECT_TRUE(backend.Requests("Mission/SetUserMissionV3").empty()) << "no reward asked for";
  EXPECT_FALSE(game->_failPanel->activeSelf());
  EXPECT_FALSE(PetHidden());
  // Found after the end: a second result does not come.
  player->playerController->OnFindPetEvent.Invoke();
  EXPECT_FALSE(game->_succeedBasicPanel->activeSelf());
}

TEST_F(PetMinigameTest, TheHidingSpotIsDrawnWithoutTouchingTheEnginesGenerator) {
  // Collects the hiding points without playing a game.
  cafe->InitPetMinigame();
  ASSERT_EQ(game->HidingPoints().size(), 3u);
  // Seeding twice with 7 makes the first value after each seeding the same. If one of the 60 draws
  // in between used the engine's generator, the value read afterwards would differ from the
  // expected one.
  Engine::Random::InitState(7);
  const float expected = Engine::Random::value();
  Engine::Random::InitState(7);
  std::set<Engine::Transform*> drawn;
  // The game's generator has a random seed here. With three equally likely spots, the chance that
  // 60 draws miss one of them is below one in ten billion.
  for (int i = 0; i < 60; ++i) drawn.insert(game->GetRandomPointToHide());
  EXPECT_EQ(Engine::Random::value(), expected) << "the app's other draws go on as before";
  EXPECT_EQ(drawn.size(), 3u) << "every spot can be drawn";
  EXPECT_TRUE(game->HidingPoint()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora
