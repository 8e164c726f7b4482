/*
 * Runs the campus teleport through real area changes and session connects: the park bot's
 * greeting, the module and scene tables, and seat moves within a floor, across floors, to the
 * business centre and without a floor. The seat tests share a fixture that starts them on the
 * first floor with the fade over. Since scenes and sessions arrive over several frames, the tests
 * start a move and then tick until the expected state appears. The desk is checked before the
 * notice, because the notice opens only after the move.
 */
#include "plimora/campus/ZurIduz_tp.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "plimora/campus/ZurIduzFloors.h"
#include "plimora/campus/ZurIduzTesting.h"
#include "plimora/campus/ZurIduzWorkSpace.h"
#include "plimora/core/Client.h"
#include "plimora/ui/DialogPopupUI.h"

namespace Plimora {
namespace {

class ZurIduzTpTest : public Testing::ZurIduzTest {
 protected:
  // A failed ASSERT here returns from this helper only, so the calling test carries on. It waits
  // for both the session and the scene of the area, so the next step starts from a settled place.
  void MoveTo(ParkArea area) {
    ZurIduz* here = ZurIduz::Current();
    ASSERT_NE(here, nullptr);
    here->MoveToParkArea(area);
    const ParkAreaNames names = ParkAreaNamesOf(area);
    ASSERT_TRUE(InArea(std::string(names.session), std::string(names.scene)));
  }
  static std::vector<UI::DialogPopupUI*> Dialogs() { return Engine::FindObjectsOfType<UI::DialogPopupUI>(); }
};

// The park bot greets on the first arrival at the first floor of a visit, for five seconds, and not
// again on a later return in the same visit; the next visit greets again.
TEST_F(ZurIduzTpTest, TheWelcomeShowsOncePerVisitOnTheFirstFloorForFiveSeconds) {
  PlaceDoor({0, 0, 5})->MoveToZurIduz();
  ASSERT_TRUE(InArea("PARK_OUTSIDE", "NQ_R&D_Outside"));
  // A few frames give a wrong greeting the chance to show up; checking at once would prove little.
  engine.Frames(5);
  EXPECT_TRUE(Dialogs().empty()) << "the grounds greet no one";

  MoveTo(ParkArea::F1);
  ASSERT_TRUE(TickUntil([this] { return Dialogs().size() == 1; }));
  // Timing starts when the dialog is first seen. With a five-second welcome it must last at least
  // 5 and less than 7 seconds.
  const double shown = Engine::Time::time();
  EXPECT_EQ(Dialogs()[0]->_name->text(), "파크리");
  EXPECT_EQ(Dialogs()[0]->_content->text(), "개발자님! R&D Park에 오신 것을 환영합니다");
  ASSERT_TRUE(TickUntil([this] { return Dialogs().empty(); }));
  EXPECT_GE(Engine::Time::time() - shown, ZurIduz_tp::kWelcomeSeconds);
  EXPECT_LT(Engine::Time::time() - shown, ZurIduz_tp::kWelcomeSeconds + 2) << "closed by its own timer";

  // Leaving for the second floor first makes the next step a new arrival on the first.
  MoveTo(ParkArea::F2);
  MoveTo(ParkArea::F1);
  engine.Frames(5);
  EXPECT_TRUE(Dialogs().empty()) << "once per visit";
}

Network::OfficeSeatInfo Seat(const char* floor, const char* module, const char* seat, const char* scene) {
  Network::OfficeSeatInfo info;
  info.officeFloorNo = floor;
  info.officeModuleNo = module;
  info.officeSeatNo = seat;
  info.officeFloorSceneName = scene;
  return info;
}

TEST(ZurIduzTpTables, ModuleNumbersAndSceneNamesMapAsTheHubsTables) {
  // Covers each mapped number, the two names that map to themselves, and two inputs that fall
  // through to "NULL": an unlisted number and an empty one.
  const std::pair<const char*, const char*> keys[] = {{"1", "M1WorkSpace"}, {"3", "M3WorkSpace"}, {"4", "M4WorkSpace"},
                                                      {"6", "M6WorkSpace"}, {"5", "NorthRestaurant"},
                                                      {"Nextwing", "Nextwing"}, {"TownHall", "TownHall"},
                                                      {"2", "NULL"},        {"", "NULL"}};
  for (const auto& [number, key] : keys) EXPECT_EQ(ZurIduz_tp::ChangeModuleNoToModuleKey(number), key) << number;
  EXPECT_EQ(ZurIduz_tp::ChangeSceneName("NQ_R&D_Secret_Lobby"), ParkArea::SecretRoom);
  EXPECT_EQ(ZurIduz_tp::ChangeSceneName("NQ_R&D_BusinessCenter"), ParkArea::BusinessCenter);
  EXPECT_EQ(ZurIduz_tp::ChangeSceneName("MiboTown"), ParkArea::F1) << "any other name is the first floor";
}

class ZurIduzSeatTeleportTest : public ZurIduzTpTest {
 protected:
  // The base fixture is set up first; the client and its player must exist before the door is
  // used, since AtDesk reads the player's position.
  void SetUp() override {
    ZurIduzTpTest::SetUp();
    client = Plimora::Client::Instance();
    ASSERT_TRUE(client && client->Player());
    PlaceDoor({0, 0, 5})->MoveToParkArea(ParkArea::F1);
    ASSERT_TRUE(InArea("PARK_1F", "NQ_R&D_1F"));
    // The tests call through Instance() without a null check, so the teleport object must exist
    // before they start.
    ASSERT_TRUE(TickUntil([] { return !SceneChangeArea::IsFading() && ZurIduz_tp::Instance(); }));
  }
  // Done once the session is the seat's and the player stands at the desk of that number.
  bool AtDesk(const std::string& session, const char* workspace, int desk) {
    // Polled while the session changes, so a stopped runner, another session's name or a workspace
    // not yet found means "not yet" rather than failure.
    return TickUntil([&] {
      if (!Sessions().IsNetworkRunning() || Sessions().SRunner()->CurrentSessionName() != session) return false;
      auto* place = dynamic_cast<ZurIduzWorkSpace*>(ZurIduz::Current()->MaybeGetModule(workspace));
      if (!place) return false;
      for (const Engine::Ref<ZurIduzDesk>& d : place->_desks)
        if (d->IDX() == desk) {
          const Engine::Vector3 at = client->Player()->transform()->position(), want = d->transform()->position();
          // Height is left out: only x and z are compared, within 0.05 units.
          return Engine::Vector2::Distance({at.x, at.z}, {want.x, want.z}) < 0.05f;
        }
      return false;
    });
  }
  // Reads the label on the panel's first child, the one OpenNotification writes. A hidden panel
  // gives "(closed)", so text left from an earlier notice can't pass for a new one.
  std::string Notice() const {
    const auto* text = ZurIduz_tp::Instance()->tpNotification->transform()->GetChild(0)->GetComponent<Engine::Text>();
    return ZurIduz_tp::Instance()->tpNotification->gameObject()->activeSelf() ? text->text() : "(closed)";
  }
  Plimora::Client* client = nullptr;
};

TEST_F(ZurIduzSeatTeleportTest, ASeatOnTheSameFloorEntersItsWorkspacesSessionAndTheDesk) {
  // Module "6" leads to M6WorkSpace, whose session is PARK_1F_WorkSpace. The area stays the first
  // floor, so the active scene must be the same afterwards.
  ZurIduz_tp::Instance()->StartTeleportLocation(Seat("1", "6", "5", "NQ_R&D_1F"));
  ASSERT_TRUE(AtDesk("PARK_1F_WorkSpace", "M6WorkSpace", 5));
  EXPECT_EQ(Active(), "NQ_R&D_1F");
  EXPECT_EQ(ZurIduzModule::CurrentModule(), ZurIduz::Current()->MaybeGetModule("M6WorkSpace"));
  EXPECT_EQ(Notice(), "1층 6모듈로 이동했습니다.");
}

TEST_F(ZurIduzSeatTeleportTest, ASeatOnAnotherFloorChangesTheAreaFirst) {
  ZurIduz_tp::Instance()->StartTeleportLocation(Seat("3", "3", "2", "NQ_R&D_3F"));
  // Checked before any tick: the area switches within the call itself, while the scene and the
  // session follow later.
  EXPECT_EQ(ZurIduz_tp::Instance()->CurrentArea(), ParkArea::F3);
  ASSERT_TRUE(AtDesk("PARK_3F_WorkSpace2", "M3WorkSpace", 2));
  EXPECT_EQ(Active(), "NQ_R&D_3F");
  EXPECT_EQ(Notice(), "3층 3모듈로 이동했습니다.");
}

TEST_F(ZurIduzSeatTeleportTest, ABusinessCentreSeatConnectsToTheCentreItself) {
  // Floor "900" counts as the business centre, so the session is the park's default one and not
  // that of module 1. The module number still serves to find the workspace with desk 4, but the
  // notice leaves out floor and module.
  ZurIduz_tp::Instance()->StartTeleportLocation(Seat("900", "1", "4", "NQ_R&D_BusinessCenter"));
  ASSERT_TRUE(AtDesk("Park_Business_Center", "M1WorkSpace", 4));
  EXPECT_EQ(Notice(), "비즈니스 센터로 이동했습니다.");
}

TEST_F(ZurIduzSeatTeleportTest, ASeatWithoutAFloorIsRefusedWithAPopup) {
  ZurIduz_tp::Instance()->StartTeleportLocation(Seat("", "6", "5", "NQ_R&D_1F"));
  engine.Frames(3);
  ASSERT_EQ(OpenPopups().size(), 1u);
  EXPECT_EQ(ContentOf(OpenPopups()[0]), "해당 임직원의 자리 정보가 없습니다.");
  // The session is still the starting one, so the refusal came before any connect.
  EXPECT_EQ(Sessions().SRunner()->CurrentSessionName(), "PARK_1F");
}

}  // namespace
}  // namespace Plimora
