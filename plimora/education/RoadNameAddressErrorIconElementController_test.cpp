/*
 * Runs the marks against a real minimap controller and the shipped template, from the items of a
 * check to the elements on the map. The tests follow the marks through being made hidden, shown
 * with the minimap, replaced by a second check and removed when an edit starts. They read the
 * results through Icons() and through the components on each mark.
 */
#include "plimora/education/RoadNameAddressErrorIconElementController.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "engine/ui/Image.h"
#include "plimora/core/ColorDefine.h"
#include "plimora/education/ClassMissionTesting.h"
#include "plimora/ui/MinimapController.h"
#include "plimora/ui/SkinSprite.h"

namespace Plimora::Testing {
namespace {

class RoadNameAddressErrorIconElementControllerTest : public ClassMissionTest {
 protected:
  void SetUp() override {
    ClassMissionTest::SetUp();
    // A fatal failure in the base SetUp only leaves that function, so it has to be checked here
    // before going on.
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(LoadShippedBundle());
    Engine::GameObject* root = Engine::GameObject::Create("Minimap");
    // The root stays inactive while it is put together, so both components and the template are in
    // place before it becomes active.
    root->SetActive(false);
    minimap = root->AddComponent<UI::MinimapController>();
    marks = root->AddComponent<RoadNameAddressErrorIconElementController>();
    marks->verifyRoadNameAddressBlueprint =
        Engine::Blueprints::Get(RoadNameAddressErrorIconElementController::kIconBlueprint)
            ->GetComponent<RoadNameAddressErrorIcon>();
    root->SetActive(true);
  }
  // Another marker of the minimap, made before the marks.
  UI::MinimapElement* OtherMarker() {
    Engine::GameObject* held = Engine::GameObject::Create("OtherMarker");
    held->AddComponent<Engine::RectTransform>();
    auto* element = minimap->AddElement(held->AddComponent<UI::MinimapElement>());
    // The held object served only as the template; the element that AddElement returned is the one
    // the test goes on using.
    Engine::Destroy(held);
    return element;
  }
  UI::MinimapController* minimap = nullptr;
  RoadNameAddressErrorIconElementController* marks = nullptr;
};

TEST_F(RoadNameAddressErrorIconElementControllerTest, EachWrongSignGetsTheMarkOfItsErrorBeneathTheOtherMarkers) {
  UI::MinimapElement* other = OtherMarker();
  ASSERT_NE(other, nullptr);
  // The error indexes 1 and 6 differ from the list positions 0 and 1, so a mix-up of the two would
  // show in the colours.
  marks->UpdateMinimapElements({{{3, 0, 4}, 1}, {{-2, 0, 7}, 6}});
  ASSERT_EQ(marks->Icons().size(), 2u);
  const struct {
    std::size_t icon;
    Engine::Vector3 at;
    int error;
  } cases[] = {{0, {3, 0, 4}, 1}, {1, {-2, 0, 7}, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.icon);
    const RoadNameAddressErrorIcon* icon = marks->Icons()[c.icon].get();
    EXPECT_EQ(icon->WorldPosition(), c.at);
    EXPECT_EQ(icon->GetComponent<Engine::Image>()->color(), ColorDefine::InputErrorColor(c.error));
    EXPECT_EQ(icon->GetComponent<UI::SkinSprite>()->path(), RoadNameAddressErrorIconElementController::kIconSprite);
    EXPECT_FALSE(icon->gameObject()->activeSelf()) << "the minimap is hidden";
  }
  // The first mark moves to place 0, then the second does the same and pushes it to 1, which
  // leaves the other marker at 2 or later.
  EXPECT_EQ(marks->Icons()[1]->transform()->GetSiblingIndex(), 0) << "each new mark goes first";
  EXPECT_EQ(marks->Icons()[0]->transform()->GetSiblingIndex(), 1);
  EXPECT_GT(other->transform()->GetSiblingIndex(), 1);

  marks->Icons()[0]->OnMinimapScreenChanged();
  EXPECT_EQ(marks->Icons()[0]->transform()->GetSiblingIndex(), 0) << "and goes first again when the view changes";

  ASSERT_TRUE(minimap->Show());
  for (const auto& icon : marks->Icons()) EXPECT_TRUE(icon->gameObject()->activeSelf());
  // Kept as a Ref, which turns null once its object is destroyed; a bare pointer could not show
  // that.
  const Engine::Ref<RoadNameAddressErrorIcon> replaced = marks->Icons()[0];
  marks->UpdateMinimapElements({{{1, 0, 1}, 0}});
  engine.Frames(1);
  EXPECT_FALSE(replaced) << "a new check replaces the marks";
  ASSERT_EQ(marks->Icons().size(), 1u);
  EXPECT_TRUE(marks->Icons()[0]->gameObject()->activeSelf()) << "made while the minimap is shown";
}

TEST_F(RoadNameAddressErrorIconElementControllerTest, AnErrorIndexWithoutAPictureChangesNothing) {
  marks->UpdateMinimapElements({{{3, 0, 4}, 2}});
  RoadNameAddressErrorIcon* icon = marks->Icons()[0].get();
  const Engine::Color shown = icon->GetComponent<Engine::Image>()->color();
  // The nearest values outside 0 to 6, one on each side.
  for (const int index : {-1, 7}) {
    SCOPED_TRACE(index);
    icon->SetError({9, 0, 9}, index);
    EXPECT_EQ(icon->WorldPosition(), (Engine::Vector3{3, 0, 4}));
    EXPECT_EQ(icon->GetComponent<Engine::Image>()->color(), shown);
  }
}

TEST_F(RoadNameAddressErrorIconElementControllerTest, StartingToEditTheTownRemovesTheMarks) {
  // The controller subscribes in OnEnable only if an editor exists, so without one the edit's
  // start would never reach the marks.
  ASSERT_NE(MiboTownEditor::Instance(), nullptr);
  marks->UpdateMinimapElements({{{3, 0, 4}, 2}, {{5, 0, 4}, 3}});
  const Engine::Ref<RoadNameAddressErrorIcon> first = marks->Icons()[0];
  ASSERT_NO_FATAL_FAILURE(StartSession());
  engine.Frames(1);
  EXPECT_TRUE(marks->Icons().empty());
  EXPECT_FALSE(first);
}

}  // namespace
}  // namespace Plimora::Testing
