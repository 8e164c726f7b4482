/*
 * Runs the ready-made tweens on real components and compares the component's properties after part
 * or all of the duration. Every frame is 0.25 s and the default ease is set to linear, so two
 * frames of a one-second tween are exactly halfway. The last test covers the ends that are not a
 * normal finish: a kill by component, a destroyed object and a null component.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

// Allows a small error, since positions and rotations pass through parent transforms and
// trigonometry in floats.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TweensTest : public ::testing::Test {
 protected:
  // The tweens below set no ease of their own, so they rely on this default for their expected
  // values.
  void SetUp() override { Tween::SetDefaultEase(Ease::Linear); }
  TestEngine engine{0.25};
};

// Move is in world space: from 10 to 14 is 12 halfway, which is 2 under the parent at 10.
TEST_F(TweensTest, TransformsMoveTurnAndScale) {
  auto* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition({10, 0, 0});
  Transform* t = GameObject::Create("Moved", parent->transform())->transform();
  Tweens::Move(t, {14, 0, 0}, 1);
  Tweens::Scale(t, 3, 1);
  engine.Frames(2);
  ExpectNear(t->position(), {12, 0, 0});
  ExpectNear(t->localPosition(), {2, 0, 0});
  ExpectNear(t->localScale(), {2, 2, 2});
  // Lets Move reach its end first, so LocalMove starts from local (4, 0, 0) and is at (3, 1, 0)
  // after a quarter.
  engine.Frames(2);
  Tweens::LocalMove(t, {0, 4, 0}, 1);
  Tweens::LocalMoveX(GameObject::Create("Slide")->transform(), -2735, 0.5f);
  engine.Frames(1);
  ExpectNear(t->localPosition(), {3, 1, 0});
  ExpectNear(GameObject::Find("Slide")->transform()->localPosition(), {-1367.5f, 0, 0});
}

TEST_F(TweensTest, FastRotationTakesTheShortWayAndBeyond360GoesRound) {
  Transform* fast = GameObject::Create("Fast")->transform();
  Transform* round = GameObject::Create("Round")->transform();
  Tweens::Rotate(fast, {0, 270, 0}, 1);
  Tweens::LocalRotate(round, {0, 270, 0}, 1, RotateMode::Beyond360);
  engine.Frames(2);
  // Halfway: -45 degrees the short way, 135 degrees the long one.
  ExpectNear(fast->rotation() * Vector3::forward(), Quaternion::Euler(0, -45, 0) * Vector3::forward());
  // Turned forward vectors are compared, not quaternions, because q and -q are the same rotation.
  ExpectNear(round->rotation() * Vector3::forward(), Quaternion::Euler(0, 135, 0) * Vector3::forward());
  engine.Frames(2);
  // Both ways round end at the same facing: 270 degrees about y turns forward to -x.
  ExpectNear(fast->rotation() * Vector3::forward(), Vector3(-1, 0, 0));
  ExpectNear(round->rotation() * Vector3::forward(), Vector3(-1, 0, 0));
}

// The halfway values follow from the starts: a size of 100 by 100 going to 800 by 420 is 450 by
// 260, and white going to blue is (0.5, 0.5, 1).
TEST_F(TweensTest, RectsGroupsImagesAndTextsChange) {
  auto* panel = GameObject::Create("Panel");
  auto* rect = panel->AddComponent<RectTransform>();
  auto* group = panel->AddComponent<CanvasGroup>();
  auto* image = GameObject::Create("Icon", rect)->AddComponent<Image>();
  auto* label = GameObject::Create("Label", rect)->AddComponent<Text>();
  Tweens::AnchorPos(rect, {0, -48}, 1);
  Tweens::SizeDelta(rect, {800, 420}, 1);
  Tweens::Fade(group, 0, 0.5f);
  Tweens::ColorTo(image, Color(0, 0, 1, 1), 1);
  Tweens::Fade(label, 0.5f, 1);
  engine.Frames(2);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(0, -24));
  EXPECT_EQ(rect->sizeDelta(), Vector2(450, 260));
  EXPECT_EQ(group->alpha(), 0);
  EXPECT_EQ(image->color(), Color(0.5f, 0.5f, 1, 1));
  EXPECT_EQ(label->color(), Color(1, 1, 1, 0.75f));
  // AnchorPos is still running and brings y to -36, three quarters of the way. It also writes x =
  // 0, so the expected 10 needs the later-made AnchorPosX to write after it.
  Tweens::AnchorPosX(rect, 20, 0.5f);
  engine.Frames(1);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(10, -36));
}

TEST_F(TweensTest, KilledByTheirComponentAndQuietWhenItIsGone) {
  auto* panel = GameObject::Create("Panel");
  auto* group = panel->AddComponent<CanvasGroup>();
  Tween fade = Tweens::Fade(group, 0, 1);
  Tween move = Tweens::LocalMoveY(panel->transform(), 5, 1);
  // The count is 1 because the move targets the Transform of the same object, not the group.
  EXPECT_EQ(Tween::KillTweensOf(group), 1);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_TRUE(move.IsActive());
  LogCapture logged;
  Destroy(panel);
  engine.Frames(2);
  EXPECT_FALSE(move.IsActive());
  EXPECT_TRUE(logged.Entries().empty());
  // The cast picks the CanvasGroup overload; a bare nullptr would fit the Graphic one as well. It
  // comes after the check for an empty log, since it adds a warning.
  EXPECT_FALSE(Tweens::Fade(static_cast<CanvasGroup*>(nullptr), 1, 1).IsActive());
  EXPECT_TRUE(logged.Contains(LogType::Warning, "no target"));
}

}  // namespace
}  // namespace Engine
