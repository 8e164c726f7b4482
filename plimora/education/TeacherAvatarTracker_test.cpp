/*
 * Presses the marker's button twice, answering cancel and then confirm, and compares the player's
 * position with the start or with the teacher's latest position.
 */
#include "plimora/education/TeacherAvatarTracker.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/education/ClassMissionTesting.h"
#include "plimora/ui/PlimoraUICommonPopup.h"

namespace Plimora::Testing {
namespace {

using TeacherAvatarTrackerTest = ClassMissionTest;

TEST_F(TeacherAvatarTrackerTest, TheMarkersButtonMovesThePlayerToTheTeacherOnlyOnConfirm) {
  Engine::GameObject* teacher = Engine::GameObject::Create("TeacherAvatar");
  teacher->transform()->SetPosition({6, 0, 4});
  Engine::GameObject* marker = Engine::GameObject::Create("TeacherMarker");
  marker->AddComponent<Engine::RectTransform>();
  auto* tracker = marker->AddComponent<TeacherAvatarTracker>();
  tracker->SetReferenceAvatarTransform(teacher->transform());
  const Vector3 start = Me()->transform()->position();

  // Cancel comes first because its check needs the player still at the start position; after a
  // confirm the player would stand at x 8, z 2.
  for (const bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "confirm" : "cancel");
    tracker->OnTeacherButtonClicked();
    engine.Frames(1);
    auto* question = OpenPopupOf<UI::PlimoraUICommonPopup>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->content->text(), TeacherAvatarTracker::kMoveQuestion);
    teacher->transform()->SetPosition({8, 0, 2});  // the teacher walks on while the user reads
    ASSERT_TRUE(Engine::UIDriver::Click((confirm ? question->confirmButton : question->cancelButton)->gameObject()));
    engine.Frames(2);
    const Vector3 at = Me()->transform()->position();
    // Only x and z are compared, so the player's height may differ from the teacher's.
    if (confirm) {
      EXPECT_NEAR(at.x, 8, 0.01f);
      EXPECT_NEAR(at.z, 2, 0.01f);
    } else {
      EXPECT_NEAR(at.x, start.x, 0.01f);
      EXPECT_NEAR(at.z, start.z, 0.01f);
    }
    // The answered popup must be gone before the next round, so that OpenPopupOf finds the new
    // question.
    ASSERT_TRUE(FramesUntilCommonPopupsClosed());
  }
}

}  // namespace
}  // namespace Plimora::Testing
