/*
 * Walks the client's player through module entries and exits in the campus scenes and checks
 * session name, triggers, current module, position and bot button. Steps that start from WalkInto
 * go through the popup and read its text with Answer; the others call the connect methods or the
 * bool overload of OnTriggerEntranceArea, which skip it. Results that depend on other peers or the
 * backend are waited for with TickUntil, while a fixed number of frames is run before checking
 * that nothing happened. The last test also hires employees in the dev backend to follow seats to
 * desks.
 */
#include "plimora/campus/ZurIduzModule.h"

#include <gtest/gtest.h>

#include "plimora/avatar/Player.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/campus/ZurIduzMeetingRoom.h"
#include "plimora/campus/ZurIduzDeskUI.h"
#include "plimora/campus/ZurIduzTesting.h"
#include "plimora/campus/ZurIduzWorkSpace.h"
#include "plimora/core/Client.h"
#include "plimora/ui/PlimoraUICommonPopup.h"

namespace Plimora {
namespace {

// The campus scenes as they ship, with the client's player walking in them.
class ZurIduzModuleTest : public Testing::ZurIduzTest {
 protected:
  void SetUp() override {
    ZurIduzTest::SetUp();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests may use the client
    // without a check.
    ASSERT_NE(Plimora::Client::Instance(), nullptr);
  }
  // The one open popup's text, answered with its confirm or cancel button.
  std::string Answer(bool confirm) {
    engine.Frames(2);
    const auto popups = OpenPopups();
    // A wrong count comes back as text such as "popups: 0", so the caller's comparison fails with
    // the reason and no missing popup is touched.
    if (popups.size() != 1) return "popups: " + std::to_string(popups.size());
    const std::string text = ContentOf(popups[0]);
    (confirm ? popups[0]->confirmButton : popups[0]->cancelButton)->onClick.Invoke();
    engine.Frames(2);
    return text;
  }
  static bool Shown(const Engine::Ref<TriggerArea>& area) { return area && area->gameObject()->activeInHierarchy(); }
  static float PlayerDistanceTo(const Engine::Ref<SpawnSetting>& spot) {
    const Engine::Vector3 at = Plimora::Client::Instance()->Player()->transform()->position();
    const Engine::Vector3 want = spot->PlayerSettingTransform()->position();
    // Height is left out: a player 2 above the point, with equal x and z, is at distance 0.
    return Engine::Vector2::Distance({at.x, at.z}, {want.x, want.z});
  }
};

TEST_F(ZurIduzModuleTest, AWorkspaceAsksThenSwitchesToItsOwnSessionAndBackToTheFloors) {
  GoTo(ParkArea::F3);
  ZurIduzModule* module = Module("M3WorkSpace");
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->ModuleSessionName(), "PARK_3F_WorkSpace2") << "area, kind and extra part";
  EXPECT_TRUE(Shown(module->_entranceArea));
  EXPECT_FALSE(Shown(module->_exitArea));

  WalkInto(module->_entranceArea.get());
  EXPECT_EQ(Answer(false), "입장 하시겠습니까?");
  engine.Frames(3);
  EXPECT_EQ(Sessions().SRunner()->CurrentSessionName(), "PARK_3F") << "cancel moves nothing";
  EXPECT_TRUE(Shown(module->_entranceArea));

  WalkInto(module->_entranceArea.get());
  EXPECT_EQ(Answer(true), "입장 하시겠습니까?");
  ASSERT_TRUE(InSession("PARK_3F_WorkSpace2"));
  EXPECT_EQ(Active(), "NQ_R&D_3F") << "a module's session stays in its area's scene";
  EXPECT_FALSE(Shown(module->_entranceArea));
  EXPECT_TRUE(Shown(module->_exitArea));
  EXPECT_EQ(ZurIduzModule::CurrentModule(), module);
  EXPECT_TRUE(module->IsPlayerExistInModule());
  EXPECT_LT(PlayerDistanceTo(module->_enterSpawn), 0.05f);

  WalkInto(module->_exitArea.get());
  EXPECT_EQ(Answer(true), "퇴장 하시겠습니까?");
  ASSERT_TRUE(InSession("PARK_3F"));
  EXPECT_TRUE(Shown(module->_entranceArea));
  EXPECT_FALSE(Shown(module->_exitArea));
  // M3WorkSpace leaves for the floor's own session, so no module takes over as current.
  EXPECT_EQ(ZurIduzModule::CurrentModule(), nullptr);
  EXPECT_LT(PlayerDistanceTo(module->_exitSpawn), 0.05f);
}

TEST_F(ZurIduzModuleTest, TwoWorkspacesOfOneFloorHaveTwoSessions) {
  GoTo(ParkArea::F3);
  // The two names differ only in the extra part; with equal names both workspaces would share one
  // session.
  EXPECT_EQ(Module("M1WorkSpace")->ModuleSessionName(), "PARK_3F_WorkSpace1");
  EXPECT_EQ(Module("M3WorkSpace")->ModuleSessionName(), "PARK_3F_WorkSpace2");
  EXPECT_EQ(ZurIduz::Current()->MaybeGetModule("NoSuchModule"), nullptr);
}

// The meeting room inside a workspace hides the park-bot button and leaves for its parent: the
// player ends at the room's exit, in the parent's session, with the parent current.
TEST_F(ZurIduzModuleTest, AModuleWithAParentReturnsToTheParentsSession) {
  GoTo(ParkArea::F4);
  auto* room = dynamic_cast<ZurIduzMeetingRoom*>(Module("MeetingRoom"));
  ZurIduzModule* parent = Module("M6WorkSpace");
  ASSERT_TRUE(room && parent);
  ASSERT_EQ(room->_parentModule.get(), parent);
  // This overload connects without the popup, so only the exit below is answered.
  room->OnTriggerEntranceArea(false);
  ASSERT_TRUE(InSession("PARK_4F_MeetingRoom"));
  EXPECT_TRUE(TickUntil([] { return !BotButtonShown(); })) << "a meeting room hides the bot button";

  WalkInto(room->_exitArea.get());
  EXPECT_EQ(Answer(true), "퇴장 하시겠습니까?");
  ASSERT_TRUE(InSession("PARK_4F_WorkSpace"));
  EXPECT_EQ(ZurIduzModule::CurrentModule(), parent);
  EXPECT_TRUE(parent->IsPlayerExistInModule());
  EXPECT_LT(PlayerDistanceTo(room->_exitSpawn), 0.05f) << "the child's exit point is the last move";
  EXPECT_TRUE(BotButtonShown()) << "the workspace shows it again";
}

TEST_F(ZurIduzModuleTest, AModuleWithoutASessionMovesThePlayerAtOnce) {
  GoTo(ParkArea::Outside);
  ZurIduzModule* garden = Module("Garden");
  ASSERT_NE(garden, nullptr);
  // With no session to join, the entry hook runs inside this call, which is why the checks follow
  // with no wait.
  garden->ConnectToModuleSession(true);
  EXPECT_EQ(ZurIduzModule::CurrentModule(), garden);
  EXPECT_LT(PlayerDistanceTo(garden->_enterSpawn), 0.05f);
  EXPECT_TRUE(Shown(garden->_exitArea));
  // Five frames let a wrongly sent session request show before the name is read.
  engine.Frames(5);
  EXPECT_EQ(Sessions().SRunner()->CurrentSessionName(), "PARK_OUTSIDE") << "no session request";
  garden->ConnectToOwnerSession();
  EXPECT_EQ(ZurIduzModule::CurrentModule(), nullptr);
  EXPECT_LT(PlayerDistanceTo(garden->_exitSpawn), 0.05f);
  EXPECT_TRUE(Shown(garden->_entranceArea));
}

// Two colleagues in one workspace share its session; the one still on the floor does not.
TEST_F(ZurIduzModuleTest, OnlyTheUsersInsideAModuleShareItsSession) {
  GoTo(ParkArea::F2);
  Engine::NetworkRunner* onTheFloor = Peer(1003, "PARK_2F");
  ASSERT_NE(onTheFloor, nullptr);
  // The client and peer 1003 are both counted first, so the later drop to one means that the
  // client left.
  ASSERT_TRUE(TickUntil([&] { return onTheFloor->ActivePlayers().size() == 2; }));
  Module("M1WorkSpace")->OnTriggerEntranceArea(true);
  ASSERT_TRUE(InSession("PARK_2F_WorkSpace"));
  Engine::NetworkRunner* inside = Peer(1002, "PARK_2F_WorkSpace");
  ASSERT_NE(inside, nullptr);
  // The move has to show on both sides: the workspace counts the client and peer 1002, the floor
  // only peer 1003.
  EXPECT_TRUE(TickUntil([&] { return inside->ActivePlayers().size() == 2 && onTheFloor->ActivePlayers().size() == 1; }));
}

// The desks are filled with the employees the dev backend seats in the workspace, and emptied on leaving.
TEST_F(ZurIduzModuleTest, AWorkspaceFillsItsDesksFromTheSeatListAndClearsThemOnLeaving) {
  const std::string other = backend.TEST_IssueToken(1002);
  // Seat "3" belongs to a desk and "x" to none, so one of the two employees is expected at a desk.
  for (const auto& [user, name, seat] : {std::tuple{"1001", "개발자", "3"}, std::tuple{"1002", "디자이너", "x"}})
    ASSERT_TRUE(HireEmployee(other, user, name, "2", "3", seat));
  // The record of the new seat, not the sign-in's.
  OrganizationManager::Instance()->GetMyOrganizationInfo();
  ASSERT_TRUE(TickUntil([] { return OrganizationManager::Instance()->HasOrg(); }));
  GoTo(ParkArea::F2);
  auto* workspace = dynamic_cast<ZurIduzWorkSpace*>(Module("M3WorkSpace"));
  ASSERT_NE(workspace, nullptr);
  ASSERT_EQ(workspace->_desks.size(), 12u);
  workspace->OnTriggerEntranceArea(true);
  // The seat list arrives some time after the entry, and the desks mean nothing until it is there.
  ASSERT_TRUE(TickUntil([&] { return workspace->UserList().has_value(); }));
  for (const Engine::Ref<ZurIduzDesk>& desk : workspace->_desks) {
    SCOPED_TRACE(desk->IDX());
    // Only the desk with IDX 3 is expected to be filled; the other desks must stay empty with
    // their info hidden.
    const bool seated = desk->IDX() == 3;
    ASSERT_EQ(desk->UserInfo().has_value(), seated) << "a seat number that is no number binds no desk";
    EXPECT_EQ(desk->DeskInfoUI()->gameObject()->activeSelf(), seated);
    if (seated) {
      EXPECT_EQ(desk->DeskInfoUI()->_userName->text(), "개발자");
    }
  }
  workspace->ConnectToOwnerSession();
  ASSERT_TRUE(InSession("PARK_2F"));
  for (const Engine::Ref<ZurIduzDesk>& desk : workspace->_desks) EXPECT_FALSE(desk->UserInfo().has_value());
}

}  // namespace
}  // namespace Plimora
