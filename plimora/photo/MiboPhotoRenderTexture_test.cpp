/*
 * Drives the stage view with simulated fingers and checks what the avatar, its handle and the
 * view's drag state do in answer. The fixture creates a stage through the data manager, lets the
 * view find it by itself, and projects world positions through the stage camera to get touch
 * points. The tests share one path: a tap on the avatar brings up the handle, whose buttons can
 * then be pressed. Simulated input is followed by engine frames before its result is checked,
 * because the view reads touches in Update.
 */
#include "plimora/photo/MiboPhotoRenderTexture.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "engine/input/InputDriver.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UITestScene.h"
#include "plimora/photo/MiboPhotoDataManager.h"
#include "plimora/photo/PhotoTesting.h"

namespace Plimora {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// The stage with the shipped avatar, seen through an image view that fills a screen of the stage
// texture's size, its pivot in the lower left corner: view units are the stage camera's pixels.
class MiboPhotoRenderTextureTest : public Testing::PhotoTest {
 protected:
  void SetUp() override {
    PhotoTest::SetUp();
    // Registration has to precede the Blueprints::Get below, which looks the stage up by its name.
    MiboPhotoAvatarArea::RegisterBlueprint();
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(360, 640);
    Engine::RectTransform* rect =
        Engine::UITestScene::MakeRect("StageView", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
    rect->SetPivot({0, 0});
    rect->gameObject()->AddComponent<Engine::RawImage>();
    auto stage = Data().CreateAvatarArea(Engine::Blueprints::Get(MiboPhotoAvatarArea::kBlueprint));
    // Creating the stage is asynchronous, so the engine ticks until the task completes; the avatar
    // is fetched only after that.
    ASSERT_TRUE(TickUntil([&] { return stage.IsCompleted(); }));
    avatar = Data().GetAvatar();
    ASSERT_NE(avatar, nullptr);
    // The view joins after the stage exists, and nobody hands it the area: its own Update must
    // pick it up from the data manager within the two frames.
    view = rect->gameObject()->AddComponent<MiboPhotoRenderTexture>();
    engine.Frames(2);
    ASSERT_EQ(view->avatarArea.get(), Data().GetAvatarArea());
    area = Data().GetAvatarArea();
  }
  MiboPhotoDataManager& Data() { return MiboPhotoDataManager::Instance(); }
  // Drops the depth that the projection also returns, since a touch has only x and y.
  Vector2 OnScreen(Vector3 world) const {
    const Vector3 p = view->renderTextureCamera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  Vector2 Button(int index) const { return OnScreen(area->buttons[std::size_t(index)]->transform()->position()); }
  void Tap(Vector2 at) {
    Engine::InputDriver::Tap(at);
    engine.Frames(3);
  }
  bool HandleShown() const { return area->HandleObject()->activeSelf(); }

  Engine::GameObject* avatar = nullptr;
  MiboPhotoRenderTexture* view = nullptr;
  MiboPhotoAvatarArea* area = nullptr;
};

TEST_F(MiboPhotoRenderTextureTest, TheViewShowsTheStageAndATouchOnTheAvatarShowsTheHandle) {
  EXPECT_EQ(view->GetComponent<Engine::RawImage>()->texture(), view->renderTextureCamera->targetTexture());
  EXPECT_FALSE(HandleShown()) << "the handle starts hidden";
  // Aims 0.8 units above the avatar's origin, so that the ray meets the body.
  Tap(OnScreen(avatar->transform()->position() + Vector3(0, 0.8f, 0)));
  ASSERT_TRUE(HandleShown());
  EXPECT_FALSE(view->isMove) << "a press on the avatar never starts a drag";
  const Vector3 expected = avatar->transform()->localPosition() + area->defaultHandlePosition;
  EXPECT_LT(Vector3::Distance(area->HandleObject()->transform()->position(), expected), 1e-4f);
}

TEST_F(MiboPhotoRenderTextureTest, TheHandleButtonsTurnSizeAndDismiss) {
  Tap(OnScreen(avatar->transform()->position() + Vector3(0, 0.8f, 0)));
  ASSERT_TRUE(HandleShown());
  Engine::Transform* body = avatar->transform();
  const float y = body->eulerAngles().y;
  Tap(Button(MiboPhotoAvatarArea::kRotateButton));
  // DeltaAngle gives the signed shortest turn, so the check survives the wrap at 360: from 0 to
  // 315 counts as -45, just as from 180 to 135 does.
  EXPECT_NEAR(Engine::Mathf::DeltaAngle(y, body->eulerAngles().y), -45, 1e-3);
  Tap(Button(MiboPhotoAvatarArea::kUpButton));
  // The scale starts at 1, so one press up must give 1.1 and the press down after it must lead
  // back to 1.0.
  EXPECT_NEAR(body->localScale().x, 1.1f, 1e-5);
  Tap(Button(MiboPhotoAvatarArea::kDownButton));
  EXPECT_NEAR(body->localScale().x, 1.0f, 1e-5);
  EXPECT_TRUE(HandleShown()) << "turning and sizing leave the handle up";
  Tap(Button(MiboPhotoAvatarArea::kCloseButton));
  EXPECT_FALSE(HandleShown());
}

TEST_F(MiboPhotoRenderTextureTest, ADragAfterTheMoveButtonMovesTheAvatarInXAndYOnly) {
  Tap(OnScreen(avatar->transform()->position() + Vector3(0, 0.8f, 0)));
  ASSERT_TRUE(HandleShown());
  const Vector3 start = avatar->transform()->position();
  const Vector2 from = Button(MiboPhotoAvatarArea::kMoveButton);
  // The finger goes down and stays down, unlike in Tap, because the drag lasts only while it is
  // held.
  Engine::InputDriver::BeginTouch(0, from);
  engine.Frames(1);
  ASSERT_TRUE(view->isMove);
  EXPECT_EQ(avatar->transform()->position(), start) << "the first frame only takes the reference";

  // A second finger holds everything, even a lift; the drag goes on once one finger is left.
  Engine::InputDriver::BeginTouch(1, from + Vector2(100, 0));
  Engine::InputDriver::MoveTouch(0, from + Vector2(-40, 0));
  engine.Frames(1);
  EXPECT_EQ(avatar->transform()->position(), start);
  Engine::InputDriver::EndTouch(1);
  engine.Frames(2);
  EXPECT_TRUE(view->isMove);

  // The finger already stands 40 to the left, so only the 30 upwards is new.
  Engine::InputDriver::MoveTouch(0, from + Vector2(-40, 30));
  engine.Frames(1);
  const Vector3 moved = avatar->transform()->position();
  EXPECT_GT(moved.y, start.y) << "up on the screen is up on the stage";
  EXPECT_EQ(moved.z, start.z) << "depth never changes";
  Engine::InputDriver::EndTouch(0);
  engine.Frames(2);
  EXPECT_FALSE(view->isMove);
  // Lifting the last finger must clear the stored drag position along with the flag.
  EXPECT_EQ(view->worldPosition, Vector3::zero());
}

}  // namespace
}  // namespace Plimora
