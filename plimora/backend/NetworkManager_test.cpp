/*
 * Runs NetworkManager's requests against a scripted backend and checks what reaches the success
 * and failure callbacks, when the loading indicator is requested, and how an envelope's code, a
 * timeout or a lost connection is handled. Most tests script a reply for one path, post to it and
 * tick frames until a callback has run. The typed form is tested too: PostRoutine gives back a
 * routine, which the test has to start as a coroutine. The last tests cover the base address, the
 * lifetime of the shared instance and the phone's request flag.
 */
#include "plimora/backend/NetworkManagerTyped.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/NativePhone.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/backend/ResRefresh.h"

namespace Plimora::Network {
namespace {

using Engine::LogType;

constexpr const char* kPath = "Space/GetGroundList";

TEST_F(NetworkManagerTest, ASuccessHandsOverTheResultOrTheWholeEnvelope) {
  SignInAndSettle();
  backend.Script(kPath, Reply::Envelope(200, "ok", {{"groundCount", 2}}));
  Outcome onlyResult = PostAndWait(kPath, NetworkManager::GetQuery({"userSeqNo", Client().UserSeqNo(), "x"}));
  ASSERT_EQ(onlyResult.successes.size(), 1u);
  EXPECT_EQ(onlyResult.successes[0], Engine::JsonValue({{"groundCount", 2}}));
  EXPECT_TRUE(onlyResult.failures.empty());

  auto sent = backend.LastRequest(kPath);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->BearerToken(), Client().AccessToken());
  // Keeps the comparison above from passing on two empty tokens.
  EXPECT_FALSE(Client().AccessToken().empty());
  const Plimora::Dev::NameValues form = {{"userSeqNo", Client().UserSeqNo()}};
  EXPECT_EQ(sent->form, form) << "the odd last pair element is left out";

  // No new reply is scripted for this post; the same envelope is expected again, this time with
  // its code and message around the result.
  Outcome whole = PostAndWait(kPath, {}, /*isOnlyResultValue=*/false);
  ASSERT_EQ(whole.successes.size(), 1u);
  EXPECT_EQ(whole.successes[0]["code"], 200);
  EXPECT_EQ(whole.successes[0]["message"], "ok");

  backend.Script(kPath, Reply::Envelope(200, "ok"));
  Outcome noResult = PostAndWait(kPath);
  ASSERT_EQ(noResult.successes.size(), 1u);
  EXPECT_EQ(noResult.successes[0], Engine::JsonValue("")) << "an envelope without result gives an empty text";
}

// The indicator is checked straight after Post, before a frame has run, so it has to be requested
// within the call itself. It is gone once the callback has run.
TEST_F(NetworkManagerTest, TheIndicatorShowsWhileARequestRunsUnlessTheRequestDeclinesIt) {
  backend.Script(kPath, Reply::Envelope(200, "ok").WithDelay(200ms));
  Outcome shown, hidden;
  Client().Post(kPath, {}, shown.Success(), shown.Failure(), true, true);
  EXPECT_TRUE(IndicatorRequested());
  ASSERT_TRUE(TickUntil([&] { return shown.Done(); }));
  EXPECT_FALSE(IndicatorRequested());
  Client().Post(kPath, {}, hidden.Success(), hidden.Failure(), true, false);
  EXPECT_FALSE(IndicatorRequested());
  ASSERT_TRUE(TickUntil([&] { return hidden.Done(); }));
}

// The backend reports refusals with an error status; a 2xx reply that still carries another code is
// a refusal too, whatever the caller asked for: none of them reads the code of a success.
TEST_F(NetworkManagerTest, ASuccessStatusWithAnotherCodeIsARefusal) {
  // Signed in because code 10611 makes the client create the storage, and that request carries the
  // user's number.
  SignInAndSettle();
  backend.Script("Space/CreateSpaceStorage", Reply::Envelope(200, "created"));
  backend.Script("Space/GetSpaceStorage", Reply::Envelope(200, "ok", {{"userSeqNo", 1}}));
  for (bool isOnlyResultValue : {true, false}) {
    SCOPED_TRACE(isOnlyResultValue ? "result only" : "whole envelope");
    // The second pass waits for a storage fetch of its own; one left over from the first pass
    // would end that wait too early.
    backend.ClearRecorded();
    backend.Script(kPath, Reply::Envelope(10611, "no storage", {{"groundCount", 0}}));
    Engine::LogCapture log;
    Outcome outcome = PostAndWait(kPath, {}, isOnlyResultValue);
    EXPECT_TRUE(outcome.successes.empty());
    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_NE(outcome.failures[0].find("10611"), std::string::npos) << "the raw reply text";
    EXPECT_TRUE(log.Contains(LogType::Error, "[10611] : no storage"));
    EXPECT_TRUE(TickUntil([&] { return !backend.Requests("Space/GetSpaceStorage").empty(); }))
        << "the code table ran: storage made, then fetched";
    EXPECT_EQ(backend.LastRequest("Space/CreateSpaceStorage")->Field("userSeqNo"), Client().UserSeqNo());
  }
  // The result here would read into the record without trouble, so the code is the only reason for
  // the typed success action not to run.
  backend.Script(kPath, Reply::Envelope(10108, "expired", {{"userSeqNo", 7}}));
  std::vector<ResRefresh> got;
  Outcome typed;
  Client().StartCoroutine(Client().PostRoutine<ResRefresh>(
      kPath, {}, [&](const ResRefresh& r) { got.push_back(r); }, typed.Failure(), true, true));
  ASSERT_TRUE(TickUntil([&] { return !got.empty() || typed.Done(); }));
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(typed.failures.size(), 1u) << "the typed form judges the code the same way";
}

// Each case fails in another way, and the failure callback gets the reply text, or an empty text
// when the connection closed. Code 10611 is acted on whether it comes as a number or as text.
TEST_F(NetworkManagerTest, FailuresApplyTheCodeTableThenHandTheReplyTextOver) {
  struct Case {
    const char* name;
    Reply reply;
    bool storageMade;     // the code table saw "10611"
    bool emptyText;       // nothing came back
  };
  const Case cases[] = {
      {"error status with an envelope", Reply::HttpError(404, 10611, "no storage"), true, false},
      {"error status with a code as text", Reply::Raw(R"({"code":"10611"})", "application/json", 500), true, false},
      {"error status without JSON", Reply::Raw("down", "text/plain", 503), false, false},
      {"success status that is no JSON", Reply::NotJson(), false, false},
      {"connection closed", Reply::Drop(), false, true},
  };
  SignInAndSettle();
  backend.Script("Space/CreateSpaceStorage", Reply::Envelope(200, "created"));
  backend.Script("Space/GetSpaceStorage", Reply::Envelope(200, "ok"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.ClearRecorded();
    backend.Script(kPath, c.reply);
    // A capture for each case, so the log line of an earlier storage fetch cannot satisfy the wait
    // below.
    Engine::LogCapture logs;
    Outcome outcome = PostAndWait(kPath);
    EXPECT_TRUE(outcome.successes.empty());
    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_EQ(outcome.failures[0].empty(), c.emptyText);
    if (c.storageMade) {
      EXPECT_TRUE(backend.WaitForRequest("Space/CreateSpaceStorage", 2s));
      // Made, then read back: only then may the next case's code start another creation.
      EXPECT_TRUE(TickUntil([&] { return logs.Contains(Engine::LogType::Log, "요청 :Space/GetSpaceStorage"); }));
      engine.Frames(1);
    } else {
      // Something that must not happen cannot be waited for, so two frames are run to give a wrong
      // creation time to show.
      engine.Frames(2);
      EXPECT_TRUE(backend.Requests("Space/CreateSpaceStorage").empty());
    }
  }
}

// Guards against a loop: creating and fetching the storage can themselves answer 10611, the code
// that starts a creation. In the first half the creation fails, so there is one creation and no
// fetch.
TEST_F(NetworkManagerTest, StorageRequestsThatAnswerNoStorageDoNotCreateItAgainAndAgain) {
  SignInAndSettle();
  for (const char* path : {kPath, "Space/CreateSpaceStorage", "Space/GetSpaceStorage"})
    backend.Script(path, Reply::HttpError(404, 10611, "no storage"));
  Outcome outcome = PostAndWait(kPath);
  EXPECT_TRUE(TickUntil([&] { return NetworkUtility::ActiveRequests() == 0; }));
  engine.Frames(10);
  EXPECT_EQ(backend.Requests("Space/CreateSpaceStorage").size(), 1u);
  EXPECT_TRUE(backend.Requests("Space/GetSpaceStorage").empty()) << "nothing to fetch after a failed creation";
  // Only the creation succeeds from here on; the post and the fetch still answer 10611. The post
  // starts one more creation and the fetch starts none, so the total is 1 + 1 = 2.
  backend.Script("Space/CreateSpaceStorage", Reply::Envelope(200, "created"));
  PostAndWait(kPath);
  EXPECT_TRUE(TickUntil([&] { return backend.Requests("Space/GetSpaceStorage").size() == 1; }));
  EXPECT_TRUE(TickUntil([&] { return NetworkUtility::ActiveRequests() == 0; }));
  engine.Frames(10);
  EXPECT_EQ(backend.Requests("Space/CreateSpaceStorage").size(), 2u) << "the fetch's own 10611 starts nothing";
}

// The calls pass false for isOnlyResultValue, which changes nothing: PostRoutine leaves that
// parameter unnamed and reads the record from the envelope's result.
TEST_F(NetworkManagerTest, TheTypedFormReadsTheResultIntoTheRecord) {
  backend.Script(kPath, Reply::Envelope(200, "ok", {{"userSeqNo", 7}, {"accessToken", "a"}}));
  std::vector<ResRefresh> got;
  Outcome outcome;
  auto typed = [&](const ResRefresh& r) { got.push_back(r); };
  Client().StartCoroutine(
      Client().PostRoutine<ResRefresh>(kPath, {}, typed, outcome.Failure(), false, true));
  ASSERT_TRUE(TickUntil([&] { return !got.empty() || outcome.Done(); }));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].userSeqNo, 7);
  EXPECT_EQ(got[0].accessToken, "a");

  // A text where the record has a number makes the reader log the path and return false. The
  // failure callback then runs, and the count of records stays at the one from the first reply.
  backend.Script(kPath, Reply::Envelope(200, "ok", {{"userSeqNo", "not a number"}}));
  Engine::LogCapture log;
  Client().StartCoroutine(Client().PostRoutine<ResRefresh>(kPath, {}, typed, outcome.Failure(), false, true));
  ASSERT_TRUE(TickUntil([&] { return outcome.Done(); }));
  EXPECT_EQ(got.size(), 1u);
  EXPECT_TRUE(log.Contains(LogType::Error, kPath));
}

// The limit is counted in frame time, not in real time. Frames step by a third of a second, so 3 *
// 590 frames make 590 s, and 3 * 11 more make 601 s, just past the limit of 600. The reply's 30 s
// delay keeps it away meanwhile.
TEST_F(NetworkManagerTest, ARequestWithoutAReplyFailsAfterSixHundredSecondsOfFrameTime) {
  backend.Script(kPath, Reply::Envelope(200, "late").WithDelay(30s));
  engine.clock().SetFrameStep(1.0 / 3);
  Engine::LogCapture log;
  Outcome outcome;
  Client().Post(kPath, {}, outcome.Success(), outcome.Failure());
  ASSERT_TRUE(backend.WaitForRequest(kPath, 2s));
  engine.Frames(3 * 590);
  EXPECT_FALSE(outcome.Done()) << "still waiting at 590 s";
  EXPECT_TRUE(IndicatorRequested());
  engine.Frames(3 * 11);
  ASSERT_EQ(outcome.failures.size(), 1u);
  EXPECT_EQ(outcome.failures[0], "");
  EXPECT_TRUE(outcome.successes.empty());
  EXPECT_TRUE(log.Contains(LogType::Error, "Network is Timeout."));
  EXPECT_FALSE(IndicatorRequested());
  backend.Stop();
}

// The indicator is still requested although nothing is sent. At sixty frames a second, 61 frames
// are just over the second after which it goes.
TEST_F(NetworkManagerTest, OfflineNothingIsSentAndNeitherCallbackRuns) {
  Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  Outcome outcome;
  Client().Post(kPath, {}, outcome.Success(), outcome.Failure());
  EXPECT_TRUE(IndicatorRequested());
  engine.Frames(61);
  EXPECT_FALSE(IndicatorRequested()) << "hidden after a second";
  // Runs on for another 60 frames, so a callback that came only after the indicator was hidden
  // would be noticed.
  engine.Frames(60);
  EXPECT_FALSE(outcome.Done());
  EXPECT_TRUE(backend.Requests(kPath).empty());
}

TEST_F(NetworkManagerTest, TheBaseAddressFollowsTheServerEnvironment) {
  // The first address stands for the product backend and the second for development. The
  // environment is switched on MiboNetworkManager, yet NetworkManager's address follows, so the
  // two share the setting.
  PointAt("http://127.0.0.1:1/", backend.BaseUrl());
  auto& awaitable = MiboNetworkManager::Instance();
  awaitable.SetServerEnvironment(MiboNetworkManager::ServerEnvironmentType::Product);
  EXPECT_EQ(NetworkManager::API_ENDPOINT(), "http://127.0.0.1:1/");
  awaitable.SetServerEnvironment(MiboNetworkManager::ServerEnvironmentType::Develop);
  EXPECT_EQ(NetworkManager::API_ENDPOINT(), backend.BaseUrl());
  // The download path has no closing slash while the base address has one, so code that joins a
  // file name to it must add the slash.
  EXPECT_EQ(NetworkManager::DownloadPath() + "/", backend.BaseUrl());
  backend.Script(kPath, Reply::Envelope(200, "ok"));
  EXPECT_EQ(PostAndWait(kPath).successes.size(), 1u) << "the next request goes to the development backend";
}

// An unforced CleanUp returns false and keeps the instance, also after a frame. CleanUpInstance
// drops it at once; GetInstance then gives null, while Instance makes a new one.
TEST_F(NetworkManagerTest, RefusesTheStartScenesCleanUpUnlessForced) {
  NetworkManager* first = NetworkManager::Instance();
  EXPECT_FALSE(first->CleanUp(false));
  engine.Frames(1);
  EXPECT_EQ(NetworkManager::GetInstance(), first);
  NetworkManager::CleanUpInstance();
  EXPECT_EQ(NetworkManager::GetInstance(), nullptr);
  engine.Frames(1);
  // Checked against null and not against the first pointer, since a new object may get the address
  // of the old one.
  EXPECT_NE(NetworkManager::Instance(), nullptr);
}

// The answer follows the native flag alone: the test turns it on without sending a request.
TEST_F(NetworkManagerTest, IsRequestingAsksThePhonesNativeSide) {
  EXPECT_FALSE(NetworkManager::IsRequesting());
  Engine::NativePhone::SetRequesting(true);
  EXPECT_TRUE(NetworkManager::IsRequesting());
}

}  // namespace
}  // namespace Plimora::Network
