#include "plimora/avatar/SelectEmotionUI.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/avatar/PlayerRigTesting.h"
#include "plimora/ui/BundleTesting.h"

namespace Plimora {
namespace {

class SelectEmotionUITest : public Testing::PlayerRigTest {
 protected:
  void SetUp() override {
    AvatarAnimationGroup::Register();
    bundle = UI::Testing::LoadDefaultBundle();
    PlayerRigTest::SetUp();
    picker = client->PlayerEmotionUI();
  }
  void TearDown() override {
    if (bundle) bundle->Unload(true);
    PlayerRigTest::TearDown();
  }
  void Open() {
    ASSERT_TRUE(Engine::UIDriver::Click(client->EmotionButton()->gameObject()));
    engine.Frames(3);
    ASSERT_TRUE(picker->gameObject()->activeSelf());
  }
  bool Playing(const char* state) const { return BodyAnimator()->GetCurrentAnimatorStateInfo(0).IsName(state); }

  std::shared_ptr<Engine::AssetBundle> bundle;
  SelectEmotionUI* picker = nullptr;
};

TEST_F(SelectEmotionUITest, ListsTheShippedEmotesAndPlaysThePickedOneUntilItIsSwitchedOff) {
  Open();
  const std::vector<UI::ItemButton*> buttons = picker->ItemButtons();
  ASSERT_EQ(buttons.size(), 4u);
  EXPECT_TRUE(buttons[0]->ToggleButton()->isOn()) << "the entry with id 1 starts selected";

  ASSERT_TRUE(Engine::UIDriver::Click(buttons[1]->gameObject()));  // "Clap"
  engine.Frames(3);
  EXPECT_TRUE(Playing("Clap"));
  EXPECT_EQ(Reports(Engine::Animator::StringToHash("Clap")), 1);
  EXPECT_TRUE(controller->IsPlayingEmotionAnimation());

  // Re-opening the picker while the emote plays switches its toggle off: back to "Idle".
  picker->OnClickCloseButton();
  engine.Frames(1);
  Open();
  engine.Frames(1);
  EXPECT_TRUE(Playing("Idle"));
  EXPECT_EQ(picker->ItemButtons().size(), 4u) << "rebuilt, not doubled";
}

}  // namespace
}  // namespace Plimora
