#include "plimora/core/Utility.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/UIDriver.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/UITesting.h"

namespace Plimora {
namespace {

class UtilityTest : public UI::Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    Load("MiboTown");
  }
  UI::PlimoraUICommonPopup* OnlyPopup() {
    return ui().ActivePopups().size() == 1 ? dynamic_cast<UI::PlimoraUICommonPopup*>(ui().ActivePopups().front().get())
                                           : nullptr;
  }
};

TEST_F(UtilityTest, QuitConfirmationIsShownOnceAndQuitsOnConfirm) {
  Utility::ConfirmAndQuitApp();
  Utility::ConfirmAndQuitApp();
  UI::PlimoraUICommonPopup* popup = OnlyPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->content->text(), "Wendle를 종료하시겠습니까?");
  EXPECT_TRUE(popup->cancelButton->gameObject()->activeSelf());
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(popup->ConfirmButton()->gameObject()));
  EXPECT_TRUE(Engine::Application::quitRequested());
}

TEST_F(UtilityTest, CancelledConfirmationCanBeAskedAgainOnceItIsGone) {
  Utility::ConfirmAndQuitApp();
  UI::PlimoraUICommonPopup* popup = OnlyPopup();
  ASSERT_NE(popup, nullptr);
  popup->OnClickedCancel();
  Utility::ConfirmAndQuitApp();  // still there for its last 0.3 s
  EXPECT_TRUE(ui().ActivePopups().empty());
  engine.Frames(20);
  Utility::ConfirmAndQuitApp();
  EXPECT_NE(OnlyPopup(), nullptr);
  EXPECT_FALSE(Engine::Application::quitRequested());
}

}  // namespace
}  // namespace Plimora
