/*
 * Tests the withdrawal page from the click that opens it to the logout, with scripted backend
 * replies. The fixture signs in, builds the account detail page and opens the withdrawal page
 * through its button, so the tests work on an instance made from the template. ConfirmPassword
 * carries a test to the point where either the question popup or a message at the field is up;
 * from there the tests click popup buttons by caption and check the requests the backend recorded.
 * The last test covers the logout popup of the detail page.
 */
#include "plimora/lobby/UserCancellationUI.h"

#include <gtest/gtest.h>

#include "plimora/core/StringDefine.h"
#include "plimora/lobby/AccountDetailUI.h"
#include "plimora/lobby/LobbyScreenTesting.h"

namespace Plimora {
namespace {

using Network::Reply;

constexpr const char* kVerify = "Account/VerifyPasswordV2";
constexpr const char* kCheck = "Account/CheckVerifiedPassword";
constexpr const char* kWithdraw = "Account/UserCancellationV2";
// Ends in a slash, so a child's name can be appended to it.
constexpr const char* kRoot = "UserCancellationUI(Clone)/Page/";

// The withdrawal page as the account detail page opens it, for the signed-in default user.
class UserCancellationUITest : public Testing::LobbyScreenTest {
 protected:
  void SetUp() override {
    LobbyScreenTest::SetUp();
    // The detail page's button makes the page from this template, so it has to be registered
    // before the click below.
    UserCancellationUI::RegisterTemplate();
    SignInAndSettle();
    // Proof and logout succeed by default. The withdrawal gets no reply here, so a test that
    // reaches it scripts its own.
    for (const char* path : {kVerify, kCheck, "Account/SignOutAndRevoke"})
      backend.Script(path, Reply::Envelope(200, "ok"));
    Engine::GameObject* detailPage =
        Engine::UITestScene::MakeRect("AccountDetail", canvas->transform(), {1920, 1080})->gameObject();
    AccountDetailUI::BuildInto(*detailPage, detailPage->AddComponent<AccountDetailUI>());
    engine.Frames(1);
    ASSERT_TRUE(Click("AccountDetail/LeavePlimoraButton"));
    Engine::GameObject* made = Engine::UIDriver::Find("UserCancellationUI(Clone)");
    ASSERT_NE(made, nullptr);
    page = made->GetComponent<UserCancellationUI>();
    engine.Frames(1);
  }
  // Types the password and confirms; true once the proof has been answered.
  bool ConfirmPassword(const std::string& password) {
    // Forgets earlier requests, so the counts a test reads afterwards belong to this attempt.
    backend.ClearRecorded();
    Engine::GameObject* field = Engine::UIDriver::Find(std::string(kRoot) + "PasswordInput/InputField");
    if (!field || !Engine::UIDriver::Type(field, password)) return false;
    if (!Engine::UIDriver::Click(std::string(kRoot) + "ConfirmButton")) return false;
    // A proven password shows up as the question popup and a refused one as a text at the field,
    // so either ends the wait. The caller still has to check which of the two came.
    return TickUntil([&] {
      return !OpenPopups().empty() || !Info(page->_userCancellationPasswordConfirmUI.get()).empty();
    });
  }
  std::string Typed() const { return page->_userCancellationPasswordConfirmUI->InputField()->text(); }

  UserCancellationUI* page = nullptr;
};

TEST_F(UserCancellationUITest, AWrongPasswordOrAnExpiredProofStopsBeforeTheQuestion) {
  struct Case {
    const char* name;
    const char* refusedPath;
    std::string info;
    bool checked;
  };
  // Both rows are refused with the same code, 10103, so the different texts come from which of the
  // two requests was refused.
  const Case cases[] = {{"wrong password", kVerify, std::string(StringDefine::ALONG_PASSWORD), false},
                        {"expired proof", kCheck, std::string(StringDefine::ALONG_MAC_ADDRESS), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.ClearScripts();
    for (const char* path : {kVerify, kCheck})
      backend.Script(
          path, path == std::string(c.refusedPath) ? Reply::HttpError(400, 10103, "no") : Reply::Envelope(200, "ok"));
    ASSERT_TRUE(ConfirmPassword("devpass01!"));
    EXPECT_EQ(Info(page->_userCancellationPasswordConfirmUI.get()), c.info);
    EXPECT_EQ(backend.LastRequest(kVerify)->Field("usageCode"), "4306");
    // A password refused at the first request must not lead to the second, so the first row
    // expects 0 checks and the second row 1.
    EXPECT_EQ(backend.Requests(kCheck).size(), c.checked ? 1u : 0u);
    if (c.checked) {
      // Both requests have to name the same usage, the one the page hands to
      // PasswordChecks::Prove.
      EXPECT_EQ(backend.LastRequest(kCheck)->Field("usageCode"), "4306");
    }
    EXPECT_TRUE(OpenPopups().empty());
  }
}

TEST_F(UserCancellationUITest, TheSlotCaptionedCancelOnlyClosesAndTheOneCaptionedConfirmWithdrawsAndLogsOut) {
  ASSERT_TRUE(ConfirmPassword("devpass01!"));
  ASSERT_EQ(PopupTexts(), std::vector<std::string>{std::string(StringDefine::LEAVE_PLIMORA)});
  EXPECT_EQ(LastPopup()->_textSemicontent->text(), StringDefine::LEAVE_PLIMORA_DETAIL);
  // The captions are swapped against the slots: the confirm slot reads as cancel and the cancel
  // slot as confirm. The clicks below go by caption, as a user would, so wiring the actions to the
  // wrong slots fails this test.
  EXPECT_EQ(CaptionOf(LastPopup()->confirmButton.get()), StringDefine::BTN_CANCEL);
  EXPECT_EQ(CaptionOf(LastPopup()->cancelButton.get()), StringDefine::BTN_CONFIRM);
  EXPECT_EQ(Typed(), "") << "the password lives only in the popup's action";
  ASSERT_TRUE(ClickPopupButton(std::string(StringDefine::BTN_CANCEL)));
  // Waiting until the popup has closed gives a wrongly wired action the time to send its request
  // before the check for none.
  WaitPopupsGone();
  EXPECT_TRUE(backend.Requests(kWithdraw).empty());
  EXPECT_TRUE(Client().IsSignIn());
  EXPECT_EQ(Typed(), "");

  backend.Script(kWithdraw, Reply::Envelope(200, "ok"));
  // The password has to be typed again, because the field was emptied when the question came up.
  ASSERT_TRUE(ConfirmPassword("devpass01!"));
  ASSERT_TRUE(ClickPopupButton(std::string(StringDefine::BTN_CONFIRM)));
  ASSERT_TRUE(TickUntil([&] { return !Client().IsSignIn(); }));
  EXPECT_EQ(backend.Requests(kWithdraw).size(), 1u);
}

TEST_F(UserCancellationUITest, AFamilyHostIsToldWhyAndEveryOtherFailureIsASystemError) {
  struct Case {
    const char* name;
    Reply reply;
    bool familyHost;
  };
  // Code 10109 must be recognised in an error status's body and in a normal reply alike. The other
  // rows bring another code in both forms and two failures with no readable envelope, and all four
  // end in the system error.
  const Case cases[] = {
      {"family host, error status", Reply::HttpError(400, 10109, "host"), true},
      {"family host, in a normal reply", Reply::Envelope(10109, "host"), true},
      {"another code, error status", Reply::HttpError(500, 500, "down"), false},
      {"another code, in a normal reply", Reply::Envelope(10999, "no"), false},
      {"connection cut", Reply::Drop(), false},
      {"a reply that is no JSON", Reply::NotJson(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The warning of the previous row would otherwise still be open, and ConfirmPassword would
    // take it for the answer to the new proof.
    CloseAllPopups();
    backend.Script(kWithdraw, c.reply);
    ASSERT_TRUE(ConfirmPassword("devpass01!"));
    ASSERT_TRUE(ClickPopupButton(std::string(StringDefine::BTN_CONFIRM)));
    // An open popup alone proves little, since the question itself may still be closing; the
    // recorded request shows that the withdrawal was sent.
    ASSERT_TRUE(TickUntil([&] { return !backend.Requests(kWithdraw).empty() && !OpenPopups().empty(); }));
    ASSERT_EQ(OpenPopups().size(), 1u);
    UI::PlimoraUICommonPopup* shown = LastPopup();
    EXPECT_EQ(ContentOf(shown),
              c.familyHost ? StringDefine::CANNOT_LEAVE_BECAUSE_FAMILY_REPRESENT : StringDefine::SYSTEM_ERROR);
    EXPECT_EQ(shown->_textSemicontent->text(), c.familyHost ? StringDefine::CANNOT_LEAVE_BECAUSE_FAMILY_REPRESENT_DETAIL
                                                            : StringDefine::SYSTEM_ERROR_DETAIL);
    EXPECT_TRUE(shown->_waringIcon->activeSelf()) << "the warning style";
    // A failed withdrawal must neither log out nor close the page. The next row relies on this, as
    // it types into the same page.
    EXPECT_TRUE(Client().IsSignIn());
    EXPECT_TRUE(page->gameObject()->activeInHierarchy());
  }
}

TEST_F(UserCancellationUITest, TheCloseButtonDestroysThePage) {
  ASSERT_TRUE(Engine::UIDriver::Click(std::string(kRoot) + "CloseButton"));
  // The destroyed page is given a frame to go before it is looked up.
  engine.Frames(1);
  EXPECT_EQ(Engine::UIDriver::Find("UserCancellationUI(Clone)"), nullptr);
}

TEST_F(UserCancellationUITest, TheLogoutPopupLogsOutOnlyByTheSlotCaptionedConfirm) {
  // The withdrawal page lies over the detail page, so it is closed before the logout button is
  // clicked.
  page->OnCloseUI();
  engine.Frames(1);
  ASSERT_TRUE(Click("AccountDetail/LogoutButton"));
  EXPECT_EQ(ContentOf(LastPopup()), StringDefine::LOGOUT);
  EXPECT_EQ(LastPopup()->_textSemicontent->text(), StringDefine::LOGOUT_DETAIL);
  ASSERT_TRUE(ClickPopupButton(std::string(StringDefine::BTN_CANCEL)));
  WaitPopupsGone();
  EXPECT_TRUE(Client().IsSignIn());
  // The fixture scripts a successful reply for this path, so a logout sent by mistake would go
  // through; the empty list shows that none was sent.
  EXPECT_TRUE(backend.Requests("Account/SignOutAndRevoke").empty());

  ASSERT_TRUE(Click("AccountDetail/LogoutButton"));
  ASSERT_TRUE(ClickPopupButton(std::string(StringDefine::BTN_CONFIRM)));
  ASSERT_TRUE(TickUntil([&] { return !Client().IsSignIn(); }));
}

}  // namespace
}  // namespace Plimora
