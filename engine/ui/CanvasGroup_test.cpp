/*
 * Checks the static queries of CanvasGroup from a leaf under two nested groups, changing one
 * setting at a time so that each expectation builds on the state left before it, then the
 * transform a group needs.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "engine/ui/UITestScene.h"

namespace Engine {
namespace {

TEST(CanvasGroup, SettingsCombineDownTheTreeUntilAGroupIgnoresItsParents) {
  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(1000, 800);
  RectTransform* outer = UITestScene::MakeRect("Outer", canvas->transform(), {100, 100});
  RectTransform* inner = UITestScene::MakeRect("Inner", outer, {100, 100});
  RectTransform* leaf = UITestScene::MakeRect("Leaf", inner, {100, 100});
  auto* a = outer->gameObject()->AddComponent<CanvasGroup>();
  auto* b = inner->gameObject()->AddComponent<CanvasGroup>();
  a->SetAlpha(0.5f);
  b->SetAlpha(0.5f);
  a->SetInteractable(false);
  EXPECT_FLOAT_EQ(CanvasGroup::Alpha(leaf), 0.25f);
  // Inner allows input by default, so the walk goes on to outer, which refuses.
  EXPECT_FALSE(CanvasGroup::AllowInteraction(leaf));
  b->SetIgnoreParentGroups(true);
  // Inner counts its own 0.5 and ends the walk, so outer's alpha and refusal are not reached.
  EXPECT_FLOAT_EQ(CanvasGroup::Alpha(leaf), 0.5f);
  EXPECT_TRUE(CanvasGroup::AllowInteraction(leaf));
  b->SetIgnoreParentGroups(false);
  a->SetEnabled(false);
  EXPECT_TRUE(CanvasGroup::AllowInteraction(leaf)) << "a switched-off group has no say";
  a->SetAlpha(2);
  EXPECT_EQ(a->alpha(), 1);
}

TEST(CanvasGroup, PutsARectTransformOnItsObject) {
  TestEngine engine;
  GameObject* plain = GameObject::Create("Plain");
  auto* group = plain->AddComponent<CanvasGroup>();
  // Read after the group is added, since the object was created without asking for a
  // RectTransform.
  EXPECT_NE(RectTransform::Of(plain->transform()), nullptr);
  EXPECT_EQ(group->rectTransform(), plain->transform());
}

}  // namespace
}  // namespace Engine
