/*
 * Checks the reused message popup in a scene that holds one: its hidden start, the layout of each
 * kind of message, the button row and the order of events on a click. The fixture builds the popup
 * while the scene loads and then takes it from Instance, so each test begins with a newly woken
 * one. The tests read the template's parts directly, as these are public.
 */
#include "plimora/ui/PopupUI.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class PopupUITest : public Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    Load("Town", [] {
      Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "SceneCanvas", 0);
      Engine::GameObject* popup = Engine::GameObject::Create("PopupUI", canvas->transform());
      UIBlueprints::BuildPopupUI(*popup);
    });
    popup = PopupUI::Instance();
    // An ASSERT here stops the set-up before a test could dereference a null popup.
    ASSERT_NE(popup, nullptr);
  }
  static bool Shown(Engine::GameObject* go) { return go && go->activeSelf(); }
  PopupUI* popup = nullptr;
};

TEST_F(PopupUITest, WakesHiddenAsTheInstance) {
  EXPECT_FALSE(popup->GetState());
  // The confirm button is left out because Awake switches off only the cancel button and the root.
  EXPECT_FALSE(Shown(popup->_cancelBtn->gameObject()));
}

TEST_F(PopupUITest, LayoutsOfTheMessageKinds) {
  const Engine::Color black = Engine::Color::black();
  struct Case {
    const char* what;
    bool warning;
    bool big;
    std::string second;
    Engine::Vector2 box;
    float spacing;
    Engine::FontStyle style;
    bool secondShown;
    bool icon;
    Engine::Color secondColor;
  };
  // The four rows cover both branches of SetContent and both sizes of SetWarningContent. The last
  // one has an empty second text and still expects the line to be shown, which holds for warnings
  // only.
  const Case cases[] = {
      {"one line", false, false, "", PopupUI::DefaultRect, 70, Engine::FontStyle::Normal, false, false, black},
      {"two lines", false, false, "둘째", PopupUI::BigRect, 70, Engine::FontStyle::Bold, true, false, black},
      {"warning", true, false, "둘째", PopupUI::WarningRect, 90, Engine::FontStyle::Bold, true, true,
       PopupUI::WarningTextColor},
      {"big warning, no second line", true, true, "", PopupUI::BigWarningRect, 90, Engine::FontStyle::Bold, true, true,
       PopupUI::WarningTextColor},
  };
  // One popup goes through all the cases in turn, so each call must also replace what the previous
  // case left behind, such as box size, spacing and font style.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.warning) {
      popup->SetWarningContent("첫째", c.second, c.big);
    } else {
      popup->SetContent("첫째", c.second);
    }
    EXPECT_EQ(popup->_popupRect->sizeDelta(), c.box);
    EXPECT_FLOAT_EQ(popup->_verticalLayoutGroup->spacing(), c.spacing);
    EXPECT_EQ(popup->_popupContent->fontStyle(), c.style);
    EXPECT_EQ(popup->_popupContent->text(), "첫째");
    EXPECT_EQ(Shown(popup->_popupSemiContent->gameObject()), c.secondShown);
    // The colour is checked only for a visible second line, because SetContent returns before
    // setting it when that text is empty.
    if (c.secondShown) {
      EXPECT_EQ(popup->_popupSemiContent->color(), c.secondColor);
    }
    EXPECT_EQ(Shown(popup->_waringIcon.get()), c.icon);
  }
}

TEST_F(PopupUITest, ShowWithoutButtonsHasNoButtonRow) {
  popup->SetContent("알림", "");
  popup->Show();
  EXPECT_TRUE(popup->GetState());
  EXPECT_FALSE(Shown(popup->_btnRoot.get()));
  // Setting the content again hides the popup and its buttons, so the second round starts without
  // a button, like the first.
  popup->SetContent("알림", "");
  // The action is empty on purpose: the row depends on the button being active, not on it having
  // something to run.
  popup->SetConfirmBtn("확인", {});
  popup->Show();
  EXPECT_TRUE(Shown(popup->_btnRoot.get()));
}

TEST_F(PopupUITest, AClickHidesThenRunsOnlyTheLatestAction) {
  std::vector<std::string> runs;
  popup->SetContent("저장할까요?", "");
  popup->SetConfirmBtn("확인", [&] { runs.push_back("first"); });
  // Takes the place of the first action and reads GetState while it runs, which proves that the
  // popup was hidden before the action and not after it.
  popup->SetConfirmBtn("저장", [&] { runs.push_back(popup->GetState() ? "second, shown" : "second, hidden"); });
  popup->SetCancelBtn("취소", {});
  popup->Show();
  EXPECT_EQ(popup->_confirmBtn_text->text(), "저장");
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(popup->_confirmBtn->gameObject()));
  EXPECT_EQ(runs, std::vector<std::string>{"second, hidden"});
  EXPECT_FALSE(popup->GetState());
  EXPECT_FALSE(Shown(popup->_confirmBtn->gameObject()));
}

}  // namespace
}  // namespace Plimora::UI
