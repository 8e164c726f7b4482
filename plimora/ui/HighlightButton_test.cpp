/*
 * Builds a button with its looks in code and clicks it through the UI driver, covering the plain,
 * toggle and non-interactable cases. The fixture's preClickEvent listener logs what IsSelected
 * said at each click, which lets the tests check the order of event and look change.
 */
#include "plimora/ui/HighlightButton.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class HighlightButtonTest : public Testing::UISceneTest {
 protected:
  HighlightButton* Make(bool isToggle, bool withInactiveLook = false) {
    HighlightButton* made = nullptr;
    Load("Menu", [&] {
      Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "SceneCanvas", 0);
      Engine::Button* button = UIBuild::MakeButton("Tab", canvas->transform(), "탭", {300, 100});
      // Inactive while it is put together, because Awake reads _button and isSetHighlightListener
      // and gives up if the button is missing; activation follows once the fields are set.
      button->gameObject()->SetActive(false);
      made = button->gameObject()->AddComponent<HighlightButton>();
      made->_button = button;
      made->highlightObj = UIBuild::Child("Highlight", button->transform(), {300, 100})->gameObject();
      made->normalObj = UIBuild::Child("Normal", button->transform(), {300, 100})->gameObject();
      if (withInactiveLook) made->_inactiveImage = UIBuild::Child("Inactive", button->transform(), {300, 100})->gameObject();
      made->isToggle = isToggle;
      made->preClickEvent.Add([this, made] { preClicksSawSelected.push_back(made->IsSelected()); });
      button->gameObject()->SetActive(true);
    });
    return made;
  }
  std::vector<bool> preClicksSawSelected;
};

TEST_F(HighlightButtonTest, StartsNormalAndAClickHighlights) {
  HighlightButton* tab = Make(false);
  EXPECT_EQ(tab->button()->transition(), Engine::Selectable::Transition::None);
  EXPECT_FALSE(tab->IsSelected());
  EXPECT_TRUE(tab->normalObj->activeSelf());
  // Two clicks on a plain button: the first finds it normal, the second finds it highlighted and
  // leaves it so, hence false then true in the log.
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(Engine::UIDriver::Click(tab->gameObject()));
  EXPECT_TRUE(tab->IsSelected());
  EXPECT_FALSE(tab->normalObj->activeSelf());
  EXPECT_EQ(preClicksSawSelected, (std::vector<bool>{false, true})) << "raised before the look changes";
  tab->ChangeToNormalBtn();
  EXPECT_FALSE(tab->IsSelected());
}

TEST_F(HighlightButtonTest, AsAToggleASecondClickReturnsToNormal) {
  HighlightButton* tab = Make(true);
  ASSERT_TRUE(Engine::UIDriver::Click(tab->gameObject()));
  EXPECT_TRUE(tab->IsSelected());
  // The second click starts from the highlighted look, so OnToggle takes the other branch.
  ASSERT_TRUE(Engine::UIDriver::Click(tab->gameObject()));
  EXPECT_FALSE(tab->IsSelected());
  EXPECT_TRUE(tab->normalObj->activeSelf());
  EXPECT_EQ(preClicksSawSelected, (std::vector<bool>{false, true}));
}

TEST_F(HighlightButtonTest, TheInactiveLookShowsWhileTheButtonTakesNoClicks) {
  HighlightButton* tab = Make(false, true);
  engine.Frames(1);
  EXPECT_FALSE(tab->_inactiveImage->activeSelf());
  tab->button()->SetInteractable(false);
  // The inactive look is set in Update, so a frame has to pass before a change to the button
  // shows.
  engine.Frames(1);
  EXPECT_TRUE(tab->_inactiveImage->activeSelf());
  Engine::UIDriver::Click(tab->gameObject());
  EXPECT_FALSE(tab->IsSelected()) << "no click reaches a button that takes none";
  tab->button()->SetInteractable(true);
  engine.Frames(1);
  EXPECT_FALSE(tab->_inactiveImage->activeSelf());
}

}  // namespace
}  // namespace Plimora::UI
