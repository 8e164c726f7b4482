/*
 * Drives NetworkUtility against a scripted backend and checks replies, callbacks, error logs and
 * the loading indicator. Most tests script a reply for a path, run a request to its end, and then
 * read the Calls recorder, the log capture and the request the backend received. Form A callbacks
 * are counted and form B callbacks keep their exception, so one recorder serves both forms. Tests
 * that look at the indicator after a request advance a frame first, because showing and hiding it
 * are deferred.
 */
#include "plimora/backend/NetworkUtility.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "plimora/backend/BackendTesting.h"
#include "plimora/backend/PlimoraExceptionExtensions.h"
#include "plimora/backend/ResRefresh.h"
#include "plimora/backend/WebRequestException.h"
#include "plimora/core/LoadingUI.h"

namespace Plimora::Network {
namespace {

using Engine::LogType;

constexpr const char* kLobbyPath = "Account/GetLobbyInfo";

// The callbacks capture a pointer to this object, so it must outlive every request that was given
// one.
struct Calls {
  int plain = 0;
  std::vector<std::exception_ptr> errors;
  OnErrorAction A() {
    return [this] { ++plain; };
  }
  OnErrorWithException B() {
    return [this](std::exception_ptr e) { errors.push_back(e); };
  }
};

class NetworkUtilityTest : public BackendTest {
 protected:
  template <class T = PlimoraDataBase<>>
  std::optional<T> SendA(Calls& calls, std::optional<Engine::WebForm> form = std::nullopt) {
    return Await(NetworkUtility::Request<T>(std::string("token-1"), kLobbyPath, std::move(form), calls.A()));
  }
  template <class T = PlimoraDataBase<>>
  std::optional<T> SendB(Calls& calls) {
    return Await(NetworkUtility::Request<T>(std::string("token-1"), kLobbyPath, std::nullopt, calls.B()));
  }
  bool IndicatorShown() { return LoadingUI::Instance()->IsNetworkLoadingShown(); }
};

TEST_F(NetworkUtilityTest, PostsTheFormInOrderWithTheBearerTokenAndHandsBackAnyCode) {
  // This 500 is the code inside an envelope that arrived, not an HTTP status, so it is data for
  // the caller: no callback runs and no error is logged.
  backend.Script(kLobbyPath, Reply::Envelope(500, "server says no"));
  Engine::LogCapture log;
  Calls calls;
  // "memo" has no value and is dropped, while "empty" holds an empty text and is sent, so three of
  // the four entries reach the backend.
  Engine::WebForm form = NetworkUtility::GetQuery(
      {{"userSeqNo", "42"}, {"memo", std::nullopt}, {"nickname", "홍길동"}, {"empty", ""}});
  std::optional<PlimoraDataBase<>> reply = SendA(calls, form);

  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->code, 500);
  EXPECT_EQ(reply->message, "server says no");
  EXPECT_EQ(log.Count(LogType::Error), 0);
  EXPECT_EQ(calls.plain, 0);
  auto sent = backend.LastRequest(kLobbyPath);
  ASSERT_TRUE(sent);
  Plimora::Dev::NameValues expected = {{"userSeqNo", "42"}, {"nickname", "홍길동"}, {"empty", ""}};
  EXPECT_EQ(sent->form, expected);
  EXPECT_EQ(sent->Header("Authorization"), "Bearer token-1");
}

TEST_F(NetworkUtilityTest, WithoutATokenTheHeaderIsBearerAloneAndNoFormSendsAnEmptyBody) {
  backend.Script(kLobbyPath, Reply::Envelope(200, "ok"));
  Calls calls;
  ASSERT_TRUE(Await(NetworkUtility::Request<PlimoraDataBase<>>(std::nullopt, kLobbyPath, std::nullopt, calls.A())));
  auto sent = backend.LastRequest(kLobbyPath);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->BearerToken(), "");
  EXPECT_EQ(sent->body, "");
}

TEST_F(NetworkUtilityTest, OfflineSendsNothingShowsNoIndicatorAndOnlyFormACallsBack) {
  Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  Engine::LogCapture log;
  Calls calls;
  EXPECT_FALSE(SendA(calls));
  EXPECT_FALSE(SendB(calls));
  EXPECT_EQ(calls.plain, 1);
  EXPECT_TRUE(calls.errors.empty());
  // One error entry per form: form B logs the missing network too, although its callback is not
  // run.
  EXPECT_EQ(log.Count(LogType::Error), 2);
  EXPECT_TRUE(log.Contains(LogType::Error, "Network is not connected."));
  EXPECT_EQ(NetworkUtility::ActiveRequests(), 0);
  EXPECT_FALSE(IndicatorShown());
  EXPECT_TRUE(backend.Requests(kLobbyPath).empty());
}

TEST_F(NetworkUtilityTest, AnHttpErrorLogsCallsBackAndKeepsTheServersEnvelopeForTheCaller) {
  backend.Script(kLobbyPath, Reply::HttpError(500, 10109, "점검 중"));
  Engine::LogCapture log;
  Calls calls;
  EXPECT_FALSE(SendA(calls));
  EXPECT_EQ(calls.plain, 1);
  EXPECT_TRUE(log.Contains(LogType::Error, std::string(kLobbyPath) + " : HTTP/1.1 500"));

  // The reply scripted once above answers this second request as well.
  EXPECT_FALSE(SendB(calls));
  ASSERT_EQ(calls.errors.size(), 1u);
  std::optional<PlimoraDataBase<>> envelope;
  // Request returned nothing, so the exception is form B's only way to the server's envelope; its
  // code 10109 is separate from the HTTP status 500.
  ASSERT_TRUE(PlimoraExceptionExtensions::TryGetPlimoraError(calls.errors[0], envelope));
  EXPECT_EQ(envelope->code, 10109);
  EXPECT_EQ(envelope->message, "점검 중");
  EXPECT_TRUE(log.Contains(LogType::Error, "WebRequestException"));
}

TEST_F(NetworkUtilityTest, UnreadableRepliesAreErrorsAsEachFormSays) {
  struct Case {
    const char* name;
    Reply reply;
    int plainCalls;      // form A
    std::size_t errors;  // form B
    int errorLogs;       // both forms together
  };
  // Empty, blank and HTML bodies are not JSON, so form B gets no error for them. JSON null and a
  // string in place of the record are valid JSON of the wrong shape and give it one. Form A is
  // called in each case, and both forms log once, which makes 2.
  const Case cases[] = {
      {"empty body", Reply::Raw("", "application/json"), 1, 0, 2},
      {"blank body", Reply::Raw(" \r\n", "application/json"), 1, 0, 2},
      {"JSON null", Reply::Raw("null", "application/json"), 1, 1, 2},
      {"HTML page", Reply::NotJson(), 1, 0, 2},
      {"wrong shape", Reply::Raw(R"({"code":200,"result":"not a record"})", "application/json"), 1, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.Script(kLobbyPath, c.reply);
    // A fresh capture and recorder for each case keep the counts from adding up over the loop.
    Engine::LogCapture log;
    Calls calls;
    // The result type has to be a record here, or the text in "result" would not be a wrong shape.
    EXPECT_FALSE(SendA<PlimoraDataBase<ResRefresh>>(calls));
    EXPECT_FALSE(SendB<PlimoraDataBase<ResRefresh>>(calls));
    EXPECT_EQ(calls.plain, c.plainCalls);
    EXPECT_EQ(calls.errors.size(), c.errors);
    EXPECT_EQ(log.Count(LogType::Error), c.errorLogs);
    if (c.plainCalls > 0) {
      EXPECT_TRUE(log.Contains(LogType::Error, std::string(kLobbyPath) + " : "));
    }
  }
}

// The reply is read in place; what it gives must be what a tree of the same text gives.
TEST(NetworkUtilityReadTest, RepliesReadInPlaceAsThroughATree) {
  using Envelope = PlimoraDataBase<ResRefresh>;
  // Turns a value or a failure into text, so the comparison also covers the wording of the error
  // status.
  auto outcome = [](const Engine::Result<Envelope>& r) {
    return r ? Engine::Json::ToJson(*r) : r.status().ToString();
  };
  // The texts cover keys that differ only in letter case, a repeated key, a number sent as text,
  // 4294967296 (2^32, too large for 32 bits), an escaped null character, nested data under
  // "extra", a body cut off inside a string, a byte that is not valid UTF-8, and JSON null.
  const std::string replies[] = {
      R"({"code":200,"message":"ok","result":{"UserSeqNo":7,"accessToken":"a","AccessToken":"b"}})",
      R"({"Code":200,"code":201,"result":{"userSeqNo":7,"userSeqNo":8,"now":null}})",
      R"({"code":200,"result":{"userSeqNo":"7"}})",
      R"({"code":200,"result":{"userSeqNo":4294967296}})",
      R"({"code":200,"result":{"now":"\u0000x","extra":[1,{"deep":[]}]}})",
      R"({"code":200,"result":{"now":"cut)",
      "{\"code\":200,\"message\":\"\xff\"}",
      "null",
  };
  for (const std::string& text : replies) {
    SCOPED_TRACE(text);
    Engine::Result<Engine::JsonValue> tree = Engine::Json::Parse(text);
    // When the text does not parse there is no tree to convert, so the parser's own status is what
    // ReadReply must match.
    const std::string viaTree =
        tree ? outcome(Engine::Json::FromValue<Envelope>(*tree, Engine::JsonKeys::IgnoreCase)) : tree.status().ToString();
    EXPECT_EQ(outcome(NetworkUtility::ReadReply<Envelope>(text)), viaTree);
  }
  // "UserSeqNo" fills userSeqNo although the case differs, and the later "AccessToken" with "b"
  // does not replace the "a" already read.
  EXPECT_EQ(NetworkUtility::ReadReply<Envelope>(replies[0])->result->userSeqNo, 7);
  EXPECT_EQ(NetworkUtility::ReadReply<Envelope>(replies[0])->result->accessToken, "a");
}

TEST_F(NetworkUtilityTest, GivesUpAfterSixHundredSecondsOfFrameTime) {
  backend.Script(kLobbyPath, Reply::Envelope(200, "late").WithDelay(30s));
  engine.clock().SetFrameStep(1.0 / 3);
  Engine::LogCapture log;
  Calls calls;
  auto task = NetworkUtility::Request<PlimoraDataBase<>>(std::nullopt, kLobbyPath, std::nullopt, calls.B());
  // The request must have reached the backend before frames are advanced, so that the time counted
  // below passes while it waits for the reply.
  ASSERT_TRUE(backend.WaitForRequest(kLobbyPath, 2s));
  // 1770 frames of a third of a second make 590 s of frame time, ten short of the limit. The
  // reply's 30 s delay does not run on this clock, or the task would have ended long before.
  engine.Frames(3 * 590);
  EXPECT_FALSE(task.IsCompleted()) << "still running at 590 s";
  EXPECT_TRUE(IndicatorShown());
  EXPECT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
  EXPECT_FALSE(task.Result());
  EXPECT_TRUE(log.Contains(LogType::Error, "Network is Timeout."));
  ASSERT_EQ(calls.errors.size(), 1u);
  // A time-out reaches form B as a cancellation, not as a WebRequestException.
  EXPECT_THROW(std::rethrow_exception(calls.errors[0]), Engine::OperationCanceledException);
  engine.Frames(1);
  EXPECT_FALSE(IndicatorShown());
}

TEST_F(NetworkUtilityTest, ACallbackThatRethrowsReachesTheCallerWithTheIndicatorOff) {
  backend.Script(kLobbyPath, Reply::HttpError(401, 10108, "invalid token"));
  auto task = NetworkUtility::Request<PlimoraDataBase<>>(std::nullopt, kLobbyPath, std::nullopt,
                                                         OnErrorWithException([](std::exception_ptr e) { std::rethrow_exception(e); }));
  EXPECT_THROW(Await(task), WebRequestException);
  // The count has to return to 0 even when the callback throws; one left over would keep the
  // indicator on after all later requests.
  EXPECT_EQ(NetworkUtility::ActiveRequests(), 0);
  engine.Frames(1);
  EXPECT_FALSE(IndicatorShown());
}

TEST_F(NetworkUtilityTest, TheIndicatorStaysOnUntilTheLastOverlappingRequestEnds) {
  backend.Script("Fast/Path", Reply::Envelope(200, "fast"));
  backend.Script("Slow/Path", Reply::Envelope(200, "slow").WithDelay(400ms));
  Calls calls;
  // The count goes 1 with the slow request, 2 with the fast one, back to 1 when the fast one ends
  // and 0 when the slow one does. Only that last step may hide the indicator.
  auto slow = NetworkUtility::Request<PlimoraDataBase<>>(std::nullopt, "Slow/Path", std::nullopt, calls.A());
  auto fast = NetworkUtility::Request<PlimoraDataBase<>>(std::nullopt, "Fast/Path", std::nullopt, calls.A());
  engine.Frames(1);
  EXPECT_TRUE(IndicatorShown());
  ASSERT_TRUE(TickUntil([&] { return fast.IsCompleted(); }));
  engine.Frames(1);
  EXPECT_FALSE(slow.IsCompleted());
  EXPECT_TRUE(IndicatorShown()) << "the first request to end must not hide it";
  ASSERT_TRUE(TickUntil([&] { return slow.IsCompleted(); }));
  engine.Frames(1);
  EXPECT_FALSE(IndicatorShown());
  EXPECT_EQ(NetworkUtility::ActiveRequests(), 0);
}

TEST_F(NetworkUtilityTest, OnlyPostIsSent) {
  Engine::LogCapture log;
  Calls calls;
  auto task = NetworkUtility::Request<PlimoraDataBase<>>(std::nullopt, kLobbyPath, std::nullopt, calls.A(), SendType::GET);
  // GET ends like a failed request, with the callback and no envelope, before anything is sent.
  EXPECT_FALSE(Await(task));
  EXPECT_EQ(calls.plain, 1);
  EXPECT_TRUE(backend.Requests(kLobbyPath).empty());
}

TEST_F(NetworkUtilityTest, TracesShowNamesButNeverTheProtectedValues) {
  // Puts the global switch back when the scope is left, also when a failed ASSERT returns early,
  // so other tests keep their setting.
  struct DetailedTraces {
    bool before = Engine::Debug::DetailedTraces();
    DetailedTraces() { Engine::Debug::SetDetailedTraces(true); }
    ~DetailedTraces() { Engine::Debug::SetDetailedTraces(before); }
  } on;
  backend.Script(kLobbyPath, Reply::Envelope(200, "ok", {{"authInfo", {{"accessToken", "tok-secret-9"}}},
                                                   {"userInfo", {{"phoneNo", "cGhvbmU=AES"}, {"nickname", "별명"}}}}));
  Engine::LogCapture log;
  // "password" and "phoneNo" carry no flag and must be hidden by their key alone, while "score" is
  // marked protected in its entry. "nickname" and "userAccountTypeCode" show that ordinary values
  // stay readable.
  Engine::WebForm form = NetworkUtility::GetQuery({{"nickname", "홍길동"},
                                                   {"password", "rsa-cipher-text"},
                                                   {"phoneNo", "aes-phone-text"},
                                                   {"score", "aes-score-text", true},
                                                   {"userAccountTypeCode", "7702"},
                                                   {"memo", std::nullopt}});
  Calls calls;
  ASSERT_TRUE(SendA(calls, form));

  EXPECT_TRUE(log.Contains(LogType::Log, "query : \"nickname\":\"홍길동\",\"password\":\"<redacted>\","));
  EXPECT_TRUE(log.Contains(LogType::Log, "\"userAccountTypeCode\":\"7702\",\"memo\":\"null\",}"));
  EXPECT_TRUE(log.Contains(LogType::Log, std::string("요청 : ") + kLobbyPath));
  EXPECT_TRUE(log.Contains(LogType::Log, "\"nickname\":\"별명\""));
  // Besides the form's values the list holds the bearer token and two values nested in the reply,
  // so every log entry of the exchange is searched, not just the query trace.
  for (const char* secret : {"rsa-cipher-text", "aes-phone-text", "aes-score-text", "tok-secret-9", "cGhvbmU=AES", "token-1"}) {
    for (const Engine::LogEntry& entry : log.Entries())
      EXPECT_EQ(entry.message.find(secret), std::string::npos) << secret << " in: " << entry.message;
  }
}

}  // namespace
}  // namespace Plimora::Network
