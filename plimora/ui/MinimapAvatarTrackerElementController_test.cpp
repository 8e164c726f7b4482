/*
 * Runs the avatar markers under a minimap controller with no session, so the branch for the local
 * player is tested. SetUp registers a marker template and puts the element controller on the
 * minimap's GameObject; the test then moves the player and reads the marker after a frame each
 * time.
 */
#include "plimora/ui/MinimapAvatarTrackerElementController.h"

#include <gtest/gtest.h>

#include "plimora/ui/MinimapTesting.h"

namespace Plimora::UI {
namespace {

// Without a session: one marker follows the local player.
class MinimapAvatarTrackerElementControllerTest : public Testing::MinimapTest {
 protected:
  static constexpr const char* kMyPath = "Blueprints/UI/Minimap/Me";

  void SetUp() override {
    MinimapTest::SetUp();
    Engine::Blueprints::Register(kMyPath, [](Engine::GameObject& root) {
      UIBuild::Place(root, {40, 40});
      root.AddComponent<MinimapAvatarTracker>();
      // The dot is the child whose active state shows whether the marker has been hidden.
      UIBuild::Child("Dot", root.transform(), {40, 40});
    });
    avatars = controller->gameObject()->AddComponent<MinimapAvatarTrackerElementController>();
    avatars->myBlueprint = Engine::Blueprints::Get(kMyPath)->GetComponent<MinimapAvatarTracker>();
    // The controller collects its element controllers when it wakes: wake a fresh one.
    Engine::DestroyImmediate(controller);
    // The old controller has to be gone by now: its OnDestroy clears the static instance, and with
    // that still set this one's Awake would take itself for a duplicate and destroy the GameObject
    // they share.
    controller = avatars->gameObject()->AddComponent<MinimapController>();
    controller->minimapCamera = avatars->gameObject()->GetComponentInChildren<Engine::Camera>(true);
  }

  MinimapAvatarTrackerElementController* avatars = nullptr;
};

TEST_F(MinimapAvatarTrackerElementControllerTest, TheOwnMarkerFollowsThePlayerHidesInStoresAndGoesAtHide) {
  ASSERT_TRUE(controller->Show());
  ASSERT_EQ(avatars->Trackers().size(), 1u);
  MinimapAvatarTracker* me = avatars->Trackers()[0].get();
  Engine::Transform* player = client->Player()->transform();
  EXPECT_EQ(me->ReferenceAvatarTransform(), player);

  player->SetPosition({-80, 0, 0});
  engine.Frames(1);
  EXPECT_NEAR(me->Rect()->anchoredPosition().x, -180, 0.05f);
  player->SetPosition({-80, -350, 0});  // inside a store
  engine.Frames(1);
  EXPECT_TRUE(me->IsHidden());
  EXPECT_FALSE(me->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_NEAR(me->Rect()->anchoredPosition().x, -180, 0.05f) << "not followed while hidden";
  player->SetPosition({0, 0, -30});
  engine.Frames(1);
  EXPECT_FALSE(me->IsHidden());
  EXPECT_TRUE(me->transform()->GetChild(0)->gameObject()->activeSelf());
  // World z ends up on the panel's vertical axis: z -30 comes out as y -90 here.
  EXPECT_NEAR(me->Rect()->anchoredPosition().y, -90, 0.05f);

  // The Ref turns empty when the marker is destroyed, whereas the plain pointer me would be left
  // dangling.
  Engine::Ref<MinimapAvatarTracker> marker(me);
  controller->Hide();
  engine.Frames(1);
  EXPECT_FALSE(marker);
  EXPECT_TRUE(avatars->Trackers().empty());
}

}  // namespace
}  // namespace Plimora::UI
