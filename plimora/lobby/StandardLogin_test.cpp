/*
 * Drives the sign-in screen through its real entries and button against a scripted backend. The
 * fixture puts the screen inside a sign-in panel and counts the panel's success events, and
 * Attempt carries one press through to the moment the button is usable again. The tests then check
 * what that press left behind: stored choice and credentials, tip, popup, entries and recorded
 * requests. Two tests skip the button and call the tip and the opening of the screen directly.
 */
#include "plimora/lobby/StandardLogin.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/core/StringDefine.h"
#include "plimora/lobby/AuthHelper.h"
#include "plimora/lobby/LobbyScreenTesting.h"

namespace Plimora {
namespace {

using Network::Reply;

constexpr const char* kSignIn = "Account/SignInV3";

// The screen inside a sign-in panel, as the sign step holds it.
class StandardLoginTest : public Testing::LobbyScreenTest {
 protected:
  // The template has to be registered before Make asks for it by path. SignInUI is added to the
  // panel before the login is created under it, because Awake looks for it among the parents and
  // success is reported through it.
  void SetUp() override {
    LobbyScreenTest::SetUp();
    StandardLogin::RegisterTemplate();
    Engine::GameObject* panel = Engine::GameObject::Create("SignInUI", canvas->transform());
    panel->AddComponent<Engine::RectTransform>();
    signInUI = panel->AddComponent<SignInUI>();
    signInUI->OnSignInSuccessed.Add([this] { ++signedIn; });
    login = Make<StandardLogin>(StandardLogin::kTemplatePath, "StandardLogin", false, panel->transform());
    login->StartIDLogin(true);
    engine.Frames(1);
  }
  // Types both entries and presses the sign-in button; true once the attempt has ended.
  bool Attempt(const std::string& id, const std::string& password) {
    if (!Type("SignInUI/StandardLogin/IdInput/InputField", id)) return false;
    if (!Type("SignInUI/StandardLogin/PasswordInput/InputField", password)) return false;
    backend.ClearRecorded();
    if (!Click("SignInUI/StandardLogin/SigninButton")) return false;
    locked = !login->_signinButton->interactable();
    return TickUntil([&] { return login->_signinButton->interactable(); });
  }
  bool TipShown() const { return login->_failTipGroup->gameObject()->activeSelf(); }

  SignInUI* signInUI = nullptr;
  StandardLogin* login = nullptr;
  // Counts over the whole test and is not reset between attempts.
  int signedIn = 0;
  bool locked = false;
};

TEST_F(StandardLoginTest, ASignInStoresTheAutomaticChoiceAndTheCredentialsAndEndsTheSignStep) {
  for (bool automatic : {false, true}) {
    SCOPED_TRACE(automatic);
    // The success of the first round closed the screen, so the second has to open it again.
    // Opening leaves the toggle alone, which is why it is set explicitly each time.
    login->StartIDLogin(true);
    engine.Frames(1);
    login->_autoSigninToggle->SetIsOn(automatic);
    ASSERT_TRUE(Attempt("devuser01", "devpass01!"));
    EXPECT_TRUE(locked) << "the button is locked while the attempt runs";
    // The count adds up over the rounds: 1 after the round with false, 2 after the one with true.
    EXPECT_EQ(signedIn, automatic ? 2 : 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(AuthHelper::kShouldAutoSignInKey, ""), automatic ? "Y" : "N");
    const std::optional<AuthHelper::Credentials> stored = AuthHelper::GetKeyAuth();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->id, "devuser01");
    EXPECT_EQ(stored->accountType, UserAccountTypeCodes::ID);
    EXPECT_FALSE(login->gameObject()->activeSelf());
    EXPECT_EQ(login->id(), "");
    EXPECT_EQ(login->password(), "");
    EXPECT_EQ(backend.LastRequest(kSignIn)->Field("userAccountTypeCode"), "7702");
  }
}

TEST_F(StandardLoginTest, RefusalsShowTheTipOrTheResetPopupAndTheButtonComesBack) {
  enum class Shown { Tip, TooMany, Nothing };
  struct Case {
    const char* name;
    Reply reply;
    Shown shown;
  };
  // The code decides, not the HTTP status: 10111 brings the popup and 10102 the tip, whether sent
  // with status 400 or in a normal reply. The 500 page has no envelope and still shows the tip as
  // a web request failure. The reply that is no JSON matches neither branch, so nothing is shown,
  // yet the button comes back.
  const Case cases[] = {
      {"too many, error status", Reply::HttpError(400, 10111, "횟수 초과"), Shown::TooMany},
      {"too many, in a normal reply", Reply::Envelope(10111, "횟수 초과"), Shown::TooMany},
      {"wrong password, error status", Reply::HttpError(400, 10102, "불일치"), Shown::Tip},
      {"wrong password, in a normal reply", Reply::Envelope(10102, "불일치"), Shown::Tip},
      {"error status without an envelope", Reply::Raw("<html>down</html>", "text/html", 500), Shown::Tip},
      {"a reply that is no JSON", Reply::NotJson(), Shown::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Popups, tip and scripts from the previous case are removed first, or they could pass for
    // this case's result.
    CloseAllPopups();
    login->SetActiveFailTip(false);
    backend.ClearScripts();
    backend.Script(kSignIn, c.reply);
    ASSERT_TRUE(Attempt("devuser01", "wrong01!"));
    EXPECT_TRUE(locked);
    EXPECT_EQ(signedIn, 0);
    // Can be checked at once, since the screen unlocks the button and shows the outcome without
    // waiting in between.
    EXPECT_EQ(TipShown(), c.shown == Shown::Tip);
    if (c.shown == Shown::Tip) {
      EXPECT_EQ(login->FailTipText()->text(), StringDefine::SIGNIN_FAIL_TEXT);
    }
    EXPECT_EQ(PopupTexts(), c.shown == Shown::TooMany
                                ? std::vector<std::string>{std::string(StringDefine::PASSWORD_FAIL_CNT_OVER)}
                                : std::vector<std::string>{});
    EXPECT_TRUE(login->gameObject()->activeSelf());
  }
}

// A password is typed, so the empty id alone must stop the attempt before a request goes out.
TEST_F(StandardLoginTest, AnEmptyIdAsksForItWithoutAnAttempt) {
  ASSERT_TRUE(Attempt("", "devpass01!"));
  EXPECT_EQ(PopupTexts(), std::vector<std::string>{StandardLogin::kEmptyIdText});
  EXPECT_TRUE(backend.Requests(kSignIn).empty());
}

TEST_F(StandardLoginTest, TheTooManyPopupLeadsToTheResetOrLeavesTheEntriesKept) {
  // Scripted once for both attempts: the first popup is cancelled, the second confirmed.
  backend.Script(kSignIn, Reply::HttpError(400, 10111, "횟수 초과"));
  ASSERT_TRUE(Attempt("devuser01", "wrong01!"));
  ASSERT_TRUE(ClickPopupButton(std::string(StringDefine::BTN_CANCEL)));
  WaitPopupsGone();
  // A refusal does not clear the entries, so the user can correct them and try again.
  EXPECT_EQ(login->id(), "devuser01");
  EXPECT_EQ(login->password(), "wrong01!");
  EXPECT_FALSE(login->_passwordResetUI->gameObject()->activeSelf());

  ASSERT_TRUE(Attempt("devuser01", "wrong01!"));
  ASSERT_TRUE(ClickPopupButton(std::string(StringDefine::BTN_CONFIRM)));
  EXPECT_TRUE(login->_passwordResetUI->gameObject()->activeSelf());
  EXPECT_EQ(login->_passwordResetUI->AccountType(), UserAccountTypeCodes::ID);
  EXPECT_TRUE(login->_passwordResetUI->_idInputUI->gameObject()->activeInHierarchy())
      << "an ID account starts at its id";
}

TEST_F(StandardLoginTest, TheTipFadesInAndIsGoneAfterAboutTwoSeconds) {
  login->SetActiveFailTip(true);
  const float shownAt = Engine::Time::time();
  // Meant to land inside the half-second fade-in, so alpha must be clearly between 0 and 1. The
  // wide bounds leave room for the easing and the exact frame.
  engine.Frames(15);
  const float midFade = login->_failTipGroup->alpha();
  EXPECT_GT(midFade, 0.2f);
  EXPECT_LT(midFade, 0.8f);
  ASSERT_TRUE(engine.FramesUntil([&] { return !TipShown(); }, 300));
  // Fade-in 0.5, shown 1.0 and fade-out 0.5 make 2.0 seconds; the tolerance covers frame steps.
  EXPECT_NEAR(Engine::Time::time() - shownAt, 2.0f, 0.1f);
  EXPECT_EQ(login->FailTipText()->text(), "");
}

TEST_F(StandardLoginTest, StartingWithTheIdWayOffChangesNothing) {
  ASSERT_TRUE(Type("SignInUI/StandardLogin/IdInput/InputField", "kept"));
  login->gameObject()->SetActive(false);
  // The screen is hidden first, so this shows that false neither opens it nor clears the text. The
  // call with true then does both.
  login->StartIDLogin(false);
  EXPECT_FALSE(login->gameObject()->activeSelf());
  EXPECT_EQ(login->id(), "kept");
  login->StartIDLogin(true);
  EXPECT_TRUE(login->gameObject()->activeSelf());
  EXPECT_EQ(login->id(), "");
}

}  // namespace
}  // namespace Plimora
