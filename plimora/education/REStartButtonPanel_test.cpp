/*
 * Checks the panel's whole cycle against a real avatar: shown, dressed and posed, put away,
 * dressed again on return, and hidden. The fixture saves an outfit that differs by its shoe
 * number, so the tests can tell which outfit the preview wears.
 */
#include "plimora/education/REStartButtonPanel.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/AvatarManager.h"
#include "plimora/education/EducationUITesting.h"

namespace Plimora::Testing {
namespace {

// The start panel as the lobby makes it, signed in, with the avatars' saved set held by the manager.
class REStartButtonPanelTest : public EducationPanelTest {
 protected:
  void SetUp() override {
    EducationPanelTest::SetUp();
    // The outfit is saved before the panel exists, so the first dressing already has to pick up
    // shoes 4.
    Dress(4);
    Engine::GameObject* root = Engine::GameObject::Create("RoadEducationStartButtonPanel");
    REStartButtonPanel::BuildInto(*root);
    panel = root->GetComponent<REStartButtonPanel>();
  }
  static void Dress(std::int32_t shoes) {
    AvatarSet set = AvatarManager::GetDefaultAvatarSet();
    set.current->shoes = shoes;
    AvatarManager::Instance()->SetAvatarSet(set);
  }
  // A missing player, body or animator counts as not posed, so this can be polled from the first
  // frame on.
  bool Posed() const {
    Player* player = panel->PreviewPlayer();
    Avatar* body = player ? player->CurrentAvatar() : nullptr;
    auto* animator = body ? body->GetComponentInChildren<Engine::Animator>() : nullptr;
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(REStartButtonPanel::PreviewPlayerAnimationName);
  }
  float Height() const { return panel->transform()->localPosition().y; }

  REStartButtonPanel* panel = nullptr;
};

TEST_F(REStartButtonPanelTest, ShownItRisesWithTheUsersAvatarPosedAndAReturnDressesItAgain) {
  panel->Show();
  // Read before any frame has run, so the panel is still at its hidden height.
  EXPECT_EQ(Height(), REStartButtonPanel::HideY) << "it rises from below its place";
  ASSERT_TRUE(engine.FramesUntil([&] { return Posed(); }));
  EXPECT_EQ(panel->PreviewPlayer()->gameObject()->name(), "PreviewPlayer");
  EXPECT_EQ(panel->PreviewPlayer()->transform()->parent(), panel->previewSpawnTransform.get());
  EXPECT_EQ(panel->PreviewPlayer()->CurrentAvatarInfo().Shoes(), 4);
  ASSERT_TRUE(engine.FramesUntil([&] { return Height() == 0; }));

  // Away, the outfit changes and the body plays something else; back, both are redone.
  panel->gameObject()->SetActive(false);
  Dress(2);
  // The search includes inactive objects because the panel is switched off. Playing another
  // animation makes sure that the pose seen later was set anew.
  panel->PreviewPlayer()->CurrentAvatar()->GetComponentInChildren<Engine::Animator>(true)->Play("Idle");
  panel->gameObject()->SetActive(true);
  // Both conditions are polled together, as the outfit loads over several frames and the pose
  // follows it.
  ASSERT_TRUE(engine.FramesUntil([&] { return panel->PreviewPlayer()->CurrentAvatarInfo().Shoes() == 2 && Posed(); }));
  Player* first = panel->PreviewPlayer();
  panel->Show();
  engine.Frames(2);
  EXPECT_EQ(panel->PreviewPlayer(), first) << "one preview avatar a panel";

  panel->Hide(false);
  ASSERT_TRUE(engine.FramesUntil([&] { return Height() == REStartButtonPanel::HideY; }));
}

}  // namespace
}  // namespace Plimora::Testing
