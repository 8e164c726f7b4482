/*
 * Opens pages in the overlay as a signed-in user and checks the consent controls, the life of the
 * overlay and the popups behind the controls. Open waits for the loaded page, after which the
 * tests call the click methods or press real buttons through the UI driver. A consent click and
 * the close button both destroy the overlay, so tests hold a Ref to see it go and fetch a new one
 * through Instance.
 */
#include "plimora/media/MiboWebView.h"

#include <gtest/gtest.h>

#include "engine/platform/WebViewDriver.h"
#include "engine/ui/UIDriver.h"
#include "plimora/media/MediaTesting.h"
#include "plimora/ui/PlimoraUICommonPopup.h"

namespace Plimora {
namespace {

// Signed in as the profile's user, who has given both marketing consents.
class MiboWebViewTest : public Testing::MediaTest {
 protected:
  void SetUp() override {
    MiboWebView::RegisterTemplate();  // as the app does at start
    MediaTest::SetUp();
    LoadSceneWithPopups();
  }
  // Opens the page and waits until it has loaded.
  MiboWebView* Open(const std::string& title, bool forceHide, std::function<void()> action = {}) {
    MiboWebView* page = MiboWebView::Instance();
    page->ShowWebPage("https://docs.example/page", title, forceHide, std::move(action));
    // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function that
    // returns void. A timeout is reported and the test goes on.
    EXPECT_TRUE(TickUntil([&] { return page->IsPageShown(); }));
    return page;
  }
  static bool Active(const Engine::Ref<Engine::GameObject>& part) { return part && part->activeSelf(); }
  static bool AgreeForm(const Engine::Ref<Engine::GameObject>& control) {
    return control->transform()->GetChild(1)->gameObject()->activeSelf();
  }
  UI::PlimoraUICommonPopup* LastPopup() {
    auto popups = OpenPopups();
    return popups.empty() ? nullptr : popups.back();
  }
};

TEST_F(MiboWebViewTest, TheConsentPagesShowTheirControlOnlyWhenSignedInAndNotOnSignUp) {
  struct Case {
    const char* title;
    bool forceHide;
    bool policy, receive, collect;
  };
  // The fourth row is a sign-up screen, which hides the control despite a consent title. The fifth
  // has a trailing space and so matches no consent title, and the last is an ordinary document.
  const Case cases[] = {
      {"개인정보 수집 및 이용 동의", false, true, false, false},
      {"광고성 정보 수신 동의", false, false, true, false},
      {"광고성 정보 발송 목적 수집 및 이용 동의", false, false, false, true},
      {"광고성 정보 수신 동의", true, false, false, false},
      {"광고성 정보 수신 동의 ", false, false, false, false},
      {"서비스 이용약관", false, false, false, false},
  };
  // The overlay stays open between the cases, so each one also checks that the control of the page
  // before it was switched off.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + (c.forceHide ? " (sign-up)" : ""));
    MiboWebView* page = Open(c.title, c.forceHide);
    EXPECT_EQ(page->webView->Url(), "https://docs.example/page");
    EXPECT_EQ(page->webView->DragMode(), Engine::WebViewDragMode::DragToScroll);
    EXPECT_EQ(page->_title->text(), c.title);
    EXPECT_EQ(Active(page->_btnPolicyDeagree), c.policy);
    EXPECT_EQ(Active(page->_btnMarketingReceiveDeagree), c.receive);
    EXPECT_EQ(Active(page->_btnMarketingCollectDeagree), c.collect);
    if (c.receive) {
      EXPECT_FALSE(AgreeForm(page->_btnMarketingReceiveDeagree)) << "the consent is given";
    }
  }
}

TEST_F(MiboWebViewTest, ATitleOffByOneKeepsTheEarlierActionAndClosingGivesAFreshOverlay) {
  int left = 0, hidden = 0;
  MiboWebView* page = Open("광고성 정보 수신 동의", false, [&] { ++left; });
  // This title lacks the space before its last word, so it is no consent title. Had its action
  // replaced the first one, the call below would make the count 100 instead of 1.
  Open("광고성 정보 수신동의", false, [&] { left += 100; });
  page->onHideAction = [&] { ++hidden; };
  ASSERT_NE(page->miboLeaveAction, nullptr);
  page->miboLeaveAction();
  EXPECT_EQ(left, 1) << "the earlier consent page's action";

  // The raw pointer must not be used once the click has destroyed the overlay; the Ref turns empty
  // and can still be tested.
  const Engine::Ref<MiboWebView> old(page);
  ASSERT_TRUE(Engine::UIDriver::Click(page->transform()->Find("TitleBar/CloseButton")->gameObject()));
  engine.Frames(1);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(old) << "closing destroys the overlay";
  MiboWebView* fresh = MiboWebView::Instance();
  EXPECT_FALSE(fresh->IsShown());
  EXPECT_FALSE(fresh->IsInteractionButtonShown());
}

TEST_F(MiboWebViewTest, EachControlAsksInItsPopupAndOnlyAConfirmRunsTheCallersAction) {
  struct Case {
    const char* name;
    const char* title;
    std::function<void(MiboWebView&)> click;
    const char* content;
    const char* semicontent;  // none: the policy popup's own text
    const char* caption;
  };
  const Case cases[] = {
      {"receipt, withdraw", "광고성 정보 수신 동의", [](MiboWebView& p) { p.OnClickMarketingReceiveAgree(false); },
       "광고성 정보 수신 동의",
       "혜택 제공을 위한 개인정보 수집·이용 및\n정보/광고 수신 동의를 <color=#4a56ff>철회</color>하시겠습니까?", "철회"},
      {"receipt, agree", "광고성 정보 수신 동의", [](MiboWebView& p) { p.OnClickMarketingReceiveAgree(true); },
       "광고성 정보 수신 동의",
       "혜택 제공을 위한 개인정보 수집·이용 및\n정보/광고 수신을 <color=#4a56ff>동의</color>하시겠습니까?", "동의"},
      {"collection, withdraw", "광고성 정보 발송 목적 수집 및 이용 동의",
       [](MiboWebView& p) { p.OnClickMarketingCollectAgree(false); }, "광고성 정보 발송 목적\n정보 수집 및 이용 동의",
       "광고성 정보 발송 목적을 위한\n개인 정보 수집·이용을 <color=#4a56ff>철회</color>하시겠습니까?", "철회"},
      {"personal information", "개인정보 수집 및 이용 동의", [](MiboWebView& p) { p.OpenPolicyDeagreeInfo(); }, nullptr,
       nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int ran = 0;
    // Cancel comes first and the count is kept across both passes, so it must still be 0 after the
    // cancel and exactly 1 after the confirm.
    for (bool confirm : {false, true}) {
      // Each pass needs a page of its own, since the click closes the overlay.
      MiboWebView* page = Open(c.title, false, [&] { ++ran; });
      const Engine::Ref<MiboWebView> shown(page);
      c.click(*page);
      engine.Frames(1);
      EXPECT_FALSE(shown) << "the overlay goes before the popup";
      UI::PlimoraUICommonPopup* popup = LastPopup();
      ASSERT_NE(popup, nullptr);
      if (c.content) {
        EXPECT_EQ(popup->content->text(), c.content);
        EXPECT_EQ(popup->_textSemicontent->text(), c.semicontent);
        EXPECT_EQ(CaptionOf(popup->ConfirmButton()), c.caption);
      } else {
        // The policy popup brings its own text, so it is recognised by its name.
        EXPECT_EQ(popup->gameObject()->name(), "PolicyDeagreePopup");
      }
      EXPECT_EQ(ran, 0) << "nothing before the popup's answer";
      const Engine::Ref<Engine::GameObject> open(popup->gameObject());
      ASSERT_TRUE(Engine::UIDriver::Click(confirm ? popup->ConfirmButton()->gameObject()
                                                  : popup->cancelButton->gameObject()));
      // Waits until the popup is destroyed before counting, so that an action run while it closes
      // is not missed.
      ASSERT_TRUE(TickUntil([&] { return !open; }));
      EXPECT_EQ(ran, confirm ? 1 : 0);
    }
  }
}

}  // namespace
}  // namespace Plimora
