/*
 * Drives the shorts preview with simulated fingers and checks what reaches the avatar and its
 * handle. Touch points are found by projecting world positions through the area's camera, so the
 * tests follow the layout of the area and hold no fixed pixel positions.
 */
#include "plimora/media/RenderTextureClick.h"

#include <gtest/gtest.h>

#include "engine/input/InputDriver.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UITestScene.h"
#include "plimora/media/TivraShortsTesting.h"

namespace Plimora {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// The shipped area with a shown avatar, seen through a preview filling a screen of the area
// texture's size, its pivot in the lower left corner: preview units are the area camera's pixels.
class RenderTextureClickTest : public Testing::TivraShortsTest {
 protected:
  void SetUp() override {
    TivraShortsTest::SetUp();
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(360, 640);
    Engine::RectTransform* rect =
        Engine::UITestScene::MakeRect("Preview", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {1, 1});
    rect->SetPivot({0, 0});
    rect->gameObject()->AddComponent<Engine::RawImage>();
    controller = OpenArea();
    ASSERT_NE(controller, nullptr);
    avatar = Data().GetAvatar();
    avatar->SetActive(true);
    view = rect->gameObject()->AddComponent<RenderTextureClick>();
    // The view fetches its controller in Update, so frames have to pass before the camera used by
    // OnScreen is set.
    engine.Frames(2);
    ASSERT_EQ(view->avatarController.get(), controller);
  }
  Vector2 OnScreen(Vector3 world) const {
    const Vector3 p = view->renderTextureCamera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // Aims 1.4 units above the avatar's origin, so that the ray meets the body and not the ground
  // point.
  Vector2 AvatarPoint() const { return OnScreen(avatar->transform()->position() + Vector3(0, 1.4f, 0)); }
  Vector2 Button(int index) const { return OnScreen(controller->buttons[std::size_t(index)]->transform()->position()); }
  void Tap(Vector2 at) {
    Engine::InputDriver::Tap(at);
    // Gives the view's Update time to see the touch before the test looks at the result.
    engine.Frames(3);
  }
  bool HandleShown() const { return controller->HandleObject()->activeSelf(); }

  TivraShortsAvatarController* controller = nullptr;
  Engine::GameObject* avatar = nullptr;
  RenderTextureClick* view = nullptr;
};

TEST_F(RenderTextureClickTest, ThePreviewShowsTheAreaAndTakesTouchesInEditModeOnly) {
  EXPECT_EQ(view->GetComponent<Engine::RawImage>()->texture(), view->renderTextureCamera->targetTexture());
  Tap(AvatarPoint());
  EXPECT_FALSE(HandleShown()) << "view mode ignores touches";
  view->SetMode(true);
  Tap(AvatarPoint());
  EXPECT_TRUE(HandleShown());
  EXPECT_FALSE(view->isMove) << "a touch on the avatar starts no drag";
  Tap(Button(AvatarHandle::kRotateButton));
  EXPECT_NEAR(avatar->transform()->eulerAngles().y, 135, 1e-3);
}

TEST_F(RenderTextureClickTest, ADragOnTheMoveButtonMovesHandleAndAvatarAlikeInXAndYOnly) {
  view->SetMode(true);
  // Shows the handle directly, without a tap on the avatar, because the move button must be there
  // for the ray to hit.
  controller->ActiveHandle();
  Engine::Transform* body = avatar->transform();
  Engine::Transform* handle = controller->HandleObject()->transform();
  const Vector3 bodyStart = body->position();
  const Vector3 handleStart = handle->position();
  const Vector2 from = Button(AvatarHandle::kMoveButton);
  Engine::InputDriver::BeginTouch(0, from);
  // In this frame the press sets isMove, and the drag step that follows has a movement of zero, so
  // it only stores the reference.
  engine.Frames(1);
  ASSERT_TRUE(view->isMove);
  EXPECT_EQ(body->position(), bodyStart) << "the first frame only takes the reference";

  Engine::InputDriver::BeginTouch(1, from + Vector2(100, 0));
  // While two fingers are down GetTouch returns at once and offset keeps its old value. The 40
  // pixels to the left are therefore still due when one finger is left.
  Engine::InputDriver::MoveTouch(0, from + Vector2(-40, 0));
  engine.Frames(1);
  EXPECT_EQ(body->position(), bodyStart) << "two fingers move nothing";
  Engine::InputDriver::EndTouch(1);
  engine.Frames(2);

  // Positions are counted from the start of the drag: after the earlier 40 to the left, this moves
  // the finger only 30 up.
  Engine::InputDriver::MoveTouch(0, from + Vector2(-40, 30));
  engine.Frames(1);
  const Vector3 bodyMoved = body->position() - bodyStart;
  const Vector3 handleMoved = handle->position() - handleStart;
  EXPECT_GT(bodyMoved.y, 0) << "up on the screen is up in the area";
  EXPECT_EQ(bodyMoved.z, 0) << "never in depth";
  EXPECT_LT(Vector3::Distance(bodyMoved, handleMoved), 1e-4f) << "the handle goes with the avatar";

  view->SetMode(false);
  EXPECT_FALSE(view->isMove) << "leaving edit mode ends the drag";
  EXPECT_EQ(view->worldPosition, Vector3::zero());
  // The finger is still down, but outside edit mode Update no longer calls GetTouch, so the avatar
  // must stay where it was.
  Engine::InputDriver::MoveTouch(0, from + Vector2(0, 90));
  engine.Frames(1);
  EXPECT_EQ(body->position() - bodyStart, bodyMoved);
  // Lifts the simulated finger so that no touch is left down at the end of the test.
  Engine::InputDriver::EndTouch(0);
  engine.Frames(1);
}

}  // namespace
}  // namespace Plimora
