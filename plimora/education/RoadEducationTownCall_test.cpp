// The teacher's call in a class session: the popup that takes a student to the teacher's avatar.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UIDriver.h"
#include "plimora/education/EducationBlueprints.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/session/SessionAvatarController.h"
#include "plimora/session/SessionObjectsTesting.h"
#include "plimora/ui/PlimoraUICountdownConfirmPopup.h"

namespace Plimora::Testing {
namespace {

// The app in a class session with the teacher's phone, whose avatar stands away from the student.
class RoadEducationTownCallTest : public SessionObjectsTest {
 protected:
  static constexpr std::int32_t kTeacher = 7001;

  void SetUp() override {
    EducationBlueprints::Register();
    SessionObjectsTest::SetUp();
    player = SignInWith(AvatarSave{});
    app = JoinApp("class_5");
    // The teacher's phone joins under the same session name as the app, so the avatar it spawns
    // reaches the app as a copy, and that copy is what the student is taken to.
    Engine::NetworkRunner* teacherPhone = JoinPeer(kTeacher, "class_5");
    auto* own = Spawn<SessionAvatarController>(teacherPhone, Avatar::kBlueprint);
    ASSERT_NE(own, nullptr);
    own->transform()->SetPosition({6, 0, 4});
    teacher = CopyOn(app, own);
    ASSERT_NE(teacher, nullptr);
    // The copy takes the teacher's number and place from the session, a few frames apart.
    ASSERT_TRUE(TickUntil([&] {
      return teacher->UserSeqNoValue() == kTeacher &&
             (teacher->transform()->position() - Engine::Vector3(6, 0, 4)).magnitude() < 0.01f;
    }));
    // The host number decides who counts as the teacher. It is set once the copy carries kTeacher,
    // so a call finds the avatar already in place.
    SessionManager::Instance()->SetHostUserSeqNo(kTeacher);
    Engine::GameObject::Create("RoadEducationTown")->AddComponent<RoadEducationTown>();
  }
  // Popups are matched by the name of their game object, so another open popup does not raise the
  // count; empty entries are skipped.
  static std::vector<UI::PlimoraUIPopupBase*> CallPopups() {
    std::vector<UI::PlimoraUIPopupBase*> found;
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (popup && popup->gameObject()->name() == RoadEducationTown::kComeToTeacherPopupName) found.push_back(popup.get());
    return found;
  }

  Player* player = nullptr;
  Engine::NetworkRunner* app = nullptr;
  SessionAvatarController* teacher = nullptr;
};

TEST_F(RoadEducationTownCallTest, TheCallShowsOneCountdownAndItsConfirmTakesTheStudentToTheTeacher) {
  // Proves that the student starts more than one unit away, without which the arrival check below
  // would pass with no move at all.
  ASSERT_GT((player->transform()->position() - teacher->transform()->position()).magnitude(), 1.0f);
  RoadEducationTown::Instance()->MoveToTeacher();
  // The second call comes while the first popup is still open and must not add another, so the
  // count stays at 1.
  RoadEducationTown::Instance()->MoveToTeacher();
  ASSERT_EQ(CallPopups().size(), 1u) << "one call at a time";
  auto* popup = dynamic_cast<UI::PlimoraUICountdownConfirmPopup*>(CallPopups()[0]);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CountdownTime(), RoadEducationTown::kComeToTeacherSeconds);
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(popup->confirmButton->gameObject()));
  ASSERT_TRUE(TickUntil([&] { return CallPopups().empty(); }));
  const Engine::Vector3 at = player->transform()->position();
  const Engine::Vector3 goal = teacher->transform()->position();
  // Only x and z are compared, each to within 0.01; the height is left free.
  EXPECT_NEAR(at.x, goal.x, 0.01f);
  EXPECT_NEAR(at.z, goal.z, 0.01f);
}

TEST_F(RoadEducationTownCallTest, TheTeachersOwnClientIsNeverCalled) {
  // Replaces the fixture's host, 7001, with the app's own user, which makes this client the
  // teacher's.
  SessionManager::Instance()->SetHostUserSeqNo(OwnUser());
  ASSERT_NE(SessionAvatarController::GetHostController(), nullptr) << "the teacher's own avatar is there";
  RoadEducationTown::Instance()->MoveToTeacher();
  // Two frames leave room for a popup that opens late, so the empty list is not just a check made
  // too early.
  engine.Frames(2);
  EXPECT_TRUE(CallPopups().empty());
}

}  // namespace
}  // namespace Plimora::Testing
