/*
 * Exercises the overlay's sub-panel lists through the ScreenUITest fixture, which supplies the
 * overlay, one fixed sub-panel and the Strip helper. The tests follow a dynamic sub-panel from its
 * first request through lookup, refresh and removal to a scene unload. Where an object should be
 * gone, they hold it in an Engine::Ref, which turns false on destruction, as a raw pointer could
 * not tell.
 */
#include "plimora/ui/ScreenUIManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "plimora/ui/ScreenUITesting.h"

namespace Plimora::UI {
namespace {

class ScreenUIManagerTest : public Testing::ScreenUITest {};

TEST_F(ScreenUIManagerTest, FixedSubPanelsComeFirstThenDynamicOnesInTheOrderAdded) {
  ASSERT_EQ(overlay->staticControlPanelUIs().size(), 1u);
  EXPECT_EQ(overlay->staticControlPanelUIs()[0].get(), fixedPanel);

  // The pair is requested before the strip, and the expected uilist below relies on that order.
  auto* pair = overlay->GetOrAddDynamicUIPanel<Indoor_GotoTownOrOutUI>(Indoor_GotoTownOrOutUI::kBlueprintPath);
  ActionUI* strip = Strip();
  ASSERT_NE(pair, nullptr);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->transform()->parent(), overlay->transform());
  EXPECT_EQ(overlay->uilist(), (std::vector<ScreenUIPanelBase*>{fixedPanel, pair, strip}));
  EXPECT_EQ(Strip(), strip) << "kept under its path";
  // The lookup casts dynamically, so asking for the base type finds the Indoor_GotoTownOrOutUI.
  // Asked for ScreenUIPanelBase, every panel fits and the first fixed one wins.
  EXPECT_EQ(overlay->GetUIPanel<GotoTownOrOutUI>(), pair);
  EXPECT_EQ(overlay->GetUIPanel<ScreenUIPanelBase>(), fixedPanel);
  EXPECT_EQ(overlay->GetUIPanel("RightButtons"), fixedPanel);
  EXPECT_EQ(overlay->GetUIPanel(strip->gameObject()->name()), strip);
  EXPECT_EQ(overlay->GetUIPanel("Minimap"), nullptr);
}

TEST_F(ScreenUIManagerTest, APathOfAnotherTypeOrATemplateThatDoesNotLoadGivesNone) {
  ActionUI* strip = Strip();
  Engine::LogCapture log;
  EXPECT_EQ(overlay->GetOrAddDynamicUIPanel<GotoTownOrOutUI>(ActionUI::kBlueprintPath), nullptr);
  // A path already held returns before any load is tried, so a wrong type gives null without an
  // error in the log.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
  EXPECT_EQ(Strip(), strip) << "the stored sub-panel stays";

  const std::string missing = "Blueprints/UI/ScreenUI/Weather";
  EXPECT_EQ(overlay->GetOrAddDynamicUIPanel<ActionUI>(missing), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "ActionUI UI를 생성할 수 없습니다. :" + missing));
  EXPECT_EQ(overlay->dynamicControlPanelUIs().size(), 1u);
  const int errorsAfterFirst = log.Count(Engine::LogType::Error);
  EXPECT_EQ(overlay->GetOrAddDynamicUIPanel<ActionUI>(missing), nullptr);
  // The loader may log lines of its own, so the test counts the errors of one failed try and
  // expects exactly twice as many after the second.
  EXPECT_EQ(log.Count(Engine::LogType::Error), errorsAfterFirst * 2) << "tried again, nothing was stored";
}

TEST_F(ScreenUIManagerTest, RemovingByTypeTakesOneOrEveryPathAndLeavesOtherTypes) {
  auto pairAt = [&](const char* path) { return overlay->GetOrAddDynamicUIPanel<Indoor_GotoTownOrOutUI>(path); };
  Engine::Ref<Indoor_GotoTownOrOutUI> indoor = pairAt(Indoor_GotoTownOrOutUI::kBlueprintPath);
  Engine::Ref<Indoor_GotoTownOrOutUI> studio = pairAt(kStudioPairPath);
  Engine::Ref<ActionUI> strip = Strip();

  overlay->RemoveDynamicUIPanel<Indoor_GotoTownOrOutUI>(std::string(kStudioPairPath));
  overlay->RemoveDynamicUIPanel<ActionUI>(std::string(kStudioPairPath));  // another type's path: nothing
  // Destruction takes effect with the frame, so the Refs are read only after one has passed.
  engine.Frames(1);
  EXPECT_FALSE(studio);
  EXPECT_TRUE(indoor && strip);

  // Loads the studio pair again so that two paths hold the type when the call without a path has
  // to clear them both.
  pairAt(kStudioPairPath);
  overlay->RemoveDynamicUIPanel<Indoor_GotoTownOrOutUI>();
  engine.Frames(1);
  EXPECT_FALSE(indoor);
  EXPECT_EQ(overlay->uilist(), (std::vector<ScreenUIPanelBase*>{fixedPanel, strip.get()}));
  EXPECT_NE(pairAt(Indoor_GotoTownOrOutUI::kBlueprintPath), nullptr) << "a removed path loads again";
}

TEST_F(ScreenUIManagerTest, ASceneUnloadDestroysTheDynamicSubPanelsAndKeepsTheFixedOnes) {
  ActionUI* strip = Strip();
  strip->ActiveButton("Sit");
  Engine::Ref<ActionUI> old = strip;
  // Loading another scene unloads the current one, which raises sceneUnloaded and runs
  // OnSceneUnloaded on the overlay.
  Load("MiboHome");
  EXPECT_FALSE(old);
  EXPECT_TRUE(overlay->dynamicControlPanelUIs().empty());
  EXPECT_EQ(overlay->uilist(), std::vector<ScreenUIPanelBase*>{fixedPanel});
  ActionUI* fresh = Strip();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->Item("Sit"), nullptr) << "a new strip starts without buttons";
}

TEST_F(ScreenUIManagerTest, SubPanelsLayOutWhenTheyStartAndWhenTheOverlayAsks) {
  // The rows depend on their order: -1 and 7 leave the pair where layout 3 put it, at 221, while
  // the strip's padding goes back from 166 to 443.
  const struct {
    int layout;
    int stripPadding;
    Engine::Vector2 pair;
  } cases[] = {{0, 443, {-143, 0}}, {1, 443, {-143, 134}}, {2, 443, {-143, 156}}, {3, 166, {-143, 221}},
               {-1, 443, {-143, 221}}, {7, 443, {-143, 221}}};
  // Set before the sub-panels exist, so the 134 checked below comes from their own start and not
  // from a refresh by the overlay.
  SetLayout(1);
  ActionUI* strip = Strip();
  auto* pair = overlay->GetOrAddDynamicUIPanel<Indoor_GotoTownOrOutUI>(Indoor_GotoTownOrOutUI::kBlueprintPath);
  engine.Frames(1);  // they start
  auto* row = strip->GetComponent<Engine::HorizontalLayoutGroup>();
  auto* pairRect = Engine::RectTransform::Of(pair->transform());
  EXPECT_EQ(pairRect->anchoredPosition(), Engine::Vector2(-143, 134));
  // Only the difference counts, since the fixed sub-panel may have been refreshed earlier. Six
  // rows with one request each must add exactly 6.
  const int before = fixedPanel->refreshes;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    SetLayout(c.layout);
    overlay->RefreshButtonPosition();
    EXPECT_EQ(row->padding().right, c.stripPadding);
    EXPECT_EQ(pairRect->anchoredPosition(), c.pair) << "a layout outside 0 to 3 leaves the pair";
  }
  EXPECT_EQ(fixedPanel->refreshes - before, 6) << "the inactive fixed sub-panel is asked too";
}

}  // namespace
}  // namespace Plimora::UI
