/*
 * Runs the campus moves end to end: in by the town door, between the areas, and back to the town,
 * checking session, scene, hub, canvas and music on the way. Every test places the town door
 * through the shared fixture; the first suite follows the moves themselves, the second the rules
 * of the door. A move finishes over later frames, so the tests wait with InArea or TickUntil
 * before they read its outcome, and check directly after the call only what has to change at once.
 */
#include "plimora/campus/ZurIduz.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "plimora/campus/ZurIduzFloors.h"
#include "plimora/campus/ZurIduzOutside.h"
#include "plimora/campus/ZurIduzSecretLobby.h"
#include "plimora/campus/ZurIduzTesting.h"
#include "plimora/core/Client.h"
#include "plimora/core/SoundManager.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/games/MinigameReturn.h"

namespace Plimora {
namespace {

using Mode = SessionManager::SessionMode;

// The move method is a template argument, not a call argument, so each instantiation is a plain
// function taking a ZurIduz&. That gives moves of different area classes one type, and the step
// table can hold them all as ordinary function pointers.
template <class Area, void (Area::*Move)()>
void Call(ZurIduz& park) {
  auto* area = dynamic_cast<Area*>(&park);
  // A fatal assertion leaves only the function it stands in: the move is skipped, but the calling
  // test runs on and fails again at its own checks.
  ASSERT_NE(area, nullptr) << "the scene's area object is of another class";
  (area->*Move)();
}

class ZurIduzMoveTest : public Testing::ZurIduzTest {};

// From the town door through every stair of the campus: each move method asks for its table's
// session in Single mode, lands in its scene without the transit hop, and the one canvas follows.
TEST_F(ZurIduzMoveTest, EveryMoveMethodEntersItsAreasSessionAndSceneWithOneCanvas) {
  // The rows form one walk, each starting in the area where the row before it ended: up from the
  // grounds to the fifth floor, down to the first, into the secret lobby and out, to the grounds
  // and in again. A row moved or removed breaks the next one, because Call then finds an area
  // object of another class.
  const struct Step {
    const char* name;
    void (*move)(ZurIduz&);
    const char* session;
    const char* scene;
    ParkArea area;
    bool botShown;
  } steps[] = {
      {"Outside::MoveTo1F", &Call<ZurIduzOutside, &ZurIduzOutside::MoveTo1F>, "PARK_1F", "NQ_R&D_1F", ParkArea::F1, true},
      {"1F::MoveTo2F", &Call<ZurIduz1F, &ZurIduz1F::MoveTo2F>, "PARK_2F", "NQ_R&D_2F", ParkArea::F2, true},
      {"2F::MoveTo3F", &Call<ZurIduz2F, &ZurIduz2F::MoveTo3F>, "PARK_3F", "NQ_R&D_3F", ParkArea::F3, true},
      {"3F::MoveTo4F", &Call<ZurIduz3F, &ZurIduz3F::MoveTo4F>, "PARK_4F", "NQ_R&D_4F", ParkArea::F4, true},
      {"4F::MoveTo5F", &Call<ZurIduz4F, &ZurIduz4F::MoveTo5F>, "PARK_5F", "NQ_R&D_5F", ParkArea::F5, true},
      {"5F::MoveTo4F", &Call<ZurIduz5F, &ZurIduz5F::MoveTo4F>, "PARK_4F", "NQ_R&D_4F", ParkArea::F4, true},
      {"4F::MoveTo3F", &Call<ZurIduz4F, &ZurIduz4F::MoveTo3F>, "PARK_3F", "NQ_R&D_3F", ParkArea::F3, true},
      {"3F::MoveTo2F", &Call<ZurIduz3F, &ZurIduz3F::MoveTo2F>, "PARK_2F", "NQ_R&D_2F", ParkArea::F2, true},
      {"2F::MoveTo1F", &Call<ZurIduz2F, &ZurIduz2F::MoveTo1F>, "PARK_1F", "NQ_R&D_1F", ParkArea::F1, true},
      {"1F::MoveToSecretRoom", &Call<ZurIduz1F, &ZurIduz1F::MoveToSecretRoom>, "SECRET_PARK", "NQ_R&D_Secret_Lobby",
       ParkArea::SecretRoom, false},
      {"SecretLobby::MoveTo1F", &Call<ZurIduzSecretLobby, &ZurIduzSecretLobby::MoveTo1F>, "PARK_1F", "NQ_R&D_1F",
       ParkArea::F1, true},
      {"1F::MoveToOutside", &Call<ZurIduz1F, &ZurIduz1F::MoveToOutside>, "PARK_OUTSIDE", "NQ_R&D_Outside",
       ParkArea::Outside, false},
      {"Outside::MaybeMoveTo1F", &Call<ZurIduzOutside, &ZurIduzOutside::MaybeMoveTo1F>, "PARK_1F", "NQ_R&D_1F",
       ParkArea::F1, true},
  };
  PlaceDoor({0, 0, 5})->MoveToZurIduz();
  ASSERT_TRUE(InArea("PARK_OUTSIDE", "NQ_R&D_Outside"));
  Engine::Ref<ZurIduzCanvas> canvas = ZurIduzCanvas::Instance();
  ASSERT_TRUE(canvas) << "the first campus move makes the canvas";
  // The hub makes its button in Start, so the canvas can exist some frames before the button does.
  ASSERT_TRUE(TickUntil([] { return ZurIduz_tp::Instance() && ZurIduz_tp::Instance()->ParkBotBtn(); }));
  EXPECT_FALSE(BotButtonShown()) << "the outdoor grounds hide the bot button";
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    scenes.clear();
    step.move(*ZurIduz::Current());
    // Read before the wait for the scene; after it, this would no longer show that the hub is told
    // by the move itself and not by the finished load.
    EXPECT_EQ(ZurIduz_tp::Instance()->CurrentArea(), step.area) << "the hub hears of the move at once";
    ASSERT_TRUE(InArea(step.session, step.scene));
    EXPECT_EQ(Sessions().Mode(), Mode::Single);
    EXPECT_FALSE(HopsThroughTransit());
    EXPECT_EQ(ZurIduz_tp::Instance()->CurrentFloor(), static_cast<int>(step.area) - 1);
    EXPECT_EQ(BotButtonShown(), step.botShown);
    EXPECT_EQ(ZurIduzCanvas::Instance(), canvas.get()) << "later moves keep the one canvas";
    // The pointer check alone would miss a second canvas that exists without being the instance;
    // the count catches it.
    EXPECT_EQ(Engine::FindObjectsOfType<ZurIduzCanvas>().size(), 1u);
  }
}

TEST_F(ZurIduzMoveTest, AnAreaOutsideTheTableMovesNothing) {
  ZurIduzProp* door = PlaceDoor({0, 0, 5});
  // One value on each side of the table, cast because the enum has no names for them. Nothing
  // should happen, so there is no event to wait for: three frames give a wrongly started move time
  // to show.
  door->MoveToParkArea(static_cast<ParkArea>(8));
  door->MoveToParkArea(static_cast<ParkArea>(-1));
  engine.Frames(3);
  EXPECT_FALSE(ZurIduzCanvas::Instance());
  EXPECT_FALSE(Sessions().IsNetworkRunning());
  EXPECT_EQ(Active(), "MiboTown");
}

// Two users who walk into one floor share its session and each sees the other; one who goes on to
// the next floor leaves the first.
TEST_F(ZurIduzMoveTest, TwoUsersOnOneFloorMeetAndPartWhenOneMovesOn) {
  PlaceDoor({0, 0, 5})->MoveToParkArea(ParkArea::F3);
  ASSERT_TRUE(InArea("PARK_3F", "NQ_R&D_3F"));
  Engine::NetworkRunner* colleague = Peer(1002, "PARK_3F");
  ASSERT_NE(colleague, nullptr);
  Engine::NetworkRunner* mine = Sessions().SRunner()->Runner();
  // Each runner learns of the other by itself, so both counts have to reach 2 before either list
  // is read.
  ASSERT_TRUE(TickUntil([&] { return mine->ActivePlayers().size() == 2 && colleague->ActivePlayers().size() == 2; }));
  // Two players do not tell who the second one is, so the list is searched for the colleague's
  // user id, 1002.
  bool seesColleague = false;
  for (Engine::PlayerRef player : mine->ActivePlayers()) seesColleague |= mine->GetPlayerUserId(player) == 1002;
  EXPECT_TRUE(seesColleague);

  // The reference form of the cast throws std::bad_cast in a wrong area, where the pointer form
  // would give null.
  dynamic_cast<ZurIduz3F&>(*ZurIduz::Current()).MoveTo4F();
  ASSERT_TRUE(InArea("PARK_4F", "NQ_R&D_4F"));
  EXPECT_TRUE(TickUntil([&] { return colleague->ActivePlayers().size() == 1; }));
  // The runner is asked for again, because mine was taken in the session that the move has left.
  EXPECT_EQ(Sessions().SRunner()->Runner()->ActivePlayers().size(), 1u);
}

TEST_F(ZurIduzMoveTest, TheCanvasPlaysTheCampusMusicAndGoesWithItInTheTown) {
  PlaceDoor({0, 0, 5})->MoveToZurIduz();
  ASSERT_TRUE(InArea("PARK_OUTSIDE", "NQ_R&D_Outside"));
  ASSERT_TRUE(TickUntil([] { return ZurIduz_tp::Instance() && ZurIduz_tp::Instance()->ParkBotBtn(); }));
  Engine::Ref<ZurIduzCanvas> canvas = ZurIduzCanvas::Instance();
  ASSERT_TRUE(canvas && canvas->IsPlayingBGM());
  EXPECT_EQ(SoundManager::Instance()->GetBGMInfo().ClipPath, ZurIduzCanvas::kBGM);
  canvas->OnPlayBGM(0);
  std::size_t playing = 0;
  // Only objects with the campus clip are counted, so other music in the group would not disturb
  // the result of 1.
  for (SoundObject* music : SoundManager::Instance()->GroupObjects(SoundGroupKeys::BGM))
    playing += music->currentCilpPath() == ZurIduzCanvas::kBGM;
  EXPECT_EQ(playing, 1u) << "starting the music twice keeps the one playing";
  // The hub marks this button to survive scene loads, so loading the town does not remove it by
  // itself. The Ref turns empty when the button is destroyed, which is what the wait below looks
  // for.
  Engine::Ref<ZurIduzBotBtn> botButton = ZurIduz_tp::Instance()->ParkBotBtn();

  ASSERT_TRUE(TickUntil([] { return !SceneChangeArea::IsFading(); })) << "a move while the screen fades is dropped";
  dynamic_cast<ZurIduzOutside&>(*ZurIduz::Current()).MoveToTown();
  EXPECT_TRUE(TickUntil([&] { return Active() == "MiboTown" && !canvas && !botButton; }))
      << "the town takes the canvas, its hub and the bot button";
  EXPECT_FALSE(ZurIduz_tp::Instance());
  EXPECT_FALSE(ZurIduzCanvas::Instance());

  PlaceDoor({0, 0, 5})->MoveToZurIduz();
  ASSERT_TRUE(InArea("PARK_OUTSIDE", "NQ_R&D_Outside"));
  ASSERT_TRUE(ZurIduzCanvas::Instance());
  EXPECT_NE(ZurIduzCanvas::Instance(), canvas.get()) << "the next visit makes a new canvas";
  EXPECT_TRUE(ZurIduzCanvas::Instance()->IsPlayingBGM());
}

// A minigame started from the campus stops the campus music; its return to the grounds starts it
// again 2.5 s later.
TEST_F(ZurIduzMoveTest, BackFromAMinigameTheCampusMusicReturnsAfterTwoAndAHalfSeconds) {
  PlaceDoor({0, 0, 5})->MoveToZurIduz();
  ASSERT_TRUE(InArea("PARK_OUTSIDE", "NQ_R&D_Outside"));
  ZurIduzCanvas* canvas = ZurIduzCanvas::Instance();
  ASSERT_TRUE(canvas && canvas->IsPlayingBGM());
  canvas->OnStopBGM();
  EXPECT_FALSE(canvas->IsPlayingBGM());
  MinigameReturn::ToPark();
  // The canvas reports the music as playing directly after the request, while the audio source is
  // still silent. The delay is therefore measured on the source, from the time read next.
  ASSERT_TRUE(canvas->IsPlayingBGM());
  const double asked = Engine::Time::timeAsDouble();
  Engine::Ref<SoundObject> music = canvas->BGMObject();
  ASSERT_TRUE(TickUntil([&] { return music && music->getAudioSource()->isPlaying(); }));
  // With a delay of 2.5 s, a start from 2.45 s on passes. There is no upper bound here beyond the
  // limit of TickUntil.
  EXPECT_GE(Engine::Time::timeAsDouble() - asked, MinigameReturn::kParkMusicDelay - 0.05);
  EXPECT_TRUE(Connected("PARK_OUTSIDE"));
  EXPECT_EQ(Sessions().Mode(), Mode::MultiSession) << "the minigames' own return";
  dynamic_cast<ZurIduzOutside&>(*ZurIduz::Current()).MoveTo1F();
  ASSERT_TRUE(InArea("PARK_1F", "NQ_R&D_1F"));
  EXPECT_EQ(Sessions().Mode(), Mode::Single) << "the next area move is Single again";
}

class ZurIduzDoorTest : public Testing::ZurIduzTest {};

TEST_F(ZurIduzDoorTest, InAMultiSessionTheDoorRefusesWithAPopupAndMovesNothing) {
  Connect("DOWNTOWN", "MiboTown", Mode::MultiSession);
  ASSERT_TRUE(Connected("DOWNTOWN"));
  // A marker that no door placed here would give: had the refused entry stored its pose, the last
  // check would read another value.
  ZurIduzOutside::SetTownReturnPos({1, 2, 3});
  PlaceDoor({0, 0, 5})->MoveToZurIduz();
  engine.Frames(3);
  ASSERT_EQ(OpenPopups().size(), 1u);
  EXPECT_EQ(ContentOf(OpenPopups()[0]), "멀티세션 상태에서는\n입장하실 수 없습니다.");
  EXPECT_FALSE(ZurIduzCanvas::Instance());
  EXPECT_EQ(Sessions().LastConnectedRoomName(), "DOWNTOWN");
  EXPECT_EQ(ZurIduzOutside::TownReturnPos(), Engine::Vector3(1, 2, 3)) << "a refused entry keeps the return pose";
}

// Through the door and back by the grounds' way to the town: the player stands in front of the door.
TEST_F(ZurIduzDoorTest, TheWayBackFromTheGroundsEndsInFrontOfTheTownDoor) {
  Plimora::Client* client = Plimora::Client::Instance();
  ASSERT_TRUE(client && client->Player());
  // Off the origin, and turned by 90 degrees below, so a default position or rotation cannot pass
  // for the stored one.
  ZurIduzProp* door = PlaceDoor({10, 0, -20});
  door->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
  const Engine::Transform* front = door->_returnSpawn->PlayerSettingTransform();
  // Copied out now, because the door and its spawn belong to the town, which the walk is about to
  // leave.
  const Engine::Vector3 expected = front->position();
  const Engine::Quaternion facing = front->rotation();
  WalkInto(door->_zurIduzDoor.get());
  EXPECT_EQ(ZurIduzOutside::TownReturnPos(), expected) << "stored before the move";
  EXPECT_EQ(ZurIduzOutside::TownReturnRotate(), facing);
  ASSERT_TRUE(InArea("PARK_OUTSIDE", "NQ_R&D_Outside"));
  EXPECT_FALSE(HopsThroughTransit());

  auto* grounds = dynamic_cast<ZurIduzOutside*>(ZurIduz::Current());
  ASSERT_NE(grounds, nullptr);
  // A move asked for during a fade is dropped, and the walk into the warp area would then lead
  // nowhere.
  ASSERT_TRUE(TickUntil([] { return !SceneChangeArea::IsFading(); }));
  WalkInto(grounds->_townWarpArea.get());
  ASSERT_TRUE(TickUntil([] { return Active() == "MiboTown" && !SceneChangeArea::IsFading(); }));
  // On the ground plan: the tests' town has no ground to stand on.
  const Engine::Vector3 at = client->Player()->transform()->position();
  EXPECT_LT(Engine::Vector2::Distance({at.x, at.z}, {expected.x, expected.z}), 0.05f);
  EXPECT_FALSE(ZurIduzCanvas::Instance());
}

TEST_F(ZurIduzDoorTest, AnEducationTownHasNoCampusDoor) {
  // Has to exist before the door is placed, since the door is checked directly afterwards with no
  // wait between.
  Engine::GameObject::Create("RoadEducationTown")->AddComponent<RoadEducationTown>();
  ASSERT_FALSE(RoadEducationTown::IsNull());
  ZurIduzProp* door = PlaceDoor({0, 0, 5});
  EXPECT_FALSE(door->_zurIduzDoor->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora
