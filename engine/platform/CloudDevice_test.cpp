/*
 * Plays the device's side through CloudDevice and checks what callers of CloudApp, PushMessaging
 * and DynamicLinks observe. Deliveries run on another thread but finish before the call returns,
 * so the tests check results at once, with no waiting. The last test needs no engine, as it only
 * builds link text.
 */
#include "engine/platform/CloudDevice.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/TestEngine.h"
#include "engine/platform/CloudApp.h"
#include "engine/platform/DynamicLinks.h"
#include "engine/platform/PushMessaging.h"

namespace Engine {
namespace {

class CloudDeviceTest : public ::testing::Test {
 protected:
  TestEngine engine;
};

TEST_F(CloudDeviceTest, DependencyCheckAnswersOnTheServicesThreadAtOnceOrWhenHeldChecksAreAnswered) {
  // Plain locals are enough to carry results from the other thread, because the callback has
  // finished when the call returns.
  std::thread::id answeredOn;
  std::optional<DependencyStatus> answer;
  CloudApp::CheckAndFixDependenciesAsync([&](DependencyStatus s) {
    answeredOn = std::this_thread::get_id();
    answer = s;
  });
  EXPECT_EQ(answer, DependencyStatus::Available);
  EXPECT_NE(answeredOn, std::this_thread::get_id());

  // Clears the first answer, so that the check for no answer below can only pass if the held
  // callback has not run.
  answer.reset();
  CloudDevice::HoldDependencyChecks(true);
  // The check takes its status when it is answered, not when it is asked, so the value set here is
  // what the callback later receives.
  CloudDevice::SetDependencyStatus(DependencyStatus::UnavailableMissing);
  CloudApp::CheckAndFixDependenciesAsync([&](DependencyStatus s) { answer = s; });
  EXPECT_FALSE(answer);
  EXPECT_EQ(CloudDevice::PendingDependencyChecks(), 1);
  EXPECT_EQ(CloudDevice::AnswerDependencyChecks(), 1);
  EXPECT_EQ(answer, DependencyStatus::UnavailableMissing);
  EXPECT_EQ(DependencyStatusName(*answer), "UnavailableMissing");
}

TEST_F(CloudDeviceTest, TokenRequestsWaitForTheFirstTokenAndHandlersHearEveryRefresh) {
  std::vector<std::string> heard;
  const int handle = PushMessaging::AddTokenReceived([&](const std::string& t) { heard.push_back(t); });
  std::optional<std::string> asked;
  PushMessaging::GetTokenAsync([&](const std::optional<std::string>& t) { asked = t; });
  EXPECT_FALSE(asked);  // the device has none yet

  // One token serves both kinds of listener: the waiting request is used up, and the handler stays
  // for the next token.
  CloudDevice::IssueToken("t1");
  EXPECT_EQ(asked, "t1");
  CloudDevice::IssueToken("t2");
  EXPECT_EQ(heard, (std::vector<std::string>{"t1", "t2"}));
  // A token exists now, so this request is answered at once with the latest one, t2, and not the
  // first.
  PushMessaging::GetTokenAsync([&](const std::optional<std::string>& t) { asked = t; });
  EXPECT_EQ(asked, "t2");

  PushMessaging::RemoveTokenReceived(handle);
  CloudDevice::IssueToken("t3");
  // The list still holds only t1 and t2, which shows that t3 did not reach the removed handler.
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(CloudDeviceTest, MessagesAndLinksReachTheirHandlersOnAnotherThreadUntilRemoved) {
  std::atomic<int> messages = 0;
  std::thread::id messageThread;
  const int m = PushMessaging::AddMessageReceived([&](const RemoteMessage& message) {
    // The data is checked inside the handler, and the counter below proves that the handler ran at
    // all; without it a lost message would pass unnoticed.
    EXPECT_EQ(message.data.at("pushTypeCode"), "0920");
    messageThread = std::this_thread::get_id();
    ++messages;
  });
  std::vector<std::string> links;
  const int l = DynamicLinks::AddLinkReceived([&](const std::string& url) { links.push_back(url); });

  CloudDevice::DeliverMessage({"id-1", {{"pushTypeCode", "0920"}}, 1000});
  CloudDevice::OpenLink("https://host.test/invite?userId=7");
  EXPECT_EQ(messages, 1);
  EXPECT_NE(messageThread, std::this_thread::get_id());
  EXPECT_EQ(links, (std::vector<std::string>{"https://host.test/invite?userId=7"}));

  PushMessaging::RemoveMessageReceived(m);
  DynamicLinks::RemoveLinkReceived(l);
  // Sends again after both removals, so the unchanged counts show that the handles removed the
  // right handlers.
  CloudDevice::DeliverMessage({"id-2", {{"pushTypeCode", "0920"}}, 0});
  CloudDevice::OpenLink("https://host.test/invite?userId=8");
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(links.size(), 1u);
}

TEST_F(CloudDeviceTest, EngineResetForgetsHandlersTokenAndSwitches) {
  // Every piece of state checked below is first given a value that differs from the expected one,
  // so the checks cannot pass unless the reset clears it.
  PushMessaging::AddMessageReceived([](const RemoteMessage&) {});
  DynamicLinks::AddLinkReceived([](const std::string&) {});
  CloudDevice::IssueToken("t");
  CloudApp::SetCrashCollectionEnabled(true);
  ResetForTests();
  EXPECT_EQ(CloudDevice::MessageHandlerCount(), 0);
  EXPECT_EQ(CloudDevice::LinkHandlerCount(), 0);
  EXPECT_FALSE(CloudDevice::Token());
  EXPECT_FALSE(CloudApp::IsCrashCollectionEnabled());
}

TEST(DynamicLinks, LongLinkEscapesTheAddressAndAddsOnlyTheSetParameters) {
  DynamicLinkComponents parts;
  parts.link = "https://host.test/invite?userId=7";
  parts.domainUriPrefix = "https://links.test/";
  // The inner address is escaped so that its own ? and = are not read as part of the outer query:
  // the colon becomes %3A, the slash %2F, the question mark %3F and the equals sign %3D. With the
  // android and ios parts unset, link is the only parameter.
  EXPECT_EQ(DynamicLinks::BuildLongLink(parts),
            "https://links.test/?link=https%3A%2F%2Fhost.test%2Finvite%3FuserId%3D7");
  // Each field that is set adds one parameter, android before ios, and the fallback address is
  // escaped in the same way as the link.
  parts.android = {"com.app", "https://store.test/app?id=1", 48};
  parts.ios = {"com.app.ios", "1.3.0", "123"};
  EXPECT_EQ(DynamicLinks::BuildLongLink(parts),
            "https://links.test/?link=https%3A%2F%2Fhost.test%2Finvite%3FuserId%3D7&apn=com.app"
            "&afl=https%3A%2F%2Fstore.test%2Fapp%3Fid%3D1&amv=48&ibi=com.app.ios&imv=1.3.0&isi=123");
}

}  // namespace
}  // namespace Engine
