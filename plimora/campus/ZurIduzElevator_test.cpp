/*
 * Tests the elevator panel by sending the player to destinations and checking the position, the
 * session and the hub's message. Each test starts with GoTo, because Lift and Notice use the hub
 * without a check. Moves take many ticks, so their results are awaited with TickUntil or
 * NoticeSays, while an expectation placed directly after a call requires the effect to be
 * immediate. The last test uses the same fixture for the security gate.
 */
#include "plimora/campus/ZurIduzElevator.h"

#include <gtest/gtest.h>

#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/campus/ZurIduzModule.h"
#include "plimora/campus/ZurIduzSecurityGate.h"
#include "plimora/campus/ZurIduzTesting.h"
#include "plimora/campus/ZurIduz_Ev.h"
#include "plimora/core/Client.h"
#include "plimora/core/LoadingUI.h"

namespace Plimora {
namespace {

class ZurIduzElevatorTest : public Testing::ZurIduzTest {
 protected:
  void SetUp() override {
    ZurIduzTest::SetUp();
    client = Plimora::Client::Instance();
    // A fatal failure in SetUp skips the test body, so the tests can use client->Player() without
    // checking it.
    ASSERT_TRUE(client && client->Player());
  }
  // Moves through the current park, or through a newly placed door when there is none. It then
  // waits for the area, the end of the fade and the hub's elevator, which Lift dereferences.
  void GoTo(ParkArea area) {
    if (ZurIduz* here = ZurIduz::Current())
      here->MoveToParkArea(area);
    else
      PlaceDoor({0, 0, 5})->MoveToParkArea(area);
    const ParkAreaNames names = ParkAreaNamesOf(area);
    ASSERT_TRUE(InArea(std::string(names.session), std::string(names.scene)));
    ASSERT_TRUE(TickUntil([] { return !SceneChangeArea::IsFading() && ZurIduz_tp::Instance() && ZurIduz_tp::Instance()->elevator; }));
  }
  static ZurIduzElevator& Lift() { return *ZurIduz_tp::Instance()->elevator; }
  // Gives "(closed)" while the notification is inactive, so that old text left in the hidden label
  // does not count as an announcement.
  static std::string Notice() {
    const auto* hub = ZurIduz_tp::Instance();
    const auto* text = hub->tpNotification->transform()->GetChild(0)->GetComponent<Engine::Text>();
    return hub->tpNotification->gameObject()->activeSelf() ? text->text() : "(closed)";
  }
  // Also waits for the fade to end, so the checks that follow do not run in the middle of a
  // transition.
  bool NoticeSays(const std::string& text) {
    return TickUntil([&] { return Notice() == text && !SceneChangeArea::IsFading(); });
  }
  Plimora::Client* client = nullptr;
};

TEST_F(ZurIduzElevatorTest, ThePanelOffersTheSecretAndBusinessButtonsOutsideThoseAreasAndWearsTheUsersOutfit) {
  const struct Case {
    ParkArea area;
    bool secret, business;
  } cases[] = {{ParkArea::F2, true, true}, {ParkArea::SecretRoom, false, true}, {ParkArea::BusinessCenter, true, false}};
  Engine::Ref<Engine::GameObject> preview;
  // Raised before each use, giving tops 3, 4 and 5. A preview dressed only at its first opening
  // would fail in the second case.
  int top = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.area));
    GoTo(c.area);
    client->Player()->ApplyChanges(AvatarInfo::AvatarInfoWithTop(client->Player()->CurrentAvatarInfo(), ++top));
    ZurIduz_tp::Instance()->ShowElevatorUI();
    ASSERT_TRUE(Lift().IsOpen());
    EXPECT_EQ(Lift().elevatorSecretButton->activeSelf(), c.secret);
    EXPECT_EQ(Lift().elevatorBusinessButton->activeSelf(), c.business);
    // The marker's child index is expected to be the area's enum value less one.
    const int floor = static_cast<int>(c.area) - 1;
    EXPECT_TRUE(Lift().elevatorScreenIsFloor->transform()->GetChild(floor)->gameObject()->activeSelf());
    ASSERT_NE(Lift().PreviewPlayer(), nullptr);
    // The first preview is remembered. Meeting the same root object after two more area moves
    // shows that it outlives scene loads.
    if (!preview) preview = Lift().PreviewPlayer()->transform()->root()->gameObject();
    EXPECT_EQ(Lift().PreviewPlayer()->transform()->root()->gameObject(), preview.get()) << "made once";
    EXPECT_EQ(Lift().PreviewPlayer()->CurrentAvatarInfo().Top(), top) << "the user's current outfit";
    Lift().CloseElevatorPlace();
    EXPECT_FALSE(Lift().IsOpen());
    EXPECT_FALSE(preview->activeSelf());
  }
}

TEST_F(ZurIduzElevatorTest, AModuleOnTheSameFloorIsEnteredWithTheFadeAndThenAnnounced) {
  GoTo(ParkArea::F2);
  // Target and current area are both F2, so no area move is requested and StartTeleport goes
  // straight to the module.
  Lift().StartTeleportPoint(ZurIduzElevator::TP_2F_3MODULE);
  ASSERT_TRUE(NoticeSays("2층 3모듈로 이동했습니다."));
  EXPECT_EQ(Sessions().SRunner()->CurrentSessionName(), "PARK_2F_WorkSpace");
  EXPECT_EQ(ZurIduzModule::CurrentModule(), ZurIduz::Current()->MaybeGetModule("M3WorkSpace"));
}

TEST_F(ZurIduzElevatorTest, AModuleOnAnotherFloorChangesTheFloorFirst) {
  GoTo(ParkArea::F1);
  Lift().StartTeleportPoint(ZurIduzElevator::TP_2F_3MODULE);
  ASSERT_TRUE(NoticeSays("2층 3모듈로 이동했습니다."));
  // FinishSceneMove announces without waiting for the module's session, so the session needs a
  // wait of its own.
  ASSERT_TRUE(TickUntil([this] { return Sessions().SRunner()->CurrentSessionName() == "PARK_2F_WorkSpace"; }));
  EXPECT_EQ(Active(), "NQ_R&D_2F");
  EXPECT_EQ(ZurIduzModule::CurrentModule(), ZurIduz::Current()->MaybeGetModule("M3WorkSpace"));
}

TEST_F(ZurIduzElevatorTest, TheLobbyOfTheFirstFloorIsReachedBehindAFade) {
  GoTo(ParkArea::F1);
  bool faded = false;
  Lift().StartTeleportPoint(ZurIduzElevator::TP_1F_LOBY);
  ASSERT_TRUE(TickUntil([&] {
    // The screen is covered only for part of the move, so the state is sampled at each check and
    // any hit is remembered.
    faded |= LoadingUI::Instance()->IsFaded();
    return Notice() == "1층 로비로 이동했습니다." && !LoadingUI::Instance()->IsFadeStarted();
  }));
  EXPECT_TRUE(faded);
  const Engine::Vector3 at = client->Player()->transform()->position();
  const Engine::Vector3 want = ZurIduz_tp::Instance()->tpPoint->tp_points()[15]->position();
  // Only x and z are compared, so a difference in height between the player and the point is
  // ignored.
  EXPECT_LT(Engine::Vector2::Distance({at.x, at.z}, {want.x, want.z}), 0.05f);
  EXPECT_EQ(ZurIduz_tp::Instance()->TeleportPoint(), 15);
  EXPECT_EQ(Sessions().SRunner()->CurrentSessionName(), "PARK_1F") << "no session change";
}

TEST_F(ZurIduzElevatorTest, TheSecretRoomTakesThePlayerOffTheSkateboard) {
  GoTo(ParkArea::F1);
  client->Player()->playerController->OnSkateBoard(true, false);
  ASSERT_TRUE(client->Player()->playerController->IsOnSkate());
  Lift().StartTeleportPoint(ZurIduzElevator::TP_SECRET_ROOM);
  // Checked before a tick is run: the player must be off the board when StartTeleportPoint
  // returns, not once the scene has loaded.
  EXPECT_FALSE(client->Player()->playerController->IsOnSkate());
  EXPECT_TRUE(NoticeSays("비밀의 방 로비로 이동했습니다."));
  EXPECT_EQ(Active(), "NQ_R&D_Secret_Lobby");
}

TEST_F(ZurIduzElevatorTest, WalkingIntoAFloorsElevatorDoorOpensThePanel) {
  GoTo(ParkArea::F3);
  auto* door = Engine::FindObjectOfType<ZurIduz_Ev>();
  ASSERT_NE(door, nullptr);
  // Covers opening by the door's trigger, where the first test calls ShowElevatorUI directly.
  WalkInto(door);
  EXPECT_TRUE(Lift().IsOpen());
}

// A destination whose module the floor lacks moves the player to its point and says so at once;
// nothing is left waiting to speak up at some later session's load.
TEST_F(ZurIduzElevatorTest, AMissingModuleFallsBackToThePointAndLeavesNoListenerBehind) {
  GoTo(ParkArea::F5);
  // The test rests on F5 having no module 4; if one were added, the module path would run instead
  // of the fallback.
  ASSERT_EQ(ZurIduz::Current()->MaybeGetModule("M4WorkSpace"), nullptr);
  Lift().StartTeleportPoint(ZurIduzElevator::TP_5F_4MODULE);
  // No wait here, since the fallback moves and announces within the call.
  EXPECT_EQ(Notice(), "5층 4모듈로 이동했습니다.");
  const Engine::Vector3 at = client->Player()->transform()->position();
  const Engine::Vector3 want = ZurIduz_tp::Instance()->tpPoint->tp_points()[11]->position();
  EXPECT_LT(Engine::Vector2::Distance({at.x, at.z}, {want.x, want.z}), 0.05f);
  ZurIduz_tp::Instance()->CloseNotification();
  ASSERT_TRUE(TickUntil([] { return Notice() == "(closed)"; }));
  // Entering another module of the floor brings about the session load to which a leftover
  // listener would react.
  ZurIduz::Current()->MaybeGetModule("M1WorkSpace")->OnTriggerEntranceArea(true);
  ASSERT_TRUE(TickUntil([this] {
    return Sessions().SRunner()->CurrentSessionName() == "PARK_5F_WorkSpace" && !SceneChangeArea::IsFading();
  }));
  // Gives a late listener a few frames to speak before silence is checked.
  engine.Frames(5);
  EXPECT_EQ(Notice(), "(closed)") << "the later load announces nothing";
}

TEST_F(ZurIduzElevatorTest, AnUnknownCodeOnlyClosesThePanel) {
  GoTo(ParkArea::F1);
  ZurIduz_tp::Instance()->ShowElevatorUI();
  // Matches no row of the table, so StartTeleport is not reached and the session must stay as it
  // was.
  Lift().StartTeleportPoint("7F");
  EXPECT_FALSE(Lift().IsOpen());
  engine.Frames(5);
  EXPECT_EQ(Sessions().SRunner()->CurrentSessionName(), "PARK_1F");
  EXPECT_EQ(Notice(), "(closed)");
}

// The outdoor gate closes as anyone comes near and opens for an employee only; the others see its guide.
TEST_F(ZurIduzElevatorTest, TheSecurityGateLetsOnlyEmployeesPass) {
  GoTo(ParkArea::Outside);
  auto* gate = Engine::FindObjectOfType<ZurIduzSecurityGate>();
  ASSERT_NE(gate, nullptr);
  OrganizationManager::Instance()->SetEmptyInfo();  // the dev user is an employee of the default profile
  WalkInto(gate->_approachArea.get());
  EXPECT_TRUE(gate->IsClosed()) << "no organisation";
  EXPECT_TRUE(gate->_guideUI->IsFading()) << "the guide shows";

  Network::GetUserOrgInfoResult org;
  org.userOrgInformationList.emplace_back().userSeqNo = "1001";
  OrganizationManager::Instance()->SetMyOrgInfo(org, "1001");
  ASSERT_TRUE(OrganizationManager::Instance()->HasOrg());
  // The same gate is approached a second time, so that only the organisation differs between the
  // two results.
  WalkInto(gate->_approachArea.get());
  EXPECT_FALSE(gate->IsClosed()) << "an employee passes";
}

}  // namespace
}  // namespace Plimora
