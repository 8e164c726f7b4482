/*
 * Checks how the common popup's options, second line, buttons and callbacks turn into what is on
 * screen. Each test requests a popup from the UI manager in the loaded Town scene and configures
 * it through the pipe helpers, which pass the popup along. Most looks are read only after Show,
 * because that is when the options are applied.
 */
#include "plimora/ui/PlimoraUICommonPopup.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

using Style = PlimoraUICommonPopup::ButtonStyles;

class PlimoraUICommonPopupTest : public Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    Load("Town");
  }
  // Looks at the object's own active flag, not at its parents; an empty reference counts as not
  // shown.
  static bool Shown(const Engine::Ref<Engine::GameObject>& go) { return go && go->activeSelf(); }
  template <class C>
  static bool Shown(const Engine::Ref<C>& c) {
    return c && c->gameObject()->activeSelf();
  }
};

// The second line changes the look only for kinds that react to it. Default goes from 800x420 to
// 800x500 and bold, and warning from 800x550 to 872x675 and bold, while the base Options keeps
// 800x420 and normal style even with two lines.
TEST_F(PlimoraUICommonPopupTest, LookFollowsTheOptionsKindAndTheSecondLine) {
  const Engine::Color black = Engine::Color::black();
  const Engine::Color warning(254.0f / 255, 113.0f / 255, 110.0f / 255, 1);
  struct Case {
    const char* what;
    std::function<PlimoraUICommonPopup*(PlimoraUICommonPopup*)> setUp;
    std::string semicontent;
    Engine::Vector2 box;
    Engine::FontStyle contentStyle;
    float spacing;
    bool warningIcon;
    Engine::Color semicontentColor;
  };
  const Case cases[] = {
      {"default", [](auto* p) { return p; }, "", {800, 420}, Engine::FontStyle::Normal, 70, false, black},
      {"default, two lines",
       [](auto* p) { return p; },
       "둘째 줄",
       {800, 500},
       Engine::FontStyle::Bold,
       70,
       false,
       black},
      {"empty second line", [](auto* p) { return p; }, "", {800, 420}, Engine::FontStyle::Normal, 70, false, black},
      {"base options",
       [](auto* p) { return p | setOption<PlimoraUICommonPopup::Options>(); },
       "둘째 줄",
       {800, 420},
       Engine::FontStyle::Normal,
       70,
       false,
       black},
      {"warning",
       [](auto* p) { return p | setOption<PlimoraUICommonPopup::WarningOptions>(); },
       "",
       {800, 550},
       Engine::FontStyle::Normal,
       90,
       true,
       warning},
      {"warning, two lines",
       [](auto* p) { return p | setOption<PlimoraUICommonPopup::WarningOptions>(); },
       "둘째 줄",
       {872, 675},
       Engine::FontStyle::Bold,
       90,
       true,
       warning},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlimoraUICommonPopup* popup =
        c.setUp(ui().RequestGetCommonPopup()) | setContent("첫 줄") | setSemicontent(c.semicontent);
    popup->Show();
    EXPECT_EQ(popup->_popupRect->sizeDelta(), c.box);
    EXPECT_EQ(popup->content->fontStyle(), c.contentStyle);
    EXPECT_EQ(popup->content->text(), "첫 줄");
    EXPECT_FLOAT_EQ(popup->_verticalLayoutGroup->spacing(), c.spacing);
    EXPECT_EQ(Shown(popup->_waringIcon), c.warningIcon);
    // An empty text passed to setSemicontent leaves the line as Awake hid it.
    EXPECT_EQ(Shown(popup->_textSemicontent), !c.semicontent.empty());
    EXPECT_EQ(popup->_textSemicontent->color(), c.semicontentColor);
    EXPECT_TRUE(Shown(popup->confirmButton));
    // None of the cases asks for a cancel button, so the style stays Confirm.
    EXPECT_FALSE(Shown(popup->cancelButton));
  }
}

// showCancelButton writes into the current options object and setOption replaces that object, so
// the order of the two decides whether the button survives.
TEST_F(PlimoraUICommonPopupTest, SetOptionReplacesAnEarlierCancelButton) {
  PlimoraUICommonPopup* lost =
      ui().RequestGetCommonPopup() | showCancelButton() | setOption<PlimoraUICommonPopup::DefaultOptions>();
  lost->Show();
  EXPECT_FALSE(Shown(lost->cancelButton));
  PlimoraUICommonPopup* kept =
      ui().RequestGetCommonPopup() | setOption<PlimoraUICommonPopup::DefaultOptions>() | showCancelButton();
  kept->Show();
  EXPECT_TRUE(Shown(kept->cancelButton));
  EXPECT_EQ(kept->option().ButtonStyle, Style::ConfirmCancel);
}

// With two lines the box goes from 800x550 to 872x675 by the kind's own change, and then to
// 900x300 by the action. The action leaves the font style alone, so bold remains.
TEST_F(PlimoraUICommonPopupTest, TheCallersOptionActionHasTheLastWord) {
  PlimoraUICommonPopup* popup =
      ui().RequestGetCommonPopup() |
      setOption<PlimoraUICommonPopup::WarningOptions>([](PlimoraUICommonPopup::WarningOptions& o) {
        o.RectSize = {900, 300};
        o.ButtonStyle = Style::ConfirmCancel;
      }) |
      setContent("첫 줄") | setSemicontent("둘째 줄");
  popup->Show();
  EXPECT_EQ(popup->_popupRect->sizeDelta(), Engine::Vector2(900, 300));
  EXPECT_EQ(popup->content->fontStyle(), Engine::FontStyle::Bold);  // the kind's own change stays
  EXPECT_TRUE(Shown(popup->cancelButton));
}

// The captions are read without Show, because Awake sets the defaults and the caller's setters
// replace them directly.
TEST_F(PlimoraUICommonPopupTest, ButtonsReadConfirmAndCancelUnlessTheCallerSaysOtherwise) {
  PlimoraUICommonPopup* plain = ui().RequestGetCommonPopup();
  auto caption = [](Engine::Button* b) { return b->GetComponentInChildren<Engine::Text>(true)->text(); };
  EXPECT_EQ(caption(plain->ConfirmButton()), "확인");
  EXPECT_EQ(caption(plain->cancelButton.get()), "취소");
  PlimoraUICommonPopup* asked =
      ui().RequestGetCommonPopup() | setConfirmButtonText("네") | setCancelButtonText("아니요");
  EXPECT_EQ(caption(asked->ConfirmButton()), "네");
  EXPECT_EQ(caption(asked->cancelButton.get()), "아니요");
}

TEST_F(PlimoraUICommonPopupTest, CancelRaisesOnCancelAndCloses) {
  // Declared before the popup is set up, because the callbacks capture these locals by reference.
  bool cancelled = false, confirmed = false;
  PlimoraUICommonPopup* popup = ui().RequestGetCommonPopup() | showCancelButton() |
                                addCancelButtonClicked([&] { cancelled = true; }) |
                                addConfirmButtonClicked([&] { confirmed = true; });
  int onCancel = 0;
  popup->OnCancel.AddListener([&] { ++onCancel; });
  // The task stands for the whole time the popup is open, so its completion after the click shows
  // that cancelling also releases a waiting caller.
  Engine::Task<> shown = popup->ShowAsync({});
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(popup->cancelButton->gameObject()));
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(confirmed);
  EXPECT_EQ(onCancel, 1);
  EXPECT_TRUE(popup->IsClosed());
  EXPECT_TRUE(shown.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Plimora::UI
