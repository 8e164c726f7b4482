/*
 * Drives the minimap in the town that MinimapTest builds and checks what the panel, the camera and
 * the teleport markers look like afterwards. Markers exist only between Show() and Hide(), so a
 * test that reads or taps one shows the minimap first. Destroyed objects are looked for only after
 * a frame has run, and so are the taps on a freshly made marker. The expected positions follow
 * from the fixture's camera, which looks straight down with a half height of 50.
 */
#include "plimora/ui/MinimapController.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/UIDriver.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/companions/Pet.h"
#include "plimora/ui/MinimapTesting.h"
#include "plimora/ui/TopToastMessageUI.h"

namespace Plimora::UI {
namespace {

class MinimapControllerTest : public Testing::MinimapTest {
 protected:
  MinimapTeleportButton* Marker(std::size_t i) const { return teleports->TeleportButtons().at(i).get(); }
  std::vector<TopToastMessageUI*> Toasts() { return LiveObjectsOfType<TopToastMessageUI>(); }
};

TEST_F(MinimapControllerTest, ShowMakesTheMarkersOnceAndHideTakesEverythingBack) {
  // Opening just the middle gate makes the expected locks alternate. Marker 0 has no gate and
  // marker i answers to gate i - 1, so a marker paired with a neighbouring gate would fail the
  // loop below.
  Gate(1)->Unlock(false);
  Engine::GameObject* camera = controller->MinimapCamera()->gameObject();
  EXPECT_FALSE(camera->activeSelf());
  ASSERT_TRUE(controller->Show());
  // A repeated Show() reports false, and the counts of 4 further down prove that it added no
  // second set of markers.
  EXPECT_FALSE(controller->Show());
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_TRUE(camera->activeSelf());
  const auto& target = controller->MinimapCamera()->targetTexture();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->width(), 1920);
  EXPECT_EQ(target->depth(), 32);
  EXPECT_EQ(panel->smallScreen->texture(), target);
  ASSERT_EQ(teleports->TeleportButtons().size(), 4u);
  ASSERT_EQ(panel->MinimapElements().size(), 4u);
  const bool locked[] = {false, true, false, true};  // always open, then gates 0..2
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Marker(i)->lockedButton->gameObject()->activeSelf(), locked[i]);
    EXPECT_EQ(Marker(i)->openButton->gameObject()->activeSelf(), !locked[i]);
  }

  // The Ref is taken before Hide() because the list is emptied there. It tests false once the
  // marker is destroyed, which the frame below gives time for.
  Engine::Ref<MinimapTeleportButton> first = Marker(0);
  EXPECT_TRUE(controller->Hide());
  EXPECT_FALSE(controller->Hide());
  engine.Frames(1);
  EXPECT_FALSE(first);
  EXPECT_TRUE(teleports->TeleportButtons().empty());
  EXPECT_FALSE(camera->activeSelf());
  EXPECT_EQ(controller->MinimapCamera()->targetTexture(), nullptr);
  EXPECT_EQ(panel->smallScreen->texture(), nullptr);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(MinimapControllerTest, MarkersStandWhereTheCameraSeesTheirPointInEitherView) {
  ASSERT_TRUE(controller->Show());
  // The view is 1920/1080 * 50 = 88.89 world units wide on each side of the centre. For marker 0,
  // 40 / 88.89 = 0.45 and 25 / 50 = 0.5 of the half view, which gives (0.45 * 200, 0.5 * 150) =
  // (90, 75) small and (0.45 * 960, 0.5 * 540) = (432, 270) full.
  struct Case {
    std::size_t marker;
    Engine::Vector2 small, full;  // views of 400 x 300 and 1920 x 1080 on a 1920 x 1080 screen
  } cases[] = {
      {0, {90, 75}, {432, 270}},     // (40, 25): right of and above the camera
      {1, {-180, 0}, {-864, 0}},     // (-80, 0)
      {2, {0, -90}, {0, -324}},      // (0, -30)
  };
  auto check = [&](bool full) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "marker " << c.marker << (full ? " full" : " small"));
      MinimapTeleportButton* marker = Marker(c.marker);
      const Engine::Vector2 at = marker->Rect()->anchoredPosition();
      const Engine::Vector2 want = full ? c.full : c.small;
      EXPECT_NEAR(at.x, want.x, 0.05f);
      EXPECT_NEAR(at.y, want.y, 0.05f);
      EXPECT_EQ(marker->transform()->parent(), (full ? panel->fullScreen : panel->smallScreen)->transform());
      EXPECT_FLOAT_EQ(marker->transform()->localScale().x, full ? 1.0f : 0.5f);
    }
  };
  check(false);
  EXPECT_TRUE(panel->smallScreen->transform()->parent()->gameObject()->activeSelf());
  panel->OnFullScreenButtonClicked();
  EXPECT_FALSE(panel->smallScreen->transform()->parent()->gameObject()->activeSelf());
  EXPECT_TRUE(panel->fullScreen->transform()->parent()->gameObject()->activeSelf());
  check(true);
  // Going back to the small view shows that the positions are worked out anew for each view and
  // that the halved scale does not build up.
  panel->ChangeSmallScreen();
  check(false);
}

TEST_F(MinimapControllerTest, TappingAnOpenTeleportMovesPlayerAndPetAndCloses) {
  Player* player = client->Player();
  Engine::GameObject* petObject = Engine::GameObject::Create("Pet");
  player->pet = petObject->AddComponent<Pet>();
  player->pet->Init(player, PetData{});
  // Following is switched off first, so that finding it on after the tap proves the teleport
  // restored it.
  player->pet->SetShouldFollowPlayer(false);
  // With a yaw of 90 degrees the quaternion's w is about 0.707, so the later check for 1 shows
  // that the teleport really reset the heading.
  player->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
  ASSERT_TRUE(controller->Show());
  engine.Frames(1);

  ASSERT_TRUE(Engine::UIDriver::Click(Marker(0)->openButton->gameObject()));
  const Engine::Vector3 at = player->transform()->position();
  EXPECT_NEAR(at.x, 40, 1e-4);
  EXPECT_NEAR(at.z, 25, 1e-4);
  EXPECT_NEAR(player->transform()->rotation().w, 1, 1e-6);
  EXPECT_TRUE(player->pet->ShouldFollowPlayer());
  // Its start place beside the player, from where it has just begun to walk up.
  EXPECT_NEAR(petObject->transform()->position().x, 37, 0.2);
  // The pet stands 3 units short of the player on both axes, 40 - 3 and 25 - 3. The tolerance of
  // 0.2 leaves room for its first steps.
  EXPECT_NEAR(petObject->transform()->position().z, 22, 0.2);
  EXPECT_FALSE(controller->IsShow());
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(MinimapControllerTest, TappingALockedTeleportToastsOnceAndMovesNobody) {
  ASSERT_TRUE(controller->Show());
  engine.Frames(1);
  Engine::Button* locked = Marker(1)->lockedButton.get();
  ASSERT_TRUE(Engine::UIDriver::Click(locked->gameObject()));
  EXPECT_FALSE(locked->interactable());
  ASSERT_EQ(Toasts().size(), 1u);
  EXPECT_EQ(Toasts()[0]->_text->text(), "아직 열리지 않은 공간입니다.");
  // The result of this click is not asserted, since the button is not interactable now; what
  // counts is that no second toast appears.
  Engine::UIDriver::Click(locked->gameObject());  // while the toast runs
  EXPECT_EQ(Toasts().size(), 1u);
  EXPECT_TRUE(controller->IsShow());
  EXPECT_NEAR(client->Player()->transform()->position().x, 0, 1e-6);

  // The button comes back only when the awaited toast has ended, so this runs frames until then,
  // 200 at the most.
  engine.FramesUntil([&] { return locked->interactable(); }, 200);
  EXPECT_TRUE(locked->interactable());
  EXPECT_GE(Engine::Time::time(), 3.0);
}

TEST_F(MinimapControllerTest, EnteringAStoreHidesTheMinimapAndMakesItUnshowable) {
  EXPECT_TRUE(MinimapController::IsShowable());
  ASSERT_TRUE(controller->Show());
  // The test never calls Hide() itself: entering the store has to close the minimap.
  client->Player()->OnEnterStore();
  engine.Frames(1);
  EXPECT_FALSE(controller->IsShow());
  EXPECT_FALSE(MinimapController::IsShowable());
  client->Player()->OnExitStore();
  EXPECT_TRUE(MinimapController::IsShowable());
}

TEST_F(MinimapControllerTest, ASecondControllerDestroysItselfAndTheFirstStays) {
  Engine::GameObject* other = Engine::GameObject::Create("OtherMinimap");
  other->AddComponent<MinimapController>();
  engine.Frames(1);
  // The first controller must remain the instance even though the second one woke later.
  EXPECT_EQ(MinimapController::Instance(), controller);
  EXPECT_EQ(Engine::GameObject::Find("OtherMinimap"), nullptr);
}

}  // namespace
}  // namespace Plimora::UI
