/*
 * Works the shorts panel's edit lists from outside: each test starts with a fresh screen under a
 * 1920x1080 canvas, with both callbacks recording the names they are handed. The tests switch
 * toggles directly or click through the driver, then compare the records and the toggles' state.
 * Where a whole record is compared, an extra call fails as well as a wrong one.
 */
#include "plimora/media/TivraSceneEditUI.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITestScene.h"
#include "plimora/media/TivraShortsBlueprints.h"
#include "plimora/ui/BundleTesting.h"

namespace Plimora {
namespace {

// The edit lists from their shipped template, filled from the shipped default bundle's tables.
class TivraSceneEditUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    TivraShortsBlueprints::Register();
    ASSERT_TRUE(UI::Testing::LoadDefaultBundle());
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080);
    Engine::GameObject* screen =
        Engine::Instantiate(Engine::Blueprints::Get(TivraShortsBlueprints::kSceneEdit), canvas->transform());
    edit = screen->GetComponentInChildren<TivraSceneEditUI>(true);
    ASSERT_NE(edit, nullptr);
    // Set before Create, so a choice handed on while the lists are being filled would be recorded
    // too; an empty optional is written as "none".
    edit->OnChangeEmotion = [this](const std::optional<TivraShortEmotionInfo>& e) {
      emotions.push_back(e ? e->name : "none");
    };
    edit->OnChangeFrame = [this](const TivraShortFrameInfo& f) { frames.push_back(f.name); };
    edit->Create();
    engine.Frames(2);
  }
  std::vector<TivraShortsEmotionItem*> Emotions() const { return edit->avatarScroll->EmotionItems(); }
  const std::vector<Engine::Ref<TivraShortsFrameItem>>& Frames() const { return edit->frameScroll->frameItems; }

  Engine::TestEngine engine;
  TivraSceneEditUI* edit = nullptr;
  std::vector<std::string> emotions;
  std::vector<std::string> frames;
};

TEST_F(TivraSceneEditUITest, EmotionsComeByGroupAsOneChoiceAndSwitchingTheLastOffHandsNone) {
  ASSERT_TRUE(edit->avatarScroll->gameObject()->activeSelf());
  EXPECT_FALSE(edit->frameScroll->gameObject()->activeSelf());
  const auto& groups = edit->avatarScroll->emotionGroups;
  ASSERT_EQ(groups.size(), 5u);
  EXPECT_EQ(groups[1]->titleText->text(), "슬픔");
  const std::vector<TivraShortsEmotionItem*> all = Emotions();
  ASSERT_EQ(all.size(), 11u);
  // The flat list runs on across the groups: index 3 is already a sad emotion of the second group.
  EXPECT_EQ(all[3]->GetEmotionInfo().animationClip, "GlimmetAnimations/sad_01");

  all[0]->GetToggle()->SetIsOn(true);
  all[3]->GetToggle()->SetIsOn(true);
  EXPECT_FALSE(all[0]->GetToggle()->isOn()) << "one emotion across the groups";
  EXPECT_EQ(edit->FindActiveEmotionToggle(), all[3]);
  all[3]->GetToggle()->SetIsOn(false);
  EXPECT_EQ(edit->FindActiveEmotionToggle(), nullptr);
  // Three switches leave four entries: the second one, which also turns the first toggle off,
  // records its emotion twice. No entry comes before the first switch, so opening the lists hands
  // on no emotion.
  EXPECT_EQ(emotions, (std::vector<std::string>{"기쁨 1", "슬픔 1", "슬픔 1", "none"}));
}

TEST_F(TivraSceneEditUITest, FramesStartAtTheDefaultAndARefreshBringsItBackWithNoEmotion) {
  EXPECT_TRUE(Engine::UIDriver::Click(edit->frameToggle->gameObject()));
  ASSERT_TRUE(edit->frameScroll->gameObject()->activeSelf());
  EXPECT_FALSE(edit->avatarScroll->gameObject()->activeSelf());
  ASSERT_EQ(Frames().size(), 4u);
  EXPECT_TRUE(Frames()[0]->GetInfo().isDefault);
  EXPECT_TRUE(Frames()[0]->GetToggle()->isOn());
  engine.Frames(2);
  EXPECT_TRUE(Engine::UIDriver::Click(Frames()[2]->gameObject()));
  // Only the click on the third frame is recorded: neither the default chosen at the start nor the
  // change of tab is handed on.
  EXPECT_EQ(frames, std::vector<std::string>{"꽃"});
  EXPECT_FALSE(Frames()[0]->GetToggle()->isOn());

  // Gives the refresh an emotion to clear, although the emotion list is hidden by now.
  Emotions()[1]->GetToggle()->SetIsOn(true);
  edit->Refresh();
  EXPECT_TRUE(Frames()[0]->GetToggle()->isOn());
  EXPECT_FALSE(Frames()[2]->GetToggle()->isOn());
  EXPECT_EQ(edit->FindActiveEmotionToggle(), nullptr);
  EXPECT_EQ(emotions.back(), "none");
}

}  // namespace
}  // namespace Plimora
