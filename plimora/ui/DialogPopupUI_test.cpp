/*
 * Drives the real dialog template in the Town scene: each test makes a box under the popup panel
 * manager, calls Init with one button variant and then reads the parts, clicks or lets frames
 * pass. Together they cover no button, a button with an action, a button without one, and the
 * timed close.
 */
#include "plimora/ui/DialogPopupUI.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/ui/UIDriver.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class DialogPopupUITest : public Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    Load("Town");
  }
  DialogPopupUI* Make() {
    return Engine::Instantiate(Engine::Resources::Load<DialogPopupUI>(DialogPopupUI::kBlueprint),
                               ui().PopupPanelManager()->transform());
  }
};

TEST_F(DialogPopupUITest, WelcomeLineWithoutAButton) {
  DialogPopupUI* dialog = Make();
  dialog->Init(1280, 126, "님비", "어서 와!", false, "", {});
  const auto* rect = Engine::RectTransform::Of(dialog->transform());
  EXPECT_EQ(rect->sizeDelta(), Engine::Vector2(1280, 126));
  EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(0, 51));
  EXPECT_EQ(dialog->_name->text(), "님비");
  EXPECT_EQ(dialog->_content->text(), "어서 와!");
  EXPECT_EQ(dialog->_content->alignment(), Engine::TextAnchor::MiddleCenter);
  EXPECT_FALSE(dialog->_button->gameObject()->activeSelf());
  EXPECT_TRUE(dialog->NotificationMng()->isOn());
  EXPECT_NE(dialog->PanelButton(), nullptr);
}

TEST_F(DialogPopupUITest, ButtonRunsTheActionThenClosesTheBox) {
  DialogPopupUI* dialog = Make();
  std::vector<std::string> order;
  // The lambda records the panel's state at the moment it runs, which is how the test tells
  // whether the action came before the close.
  dialog->Init(1000, 200, "펫", "배고파요", true, "밥주러 가기", [&] {
    order.push_back(dialog->NotificationMng()->isOn() ? "action while open" : "action after close");
  });
  EXPECT_EQ(dialog->_content->alignment(), Engine::TextAnchor::MiddleLeft);
  EXPECT_FLOAT_EQ(Engine::RectTransform::Of(dialog->_content->transform())->offsetMin().x, 80);
  EXPECT_EQ(dialog->_buttonText->text(), "밥주러 가기");
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(dialog->_button->gameObject()));
  EXPECT_EQ(order, std::vector<std::string>{"action while open"});
  EXPECT_FALSE(dialog->NotificationMng()->isOn());
}

TEST_F(DialogPopupUITest, ButtonWithoutAnActionGetsNoListener) {
  DialogPopupUI* dialog = Make();
  dialog->Init(1000, 200, "펫", "안녕", true, "확인", {});
  // Init adds its close listener only along with an action, so zero listeners means a click would
  // not close the box either.
  EXPECT_EQ(dialog->_button->onClick.GetRuntimeListenerCount(), 0);
  EXPECT_TRUE(dialog->_button->gameObject()->activeSelf());
}

TEST_F(DialogPopupUITest, StartTimerClosesTheBoxAfterThePanelsTimer) {
  DialogPopupUI* dialog = Make();
  dialog->Init(1280, 126, "님비", "어서 와!", false, "", {});
  dialog->NotificationMng()->SetTimer(2);
  dialog->StartTimer();
  // At 0.02 s a frame, 95 frames make 1.9 s of the 2 s timer, and the 10 further ones bring it to
  // 2.1 s.
  engine.Frames(95);
  EXPECT_TRUE(dialog->NotificationMng()->isOn());
  engine.Frames(10);
  EXPECT_FALSE(dialog->NotificationMng()->isOn());
}

}  // namespace
}  // namespace Plimora::UI
