/*
 * Tests when changed rows reach their final positions: before LateUpdate of the same frame, at
 * once on a forced rebuild, and after a plain child is switched off or reordered. The fixture puts
 * a vertical group on a list under a canvas, and Row adds children with a preferred height. The
 * probe lets a test run code inside Update and LateUpdate of a running frame.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/TestEngine.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UITestScene.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {
namespace {

using UITestScene::MakeRect;

class Probe : public Behaviour {
 public:
  std::function<void()> update, lateUpdate;
  void Update() override {
    if (update) update();
  }
  void LateUpdate() override {
    if (lateUpdate) lateUpdate();
  }
};

class LayoutRebuilderTest : public ::testing::Test {
 protected:
  RectTransform* Row(const char* name, float height) {
    RectTransform* rt = MakeRect(name, list, {10, 10});
    rt->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(height);
    return rt;
  }

  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(1000, 800);
  RectTransform* list = MakeRect("List", canvas->transform(), {200, 400});
  // Members are initialised in declaration order, so this must stay below list, which it reads.
  VerticalLayoutGroup* group = [this] {
    auto* g = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    g->SetChildForceExpandHeight(false);
    return g;
  }();
  Probe* probe = GameObject::Create("Probe")->AddComponent<Probe>();
};

TEST_F(LayoutRebuilderTest, ChangesMadeInUpdateAreLaidOutBeforeLateUpdate) {
  Row("A", 40);
  engine.Frames(1);
  RectTransform* added = nullptr;
  float seenInLate = 0;
  probe->update = [&] {
    // Runs in each Update, so the check keeps it from adding a second row.
    if (!added) added = Row("B", 40);
  };
  probe->lateUpdate = [&] { seenInLate = added ? added->anchoredPosition().y : 0; };
  engine.Frames(1);
  // Row A takes 40 and half of B is 20, which puts B's centre 60 below the top.
  EXPECT_EQ(seenInLate, -60);
}

TEST_F(LayoutRebuilderTest, ImmediateRebuildGivesPositionsAtOnce) {
  for (int i = 0; i < 4; ++i) Row("R", 25);
  RectTransform* last = Row("Last", 25);
  // The final place is four rows of 25 plus half a row, 112.5; it must not be there before the
  // rebuild.
  EXPECT_NE(last->anchoredPosition().y, -112.5f);
  LayoutRebuilder::ForceRebuildLayoutImmediate(list);
  EXPECT_EQ(last->anchoredPosition().y, -112.5f);
}

TEST_F(LayoutRebuilderTest, SwitchingAPlainChildReflowsTheGroup) {
  RectTransform* spacer = MakeRect("Spacer", list, {200, 30});  // no layout parts of its own
  group->SetChildControlHeight(false);
  RectTransform* a = MakeRect("A", list, {200, 50});
  engine.Frames(1);
  // The spacer's 30 plus half of A's 50 gives 55; without the spacer only the 25 is left.
  EXPECT_EQ(a->anchoredPosition().y, -55);
  spacer->gameObject()->SetActive(false);
  engine.Frames(1);
  EXPECT_EQ(a->anchoredPosition().y, -25);
  spacer->gameObject()->SetActive(true);
  spacer->SetAsLastSibling();
  engine.Frames(1);
  EXPECT_EQ(a->anchoredPosition().y, -25);
  // Now A comes first with 50, and half the spacer's 30 makes 65.
  EXPECT_EQ(spacer->anchoredPosition().y, -65);
}

}  // namespace
}  // namespace Engine
