/*
 * Checks two things about the avatar stage: which player it hands out for the preview, and that
 * its capture camera switches independently of the main one. Each test builds its stage through
 * MakeStage, which can put a player on the product root beforehand. The second test also drags the
 * preview image to show that the staged avatar turns with it.
 */
#include "plimora/ui/DecorateAvatarPreviewPlace.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "plimora/ui/PreviewObjectController.h"

namespace Plimora::UI {
namespace {

class DecorateAvatarPreviewPlaceTest : public ::testing::Test {
 protected:
  DecorateAvatarPreviewPlace* MakeStage(bool rootHasPlayer) {
    Engine::GameObject* stage = Engine::GameObject::Create("DecorateAvatarPreviewPlace");
    auto* place = stage->AddComponent<DecorateAvatarPreviewPlace>();
    place->_productRoot = Engine::GameObject::Create("ProductRoot", stage->transform())->transform();
    place->_placeCamera = Engine::GameObject::Create("PlaceCamera", stage->transform())->AddComponent<Engine::Camera>();
    place->_avatarCaptureCamera =
        Engine::GameObject::Create("CaptureCamera", stage->transform())->AddComponent<Engine::Camera>();
    // `placed` is written only when the root is given a player, so it stays null in the other
    // case.
    if (rootHasPlayer) placed = place->ProductRoot()->gameObject()->AddComponent<Player>();
    return place;
  }
  // The test framework builds a new fixture for each test, so each one gets its own engine and no
  // objects carry over.
  Engine::TestEngine engine;
  Player* placed = nullptr;
};

TEST_F(DecorateAvatarPreviewPlaceTest, ThePreviewPlayerIsTheRootsOwnOrOneAddedOnceAndKept) {
  // Covers both starting points: a root without a player, where one must be added, and a root that
  // already has one.
  for (bool rootHasPlayer : {false, true}) {
    SCOPED_TRACE(rootHasPlayer);
    placed = nullptr;
    DecorateAvatarPreviewPlace* place = MakeStage(rootHasPlayer);
    Player* player = place->PreviewPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject(), place->ProductRoot()->gameObject());
    if (rootHasPlayer) {
      // A player already on the root has to be handed out itself, not passed over for a new one.
      EXPECT_EQ(player, placed);
    }
    // Asking twice must give the same player, and the count of 1 on the root shows that neither
    // call added a spare.
    EXPECT_EQ(place->PreviewPlayer(), player);
    EXPECT_EQ(place->ProductRoot()->GetComponents<Player>().size(), 1u);
  }
}

TEST_F(DecorateAvatarPreviewPlaceTest, TheCaptureCameraSwitchesAndThePreviewImageTurnsTheStagedAvatar) {
  DecorateAvatarPreviewPlace* place = MakeStage(false);
  place->ActivateCaptureCamera();
  EXPECT_TRUE(place->AvatarCaptureCamera()->gameObject()->activeSelf());
  place->DeactivateCaptureCamera();
  EXPECT_FALSE(place->AvatarCaptureCamera()->gameObject()->activeSelf());
  // The main camera is on an object of its own, so switching the capture camera off leaves it
  // active.
  EXPECT_TRUE(place->PlaceCamera()->gameObject()->activeSelf());

  // The screen side: the preview image turns what stands on the stage.
  Engine::GameObject* view = Engine::GameObject::Create("PreviewImage");
  auto* controller = view->AddComponent<PreviewObjectController>();
  controller->SetPreviewObject(place->PreviewPlayer()->gameObject());
  Engine::PointerEventData drag;
  // A purely sideways drag, which should turn the avatar about its vertical axis.
  drag.delta = {50, 0};
  engine.Frames(1);
  controller->OnDrag(drag);
  // The preview player is on the product root's object, so the turn shows in the root's y angle.
  // Only the fact of turning is checked, not its direction or size.
  EXPECT_NE(place->ProductRoot()->eulerAngles().y, 0);
}

}  // namespace
}  // namespace Plimora::UI
