/*
 * Drags and reselects pictures in a scroll view, stepping frames of 0.02 s, and checks the index
 * and the content's position. The pictures stand at 200, 600, 1000 and 1400, so their resting
 * positions are 0, -400, -800 and -1200. With the default snapSpeed of 5, each gliding frame
 * covers a tenth of the remaining way.
 */
#include "plimora/companions/SnapPetSelector.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UITestScene.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

// Four pictures 400 apart in a horizontal scroll view.
class SnapPetSelectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "Canvas", 0);
    Engine::RectTransform* view = UI::UIBuild::Child("View", canvas->transform(), {400, 400});
    // Inactive while it is put together, so OnEnable finds scrollRect and the pictures in place.
    view->gameObject()->SetActive(false);
    auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
    // The ScrollRect must not move the content by itself, or the released position would drift.
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
    scroll->SetInertia(false);
    content = UI::UIBuild::Child("Content", view, {1600, 400}, {}, {0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    scroll->SetContent(content);
    for (int i = 0; i < 4; ++i)
      UI::UIBuild::Child("Pet" + std::to_string(i), content, {360, 360}, {200.0f + 400.0f * i, 0});
    selector = view->gameObject()->AddComponent<SnapPetSelector>();
    selector->scrollRect = scroll;
    view->gameObject()->SetActive(true);
    engine.Frames(1);  // the first frame puts the selected picture in view
  }
  float ContentX() const { return content->anchoredPosition().x; }

  Engine::TestEngine engine{0.02};
  Engine::RectTransform* content = nullptr;
  SnapPetSelector* selector = nullptr;
};

TEST_F(SnapPetSelectorTest, AReleasedDragSettlesOnTheNearerPictureAndTheLowerOneOfATie) {
  struct Case {
    float releasedAt;
    int selected;
  };
  // -200 and -1000 lie midway between two resting positions, and there the lower index wins.
  for (const Case& c : {Case{-190, 0}, Case{-200, 0}, Case{-210, 1}, Case{-1000, 2}, Case{-1150, 3}, Case{-50, 0}}) {
    SCOPED_TRACE(c.releasedAt);
    Engine::PointerEventData drag;
    selector->OnBeginDrag(drag);
    content->SetAnchoredPosition({c.releasedAt, 0});
    engine.Frames(3);
    EXPECT_FLOAT_EQ(ContentX(), c.releasedAt) << "left alone while dragged";
    selector->OnEndDrag(drag);
    EXPECT_EQ(selector->CurrentItemIndex(), c.selected);
    // After 200 frames 0.9 to the power of 200 of the distance is left, far below the 0.5 allowed.
    for (int i = 0; i < 200; ++i) engine.Frames(1);
    EXPECT_NEAR(ContentX(), -400.0f * c.selected, 0.5f) << "it glides onto the picture";
  }
}

TEST_F(SnapPetSelectorTest, ShownAgainItJumpsToTheSelectedPictureAtOnce) {
  selector->SetCurrentIndex(3);
  engine.Frames(1);
  EXPECT_FLOAT_EQ(ContentX(), -1200);
  EXPECT_EQ(selector->CurrentItem()->name(), "Pet3");
  selector->gameObject()->SetActive(false);
  // Moved while hidden: by nearness alone, position 0 would select the first picture.
  content->SetAnchoredPosition({0, 0});
  selector->gameObject()->SetActive(true);
  engine.Frames(1);
  EXPECT_FLOAT_EQ(ContentX(), -1200);
  selector->SetCurrentIndex(9);
  EXPECT_EQ(selector->CurrentItemIndex(), 3) << "kept within the pictures";
}

}  // namespace
}  // namespace Plimora
