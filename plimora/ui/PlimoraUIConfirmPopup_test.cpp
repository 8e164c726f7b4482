/*
 * Checks the confirm button through real clicks on a common popup: the order of event, close and
 * caller's action, the popup that stays open, and the caption and action helpers. The fixture
 * loads a scene first, because the UI manager makes the popup canvas when a scene loads.
 */
#include "plimora/ui/PlimoraUIConfirmPopup.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class PlimoraUIConfirmPopupTest : public Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    Load("Town");
  }
  void Click(Engine::Button* button) {
    engine.Frames(1);  // the button row is laid out
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(Engine::UIDriver::Click(button->gameObject()));
  }
};

TEST_F(PlimoraUIConfirmPopupTest, ConfirmRaisesOnceClosesThenRunsTheCallersAction) {
  std::vector<std::string> order;
  PlimoraUICommonPopup* popup = ui().RequestGetCommonPopup();
  // Both callbacks record whether the popup was closed when they ran, which pins the close between
  // them.
  popup->OnConfirm.AddListener([&] { order.push_back(popup->IsClosed() ? "confirm, closed" : "confirm"); });
  popup = popup | addConfirmButtonClicked([&] { order.push_back(popup->IsClosed() ? "action, closed" : "action"); });
  Engine::Task<> shown = popup->ShowAsync({});
  Click(popup->ConfirmButton());
  EXPECT_EQ(order, (std::vector<std::string>{"confirm", "action, closed"}));
  EXPECT_TRUE(shown.IsCompletedSuccessfully());
}

TEST_F(PlimoraUIConfirmPopupTest, StaysOpenWhenConfirmDoesNotClose) {
  PlimoraUICommonPopup* popup = ui().RequestGetCommonPopup();
  popup->ClosePopupOnConfirm = false;
  int confirms = 0;
  popup->OnConfirm.AddListener([&] { ++confirms; });
  popup->Show();
  Click(popup->ConfirmButton());
  EXPECT_EQ(confirms, 1);
  EXPECT_FALSE(popup->IsClosed());
  // The manager drops a popup from its active list on close, so the remaining entry shows that
  // none took place.
  EXPECT_EQ(ui().ActivePopups().size(), 1u);
}

TEST_F(PlimoraUIConfirmPopupTest, CaptionsAndRemovedActions) {
  int runs = 0;
  UIAction counted = [&] { ++runs; };
  PlimoraUICommonPopup* popup = ui().RequestGetCommonPopup() | setConfirmButtonText("이동하기") |
                                addConfirmButtonClicked(counted) | addConfirmButtonClicked(counted) |
                                removeConfirmButtonClicked(counted);
  const auto* caption = popup->ConfirmButton()->GetComponentInChildren<Engine::Text>(true);
  // Read before Show: the caption is written while the popup is still being set up.
  EXPECT_EQ(caption->text(), "이동하기");
  popup->Show();
  Click(popup->ConfirmButton());
  EXPECT_EQ(runs, 1);  // one of the two additions was taken off
}

}  // namespace
}  // namespace Plimora::UI
