/*
 * Drives the callback client against a scripted backend and checks what the player sees for the
 * codes 10108, 10110 and 10109 and for requests made while offline. A test scripts a reply on
 * kPath, posts to it, then finds the open popups, reads their texts and presses their buttons.
 * Confirming an expired token or a duplicate sign-in has to end in a logout and the start scene,
 * while the family host warning leaves the session alone. Offline, the popup stands between the
 * request and its callbacks until the player chooses.
 */
#include <gtest/gtest.h>

#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/core/LoadingUI.h"

namespace Plimora::Network {
namespace {

// A path the account data fetch after sign-in does not use.
constexpr const char* kPath = "Space/GetTownVisitLog";

class NetworkManagerPopupTest : public NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    LoadSceneWithPopups();
    // The logout behind the confirm button posts here, so its answer has to be ready before a test
    // clicks.
    backend.Script("Account/SignOutAndRevoke", Reply::Envelope(200, "ok"));
  }
};

TEST_F(NetworkManagerPopupTest, TokenAndDuplicateSignInCodesShowAPopupWhoseConfirmLogsOut) {
  struct Case {
    const char* name;
    Reply reply;
    const char* content;
  };
  // The second row puts 10108 into the envelope instead of an HTTP error, so the reaction has to
  // follow the code in the body and not the HTTP status alone.
  const Case cases[] = {
      {"expired token", Reply::HttpError(401, 10108, "invalid token"), "토큰이 만료되었습니다."},
      {"expired token in a success status", Reply::Envelope(10108, "invalid token"), "토큰이 만료되었습니다."},
      {"signed in elsewhere", Reply::HttpError(409, 10110, "duplicate"), "다른 기기에서 계정이 로그인되었습니다."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous round ended logged out, so each round needs its own sign-in.
    SignInAndSettle();
    int logouts = 0;
    // The handler refers to a counter that lives for one round, which is why it is removed before
    // the round ends.
    auto handle = Client().OnLogoutEvent.Add([&] { ++logouts; });
    backend.Script(kPath, c.reply);
    Outcome outcome = PostAndWait(kPath);
    ASSERT_EQ(outcome.failures.size(), 1u) << "the table runs, then the failure callback";
    EXPECT_NE(outcome.failures[0].find("\"code\":"), std::string::npos);
    std::vector<UI::PlimoraUICommonPopup*> popups = OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(ContentOf(popups[0]), c.content);
    EXPECT_TRUE(Client().IsSignIn()) << "nothing happens before the user confirms";
    int startScenes = 0;
    // Registered before the click, so that a scene load set off by the logout cannot slip past the
    // count.
    auto loaded = Engine::SceneManager::sceneLoaded.Add([&](Engine::Scene scene, Engine::LoadSceneMode) {
      if (scene.name() == "MiboIntro") ++startScenes;
    });
    ASSERT_TRUE(Engine::UIDriver::Click(popups[0]->ConfirmButton()->gameObject()));
    EXPECT_TRUE(TickUntil([&] { return !Client().IsSignIn(); })) << "after the fade";
    EXPECT_TRUE(TickUntil([&] {
      return startScenes == 1 && !LoadingUI::Instance()->IsFadeStarted() && !LoadingUI::Instance()->IsFaded();
    })) << "the change to the start scene, with the loading screen down again";
    Engine::SceneManager::sceneLoaded.Remove(loaded);
    EXPECT_EQ(logouts, 1);
    // The sign-out request is awaited on its own, because the test fixes no order between it and
    // the end of the local session.
    EXPECT_TRUE(TickUntil([&] { return backend.LastRequest("Account/SignOutAndRevoke").has_value(); }));
    Client().OnLogoutEvent.Remove(handle);
    backend.ClearRecorded();
    engine.Frames(20);  // the closed popup goes
  }
}

TEST_F(NetworkManagerPopupTest, TheFamilyHostCodeShowsAWarningAndNothingElse) {
  SignInAndSettle();
  backend.Script(kPath, Reply::HttpError(400, 10109, "host"));
  Outcome outcome = PostAndWait(kPath);
  EXPECT_EQ(outcome.failures.size(), 1u);
  std::vector<UI::PlimoraUICommonPopup*> popups = OpenPopups();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(ContentOf(popups[0]), "가족의 호스트는 회원 탈퇴할 수 없습니다");
  EXPECT_EQ(popups[0]->_textSemicontent->text(), "다른 가족을 호스트로 변경하거나\n가족을 삭제하고 다시 시도하세요.");
  EXPECT_TRUE(popups[0]->_waringIcon->activeSelf());
  // HandleErrorCode passes two texts and no action for 10109, so confirming leaves the user signed
  // in.
  ASSERT_TRUE(Engine::UIDriver::Click(popups[0]->ConfirmButton()->gameObject()));
  EXPECT_TRUE(Client().IsSignIn());
}

TEST_F(NetworkManagerPopupTest, OfflineEachRequestShowsRetryOrQuitAndRetryRepeatsTheRequest) {
  backend.Script(kPath, Reply::Envelope(200, "ok", {{"n", 1}}));
  Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  Outcome first, second;
  // The two posts differ in their form alone: the second carries k=v, which later shows whose
  // request was repeated.
  Client().Post(kPath, {}, first.Success(), first.Failure());
  Client().Post(kPath, NetworkManager::GetQuery({"k", "v"}), second.Success(), second.Failure());
  engine.Frames(50);
  EXPECT_TRUE(OpenPopups().empty()) << "the popup waits a second";
  // Nothing may show after 50 frames and both popups must after 65, so the delay has to run out
  // between the two.
  engine.Frames(15);
  std::vector<UI::PlimoraUICommonPopup*> popups = OpenPopups();
  ASSERT_EQ(popups.size(), 2u) << "one popup per request";
  EXPECT_EQ(ContentOf(popups[0]), "서버 요청에 실패하였습니다.\n네트워크 상태를 확인해주세요.");
  EXPECT_EQ(CaptionOf(popups[0]->ConfirmButton()), "재시도");
  EXPECT_EQ(CaptionOf(popups[0]->cancelButton.get()), "종료");
  EXPECT_TRUE(popups[0]->cancelButton->gameObject()->activeSelf());
  EXPECT_TRUE(backend.Requests(kPath).empty());

  // The network has to be back before the click, or the retry would find it unreachable again.
  Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // The newer popup lies on top.
  ASSERT_TRUE(Engine::UIDriver::Click(popups[1]->ConfirmButton()->gameObject()));
  EXPECT_TRUE(IndicatorRequested()) << "the retry starts from the top";
  ASSERT_TRUE(TickUntil([&] { return second.Done(); }));
  ASSERT_EQ(second.successes.size(), 1u);
  EXPECT_EQ(backend.Requests(kPath).size(), 1u);
  EXPECT_EQ(backend.LastRequest(kPath)->Field("k"), "v") << "the same form goes again";
  // A retry finishes its own request. The first one still waits behind its popup.
  EXPECT_FALSE(first.Done());

  engine.Frames(30);  // the closed popup is gone
  ASSERT_TRUE(Engine::UIDriver::Click(popups[0]->cancelButton->gameObject()));
  EXPECT_TRUE(Engine::Application::quitRequested());
  // Quitting calls neither callback, so the first request stays unfinished.
  EXPECT_FALSE(first.Done());
}

}  // namespace
}  // namespace Plimora::Network
