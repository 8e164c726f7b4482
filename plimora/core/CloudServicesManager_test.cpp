/*
 * Runs the manager through its whole life against the dev backend: startup, the push token and its
 * reports, the message inbox, the surprise mission and the invite links. Engine::CloudDevice plays
 * the push service, so a test decides when tokens, messages and links arrive, and ticking frames
 * moves the manager's queue and requests forward. What the manager did is read from the requests
 * the backend recorded, the open popups, the captured log and the lists filled by recording
 * callbacks. Tokens, messages and links sent through handlers need a started manager, and
 * reactions to messages also need a signed-in user, so most tests begin with Start() and sign in
 * at the point that matters to them.
 */
#include "plimora/core/CloudServicesManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/platform/CloudApp.h"
#include "engine/platform/CloudDevice.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/core/FCMCode.h"
#include "plimora/games/MissionOutputUI.h"
#include "plimora/games/MissionUI.h"

namespace Plimora {
namespace {

using Network::Reply;
using namespace std::chrono_literals;
using Clock = CloudServicesManager::Clock;

// The cloud services against the dev backend (its default profile answers the token reports and the
// new-push flag), with the push service's answers in hand.
class CloudServicesManagerTest : public Network::NetworkManagerTest {
 protected:
  // Asks for the instance on every call instead of keeping it, because some tests destroy the
  // manager and the next call must give the new one.
  CloudServicesManager& Cloud() { return *CloudServicesManager::Instance(); }
  void Start() {
    Cloud().Initialize();
    // A fatal assertion in a helper leaves just the helper, so the failure is recorded here while
    // the calling test goes on.
    ASSERT_TRUE(Cloud().IsInitialized());
  }
  // Every push type handled, in order, with the data and time its action was given.
  struct Handled {
    std::string code;
    CloudServicesManager::MessageData data;
    Clock::time_point sentAt;
  };
  std::vector<Handled> handled;
  // Puts a recorder in place of the usual reaction to these codes, so they raise no popup and send
  // no request of their own. The codes are held as views, which works because the callers pass
  // constants.
  void RecordPushTypes(std::initializer_list<std::string_view> codes) {
    for (std::string_view code : codes)
      Cloud().SetPushAction(std::string(code), [this, code](const auto& data, Clock::time_point sentAt) {
        handled.push_back({std::string(code), data, sentAt});
      });
  }
  // A report without the field counts as an empty string, so the list has one entry per request
  // and its size can be used as the number of reports.
  std::vector<std::string> ReportedTokens() const {
    std::vector<std::string> out;
    for (const auto& request : backend.Requests("Account/SetFcmToken"))
      out.push_back(request.Field("fcmToken").value_or(""));
    return out;
  }
};

TEST_F(CloudServicesManagerTest, StartsOnceWhenTheDependenciesAreAvailableAndStaysUnstartedOtherwise) {
  // Holding the answer keeps the startup half done, which is the state in which a second
  // Initialize() could start a second check.
  Engine::CloudDevice::HoldDependencyChecks(true);
  Cloud().Initialize();
  Cloud().Initialize();  // a second call while the first is under way
  EXPECT_EQ(Engine::CloudDevice::PendingDependencyChecks(), 1);
  // The check is still held, so this wait can end in no other way than by its half-second limit.
  Engine::Task<bool> wait = Cloud().WaitForStart(0.5);
  EXPECT_FALSE(Await(wait)) << "the wait is bounded";
  EXPECT_FALSE(Cloud().IsInitialized());

  // The answer completes the startup at once, without a frame in between.
  Engine::CloudDevice::AnswerDependencyChecks();
  EXPECT_TRUE(Cloud().IsInitialized());
  EXPECT_TRUE(Engine::CloudApp::IsCrashCollectionEnabled());
  EXPECT_EQ(Engine::CloudDevice::MessageHandlerCount(), 1);
  EXPECT_EQ(Engine::CloudDevice::TokenHandlerCount(), 1);
  EXPECT_EQ(Engine::CloudDevice::LinkHandlerCount(), 1);
  // A call after a finished startup must not subscribe again, or every message would arrive twice.
  Cloud().Initialize();
  EXPECT_EQ(Engine::CloudDevice::MessageHandlerCount(), 1);

  // The frame after the clean-up lets the destruction finish before the handlers are counted.
  CloudServicesManager::CleanUpInstance();
  engine.Frames(1);
  EXPECT_EQ(Engine::CloudDevice::MessageHandlerCount(), 0) << "a destroyed manager leaves no handler behind";

  // The capture starts before Initialize() so that the error logged during startup is in it.
  Engine::LogCapture log;
  Engine::CloudDevice::HoldDependencyChecks(false);
  Engine::CloudDevice::SetDependencyStatus(Engine::DependencyStatus::UnavailableUpdateRequired);
  Cloud().Initialize();
  EXPECT_FALSE(Cloud().IsInitialized());
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "UnavailableUpdateRequired"));
}

TEST_F(CloudServicesManagerTest, KeepsTheTokenTheServiceIssuesAndRefreshes) {
  EXPECT_EQ(Cloud().FCMToken(), "9603");
  EXPECT_FALSE(Cloud().HasToken());
  Engine::CloudDevice::IssueToken("early");  // before the handler is subscribed
  Start();
  // The token was issued while nobody listened, so starting alone does not bring it; GetFCMToken()
  // has to ask.
  EXPECT_FALSE(Cloud().HasToken());
  Cloud().GetFCMToken();
  EXPECT_EQ(Cloud().FCMToken(), "early");
  // This time the handler is subscribed, so the new token arrives without another request.
  Engine::CloudDevice::IssueToken("refreshed");
  EXPECT_EQ(Cloud().FCMToken(), "refreshed");
  // A token is already there, so the wait has nothing to wait for and gives true.
  Engine::Task<bool> wait = Cloud().WaitForToken(1);
  EXPECT_TRUE(Await(wait));
}

// Walks through pause, resume and quit with push off, then pause and resume with push on. With
// push off a report is still sent, but it carries 9602 in place of the device token.
TEST_F(CloudServicesManagerTest, PauseResumeAndQuitReportTheTokenOnlyWhilePushIsOn) {
  Start();
  // The sign-in reports the token of its own among its follow-up requests; let them all land first.
  SignInAndSettle();
  Engine::CloudDevice::IssueToken("device-token");
  // Asked before the stored key is read, because it is this call that writes the missing Y.
  EXPECT_TRUE(CloudServicesManager::GetActiveFCMPushBell());
  EXPECT_EQ(Engine::PlayerPrefs::GetString(CloudServicesManager::kPushBellKey), "Y") << "a missing key is stored";

  struct Step {
    bool pushOn;
    std::function<void()> event;
    const char* expected;
  } steps[] = {
      {false, [] { Engine::Application::Pause(true); }, "9602"},
      {false, [] { Engine::Application::Pause(false); }, "9602"},
      {false, [this] { Cloud().OnApplicationQuit(); }, "9602"},
      {true, [] { Engine::Application::Pause(true); }, "device-token"},
      {true, [] { Engine::Application::Pause(false); }, "device-token"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.expected + std::string(step.pushOn ? " on" : " off"));
    CloudServicesManager::SetActiveFCMPushBell(step.pushOn);
    // Counted just before the event, so that the wait ends on the report this step causes and not
    // on the one left by the step before.
    const std::size_t before = ReportedTokens().size();
    step.event();
    ASSERT_TRUE(TickUntil([&] { return ReportedTokens().size() > before; }));
    EXPECT_EQ(ReportedTokens().back(), step.expected);
  }
  // The report belongs to the signed-in user of the fixture, number 1001.
  EXPECT_EQ(backend.LastRequest("Account/SetFcmToken")->Field("userSeqNo"), "1001");
}

// The report made at sign-in follows the same switch as the one at pause: 9602 with push off, the
// device token with push on.
TEST_F(CloudServicesManagerTest, TheSignInReportKeepsThePushOptOut) {
  Start();
  Engine::CloudDevice::IssueToken("device-token");
  for (bool pushOn : {false, true}) {
    SCOPED_TRACE(pushOn ? "push on" : "push off");
    CloudServicesManager::SetActiveFCMPushBell(pushOn);
    const std::size_t before = ReportedTokens().size();
    // In the first round nobody has signed in and no report exists, so a full sign-in is made. In
    // the second the client is signed in already, and calling its success step directly causes the
    // next report.
    if (before == 0) {
      SignIn();
    } else {
      Client().OnSuccessSigninFromSignIn();
    }
    ASSERT_TRUE(TickUntil([&] { return ReportedTokens().size() > before; }));
    EXPECT_EQ(ReportedTokens().back(), pushOn ? "device-token" : "9602");
  }
}

TEST_F(CloudServicesManagerTest, FetchReportsOnceAndFinishesOnFailureToo) {
  Start();
  // The sign-in sends a report of its own; it has to land before the counting starts, or it would
  // be taken for the one under test.
  SignInAndSettle();
  const std::size_t before = ReportedTokens().size();
  // The failing answer shows that the callback means finished, not succeeded.
  backend.Script("Account/SetFcmToken", Reply::HttpError(500, 500, "down"));
  int finished = 0;
  Engine::LogCapture log;
  Cloud().FetchFcmToken([&] { ++finished; });
  ASSERT_TRUE(TickUntil([&] { return finished == 1; }));
  ASSERT_EQ(ReportedTokens().size(), before + 1);
  // No token was issued in this test, so the report carries the value FCMToken() has without one.
  EXPECT_EQ(ReportedTokens().back(), "9603");
  EXPECT_TRUE(log.Contains(Engine::LogType::Log, "500 ERROR")) << "the report failed";
  // Five more frames give a retry or a second callback the chance to show itself.
  engine.Frames(5);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(ReportedTokens().size(), before + 1) << "no retry";
}

// One burst covers the whole inbox: repeated ids, messages without data, waiting while signed out,
// one message per frame and the sorting by type.
TEST_F(CloudServicesManagerTest, MessagesFromAnotherThreadAreHandledOncePerFrameByTypeWhileSignedIn) {
  LoadSceneWithPopups();
  Start();
  RecordPushTypes({FCMCode::FriendInvite, FCMCode::ReceiveSpaceMemo});
  // The push service delivers from its own thread, as a burst, one message twice.
  std::thread push([] {
    Engine::CloudDevice::DeliverMessage({"m1", {{"pushTypeCode", "0904"}, {"fromUserSeqNo", "7"}, {"nickname", "a"}}});
    Engine::CloudDevice::DeliverMessage({"m1", {{"pushTypeCode", "0904"}, {"fromUserSeqNo", "7"}}});
    Engine::CloudDevice::DeliverMessage({"m2", {{"pushTypeCode", "0910"}, {"fromUserSeqNo", "1001"}}});
    Engine::CloudDevice::DeliverMessage(
        {"m3", {{"pushTypeCode", "0910"}, {"fromUserSeqNo", "8"}, {"isLogin", "True"}}});
    Engine::CloudDevice::DeliverMessage({"m4", {{"pushTypeCode", "0920"}, {"nickname", "보라"}}});
    Engine::CloudDevice::DeliverMessage({"m5", {{"pushTypeCode", "QR"}}});
    Engine::CloudDevice::DeliverMessage({"m6", {}});
  });
  push.join();
  // Seven deliveries leave five: the second m1 repeats an id and m6 has no data.
  EXPECT_EQ(Cloud().PendingMessageCount(), 5u);
  engine.Frames(3);
  EXPECT_EQ(Cloud().PendingMessageCount(), 5u) << "signed out: the messages wait";

  SignIn();
  // Messages may already be taken out while the sign-in runs, so the count is read afresh and
  // needs just enough left to see a single frame take one.
  const std::size_t before = Cloud().PendingMessageCount();
  ASSERT_GE(before, 2u);
  engine.Frames(1);
  EXPECT_EQ(Cloud().PendingMessageCount(), before - 1) << "one message per frame";
  ASSERT_TRUE(TickUntil([&] { return Cloud().PendingMessageCount() == 0; }));
  engine.Frames(2);

  // The two are m1 and m3. m2 has the right type, but its sender 1001 is the signed-in user.
  ASSERT_EQ(handled.size(), 2u) << "the user's own post-it is not news";
  EXPECT_EQ(handled[0].code, "0904");
  EXPECT_EQ(handled[0].data.at("nickname"), "a");
  // The entry tells the state at the time of receipt, so it stays False although the message is
  // handled after the sign-in.
  EXPECT_EQ(handled[0].data.at("isLogin"), "False") << "received while signed out";
  EXPECT_EQ(handled[1].code, "0910");
  // m3 was sent with isLogin True. The value the manager sets wins, so a sender cannot decide it.
  EXPECT_EQ(handled[1].data.at("isLogin"), "False") << "the server's own entry is replaced";
  // The popup is that of m4. The recorded types show none and QR has no reaction, yet m1, m3, m4
  // and m5 each ask for the new-push flag, which makes the four requests below.
  ASSERT_EQ(OpenPopups().size(), 1u);
  EXPECT_EQ(ContentOf(OpenPopups()[0]), "보라님이 내 웬들 피드에\n새로운 댓글을 작성했어요");
  // The new-push flag is refreshed after every handled message but the own post-it.
  EXPECT_TRUE(TickUntil([&] { return backend.Requests("Account/GetNewPushYn").size() == 4; }));
}

TEST_F(CloudServicesManagerTest, AFailingReactionDoesNotStopTheMessagesAfterIt) {
  Start();
  SignIn();
  // The exception leaves HandleMessage and is caught in HandleMessageRoutine, so the next message
  // is still taken out on a later frame.
  Cloud().SetPushAction("0905", [](const auto&, auto) { throw std::runtime_error("broken reaction"); });
  RecordPushTypes({FCMCode::FriendInvite_N});
  Engine::CloudDevice::DeliverMessage({"f1", {{"pushTypeCode", "0905"}}});
  Engine::CloudDevice::DeliverMessage({"f2", {{"pushTypeCode", "0906"}, {"nickname", "b"}}});
  ASSERT_TRUE(TickUntil([&] { return handled.size() == 1; }));
  EXPECT_EQ(handled[0].code, "0906");
}

// The sending time travels with the message through the inbox. If the time of handling were used
// instead, an invitation that waited for the sign-in would look new.
TEST_F(CloudServicesManagerTest, ATownInvitationCarriesItsOwnTimeSoAnOldOneIsNotFresh) {
  Start();
  RecordPushTypes({FCMCode::SpaceInvite});
  // Read once, so both sending times and the comparison at the end refer to the same instant.
  const auto now = Clock::now();
  const auto sentMs = [](Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
  };
  Engine::CloudDevice::DeliverMessage({"old", {{"pushTypeCode", "0907"}, {"nickname", "n"}}, sentMs(now - 90s)});
  Engine::CloudDevice::DeliverMessage({"new", {{"pushTypeCode", "0907"}, {"nickname", "n"}}, sentMs(now - 5s)});
  SignIn();  // handled only now, long after the first was sent
  ASSERT_TRUE(TickUntil([&] { return handled.size() == 2; }));
  // Against the limit of one minute, 90 s is too old, while 5 s leaves plenty of room for the time
  // the test itself takes.
  EXPECT_FALSE(CloudServicesManager::IsFreshSpaceInvite(handled[0].sentAt, Clock::now()));
  EXPECT_TRUE(CloudServicesManager::IsFreshSpaceInvite(handled[1].sentAt, Clock::now()));
  // The message carries whole milliseconds, so up to one millisecond may be lost on the way.
  EXPECT_LE(std::chrono::abs(handled[0].sentAt - (now - 90s)), 1ms);
}

class CloudServicesSurpriseTest : public CloudServicesManagerTest {
 protected:
  // The scene must be able to show popups and the user must be signed in before a surprise
  // arrives, because HandleMessage drops what it gets while signed out.
  void SetUp() override {
    CloudServicesManagerTest::SetUp();
    LoadSceneWithPopups();
    Start();
    SignIn();
  }
  // A mission panel placed on a scene canvas, found there by the UI manager.
  MissionUI* PlaceMissionPanel();
  // Uses the fixed id s1, so a second call in the same test would be dropped as a repeat. The wait
  // expects exactly one open popup, so none may be open beforehand.
  UI::PlimoraUICommonPopup* DeliverSurprise() {
    Engine::CloudDevice::DeliverMessage({"s1",
                                         {{"pushTypeCode", "0919"},
                                          {"missionSeqNo", "31"},
                                          {"missionName", "집 꾸미기"},
                                          {"missionRewardTextContent", "코인 100"},
                                          {"missionRewardImageFilePath", "reward/coin.png"}}});
    EXPECT_TRUE(TickUntil([&] { return OpenPopups().size() == 1; }));
    return OpenPopups().empty() ? nullptr : OpenPopups()[0];
  }
};

// Builds the smallest panel the reward needs: the panel itself, its window and the title text that
// the reward's text is written to.
MissionUI* CloudServicesSurpriseTest::PlaceMissionPanel() {
  Engine::GameObject* object = Engine::GameObject::Create("MissionUI");
  auto* panel = object->AddComponent<MissionUI>();
  Engine::GameObject* window = Engine::GameObject::Create("RewardWindow", object->transform());
  // Starts hidden, so an active window later proves that the reward was shown.
  window->SetActive(false);
  panel->outputUI = window->AddComponent<MissionOutputUI>();
  panel->outputUI->titleText = Engine::GameObject::Create("TitleText", window->transform())->AddComponent<Engine::Text>();
  // Registered with the panel manager, so that the request for a MissionUI in
  // RegisterSurpriseEvent gets this panel.
  UI::PlimoraUIManager::Instance().DynamicPanelManager()->AddPanel(panel);
  return panel;
}

// Follows the mission from the push through the confirm button and the completion request to the
// reward window, with nothing sent before the tap.
TEST_F(CloudServicesSurpriseTest, ConfirmingASurpriseMissionCompletesItAndShowsTheReward) {
  MissionUI* missions = PlaceMissionPanel();
  backend.Script("Mission/SetUserMissionV3", Reply::Envelope(200, "OK"));
  UI::PlimoraUICommonPopup* popup = DeliverSurprise();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ContentOf(popup), "새로운 미션이 도착했습니다.\n집 꾸미기");
  EXPECT_TRUE(backend.Requests("Mission/SetUserMissionV3").empty()) << "nothing before the user confirms";

  ASSERT_TRUE(Engine::UIDriver::Click(popup->ConfirmButton()->gameObject()));
  // The reward appears after the server's answer, so the title is waited for instead of being read
  // right after the click.
  ASSERT_TRUE(TickUntil([&] { return missions->outputUI->titleText->text() == "코인 100"; }));
  EXPECT_TRUE(missions->outputUI->gameObject()->activeSelf());
  auto request = backend.LastRequest("Mission/SetUserMissionV3");
  ASSERT_TRUE(request);
  EXPECT_EQ(request->Field("userMissionStatusCode"), "7101");
  // A missing field is read as 31 and fails the check too, so the test cannot pass merely because
  // the field was left out.
  EXPECT_NE(request->Field("missionSeqNoEnc").value_or("31"), "31") << "the mission number travels encrypted";
}

// The refusal arrives as an exception whose envelope holds the server's text.
// RegisterSurpriseEvent shows that text in a popup and returns before the reward.
TEST_F(CloudServicesSurpriseTest, ARefusedCompletionShowsTheServersMessageAndNoReward) {
  MissionUI* missions = PlaceMissionPanel();
  backend.Script("Mission/SetUserMissionV3", Reply::HttpError(400, 400, "이미 완료한 미션입니다."));
  UI::PlimoraUICommonPopup* popup = DeliverSurprise();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Engine::UIDriver::Click(popup->ConfirmButton()->gameObject()));
  // Looks at the newest popup, because the confirmed one may still be closing when the message
  // appears.
  ASSERT_TRUE(TickUntil([&] {
    auto open = OpenPopups();
    return !open.empty() && ContentOf(open.back()) == "이미 완료한 미션입니다.";
  }));
  EXPECT_FALSE(missions->outputUI->gameObject()->activeSelf());
}

// A screen that asks for an invite link.
struct LinkScreen : IGeneratedDynamicLinkCallback {
  // Successes and failures are kept apart so that a test can tell which callback came. This screen
  // is not an engine object, so it must live until the answer is in.
  std::vector<std::string> shortLinks;
  std::vector<std::string> failedLongLinks;
  void OnGeneratedShortUrlCallBack(const std::string& url) override { shortLinks.push_back(url); }
  void OnErrorCallback(const std::string& longUrl, std::exception_ptr) override { failedLongLinks.push_back(longUrl); }
};

// Covers the way out and back: address, long link, the backend's short link, and the long link
// handed to the error callback when the backend fails.
TEST_F(CloudServicesManagerTest, AnInviteLinkIsTheLongDeepLinkOfTheInviteAddressShortenedByTheBackend) {
  Start();
  SignIn();
  backend.Script("Member/SetUserInviteUrl", Reply::Envelope(200, "OK", {{"url", "https://s.plimora.app/x1"}}));
  LinkScreen screen;
  Cloud().GenerateInviteFriendMsg(1001, &screen);
  ASSERT_TRUE(TickUntil([&] { return !screen.shortLinks.empty(); }));
  EXPECT_EQ(screen.shortLinks[0], "https://s.plimora.app/x1");
  const std::string longLink = backend.LastRequest("Member/SetUserInviteUrl")->Field("inviteUrl").value_or("");
  // The invite address is itself a parameter of the long link, so its reserved characters are
  // escaped: :// becomes %3A%2F%2F and ? becomes %3F.
  const std::string escapedAddress = "https%3A%2F%2Fplimora.app%2Finvite%3FuserId%3D1001";
  EXPECT_TRUE(longLink.starts_with(Cloud().mDLinkUrlPrefix + "/?link=" + escapedAddress))
      << longLink;
  EXPECT_NE(longLink.find("&amv=48"), std::string::npos);
  EXPECT_NE(longLink.find("&imv=1.3.0"), std::string::npos);
  EXPECT_TRUE(longLink.ends_with("&ofl=" + Cloud().oflUrl + "&efr=1"));

  // The same user number gives the same long link, so the failure can be compared with the link
  // captured above.
  backend.Script("Member/SetUserInviteUrl", Reply::HttpError(500, 500, "down"));
  Cloud().GenerateInviteFriendMsg(1001, &screen);
  ASSERT_TRUE(TickUntil([&] { return !screen.failedLongLinks.empty(); }));
  EXPECT_EQ(screen.failedLongLinks[0], longLink);
}

// A screen object that asks for a link and may be gone before the answer.
struct LinkScreenObject : Engine::Behaviour, IGeneratedDynamicLinkCallback {
  // Points to a list owned by the test, since the screen is destroyed before the result is
  // checked. Both callbacks write to it, so a call of either kind would be noticed.
  std::vector<std::string>* heard = nullptr;
  void OnGeneratedShortUrlCallBack(const std::string& url) override { heard->push_back(url); }
  void OnErrorCallback(const std::string& longUrl, std::exception_ptr) override { heard->push_back(longUrl); }
};

// The screen is an engine object, so GetDynamicLinkShortUrl can see that it is gone and calls
// neither callback.
TEST_F(CloudServicesManagerTest, AScreenDestroyedBeforeTheShortLinkCameHearsNothing) {
  Start();
  SignIn();
  // The delay keeps the answer back long enough to destroy the screen while the request is under
  // way.
  backend.Script("Member/SetUserInviteUrl",
                 Reply::Envelope(200, "OK", {{"url", "https://s.plimora.app/x2"}}).WithDelay(200ms));
  std::vector<std::string> heard;
  Engine::GameObject* object = Engine::GameObject::Create("MemberScreen");
  auto* screen = object->AddComponent<LinkScreenObject>();
  screen->heard = &heard;
  Cloud().GenerateInviteFriendMsg(1001, screen);
  // Once the request has arrived, the coroutine is waiting for its answer, which is the moment the
  // destruction has to hit.
  ASSERT_TRUE(backend.WaitForRequest("Member/SetUserInviteUrl", 5s));
  Engine::DestroyImmediate(object);
  engine.Frames(1);
  // Waits three times the scripted delay, so the answer has had time to arrive before silence is
  // taken as the result.
  EXPECT_FALSE(TickUntil([&] { return !heard.empty(); }, 600ms));
}

TEST_F(CloudServicesManagerTest, TheLinkAddressesAreTheConfiguredOnes) {
  // Both base addresses stay on the dev backend, so just the link addresses differ from the
  // defaults.
  const std::string json = R"({"productBaseUrl":")" + backend.BaseUrl() + R"(","developBaseUrl":")" +
                           backend.BaseUrl() + R"(","deepLinkPrefix":"https://go.example.test",)" +
                           R"("inviteLinkHost":"invite.example.test","webHomeUrl":"https://home.example.test",)" +
                           R"("storePageUrl":"https://store.example.test/app"})";
  ASSERT_TRUE(Engine::DataFolder(folder.path()).WriteFile(std::string(AppSettings::kFileName), json).ok());
  ASSERT_TRUE(AppSettings::Reload().ok());
  // The old manager still holds the former addresses; the next Cloud() call creates one that takes
  // the reloaded settings.
  CloudServicesManager::CleanUpInstance();

  const std::string longLink = Cloud().GetDynamicLinkLongUrl("https://invite.example.test/invite?userId=5");
  EXPECT_TRUE(longLink.starts_with("https://go.example.test/?link=https%3A%2F%2Finvite.example.test")) << longLink;
  EXPECT_NE(longLink.find("afl=https%3A%2F%2Fstore.example.test%2Fapp"), std::string::npos) << longLink;
  EXPECT_TRUE(longLink.ends_with("&ofl=https://home.example.test&efr=1")) << longLink;
  EXPECT_EQ(Cloud().ParseInviteLink("https://invite.example.test/invite?userId=5"), 5);
  // The default host is refused once another is configured, so the setting replaces it and does
  // not add to it.
  EXPECT_EQ(Cloud().ParseInviteLink("https://plimora.app/invite?userId=5"), std::nullopt);
}

// Changes one part of a valid link at a time: scheme, host, path, query name and number. The last
// numeric case exceeds 2147483647, the largest 32-bit value. The parser needs no started manager.
TEST_F(CloudServicesManagerTest, OnlyInviteLinksOfTheWebHostAreRead) {
  struct Case {
    std::string url;
    std::optional<std::int32_t> inviter;
  } cases[] = {
      {"https://plimora.app/invite?userId=77", 77},
      {"https://plimora.app/invite?userId=77#top", 77},
      {"http://plimora.app/invite?userId=77", std::nullopt},
      {"https://evil.app/invite?userId=77", std::nullopt},
      {"https://plimora.app.evil/invite?userId=77", std::nullopt},
      {"https://plimora.app/invites?userId=77", std::nullopt},
      {"https://plimora.app/invite?user=77", std::nullopt},
      {"https://plimora.app/invite?userId=7x", std::nullopt},
      {"https://plimora.app/invite?userId=", std::nullopt},
      {"https://plimora.app/invite?userId=99999999999", std::nullopt},
      {"not a link", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(Cloud().ParseInviteLink(c.url), c.inviter);
  }
}

class CloudServicesInviteTest : public CloudServicesManagerTest {
 protected:
  // Leaves the user signed out, because the first test needs that state; the others sign in
  // themselves.
  void SetUp() override {
    CloudServicesManagerTest::SetUp();
    LoadSceneWithPopups();
    Start();
    // Takes the place of the befriend flow and records the number, so an empty list means that no
    // befriending was started.
    Cloud().SetBeFriendAction(
        [this](const std::string& userSeqNo, const std::string&) { befriended.push_back(userSeqNo); });
  }
  void ScriptInviter() {
    backend.Script("Account/GetUserInformation",
                   Reply::Envelope(200, "OK", {{"userSeqNo", 77}, {"nickname", "초대자"}}));
  }
  std::vector<std::string> befriended;
};

// Without a signed-in user the link is kept and no popup appears. The first read returns 77 and
// the second -1, so the lobby cannot handle one link twice.
TEST_F(CloudServicesInviteTest, ALinkOpenedWhileSignedOutWaitsForTheLobbyOnce) {
  Engine::CloudDevice::OpenLink("https://plimora.app/invite?userId=77");
  engine.Frames(1);
  EXPECT_EQ(Cloud().GetLastInviteUserID(), 77);
  EXPECT_EQ(Cloud().GetLastInviteUserID(), -1);
  EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(CloudServicesInviteTest, ALinkOpenedWhileSignedInBefriendsOnlyAfterTheUserConfirmsWhoInvites) {
  SignIn();
  // Scripted before the link is opened, because the request for the inviter's name goes out
  // straight away.
  ScriptInviter();
  Engine::CloudDevice::OpenLink("https://plimora.app/invite?userId=77");
  ASSERT_TRUE(TickUntil([&] { return OpenPopups().size() == 1; }));
  UI::PlimoraUICommonPopup* popup = OpenPopups()[0];
  EXPECT_EQ(ContentOf(popup), "초대자 님이 친구 초대 링크를 보냈어요.\n친구로 추가할까요?");
  EXPECT_EQ(backend.LastRequest("Account/GetUserInformation")->Field("userSeqNo"), "77");
  EXPECT_TRUE(befriended.empty()) << "nothing before the user answers";
  // OnLinkReceived clears the number before it starts the question, so it is gone even while the
  // popup is still open.
  EXPECT_EQ(Cloud().GetLastInviteUserID(), -1) << "handled at once, not left for the lobby";

  ASSERT_TRUE(Engine::UIDriver::Click(popup->cancelButton->gameObject()));
  engine.Frames(2);
  EXPECT_TRUE(befriended.empty());

  // A refusal is not remembered: the same link asks again. The wait for exactly one popup also
  // requires that the cancelled one has closed.
  Engine::CloudDevice::OpenLink("https://plimora.app/invite?userId=77");
  ASSERT_TRUE(TickUntil([&] { return OpenPopups().size() == 1; }));
  ASSERT_TRUE(Engine::UIDriver::Click(OpenPopups()[0]->ConfirmButton()->gameObject()));
  // No frame is ticked in between, because the action runs within the click itself.
  EXPECT_EQ(befriended, (std::vector<std::string>{"77"}));
}

// Three links that must end without a question: the user's own, one from an inviter the server
// does not know and one for another host. The latter two are told apart by their warnings.
TEST_F(CloudServicesInviteTest, TheUsersOwnLinkAndUnknownInvitersAskNothing) {
  SignIn();
  Engine::LogCapture log;
  Engine::CloudDevice::OpenLink("https://plimora.app/invite?userId=1001");
  engine.Frames(3);
  // The own number is recognised before the server is asked, so not even the name request is sent.
  EXPECT_TRUE(backend.Requests("Account/GetUserInformation").empty());
  // The answer carries no nickname, so ConfirmBeFriend stops with its warning before it builds a
  // popup.
  backend.Script("Account/GetUserInformation", Reply::Envelope(404, "없는 사용자"));
  Engine::CloudDevice::OpenLink("https://plimora.app/invite?userId=5");
  ASSERT_TRUE(TickUntil([&] { return log.Contains(Engine::LogType::Warning, "not known"); }));
  Engine::CloudDevice::OpenLink("https://elsewhere.app/invite?userId=5");
  engine.Frames(2);
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "not an invite link"));
  EXPECT_TRUE(OpenPopups().empty());
  EXPECT_TRUE(befriended.empty());
}

}  // namespace
}  // namespace Plimora
