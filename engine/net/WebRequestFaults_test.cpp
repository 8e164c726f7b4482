/*
 * Drives requests into each way of ending other than a plain success: server errors, dropped or
 * refused connections, time-outs, aborts, cancelled tokens, engine resets and the client's own
 * refusals. Most tests script a reply on the shared dev backend, often a late one, wait until the
 * backend has seen the request, and then interfere while it is in flight. Outcomes reach the test
 * only when it ticks frames, so a test that expects silence must go on ticking past the moment the
 * reply would have come. Where a refusal must happen before sending, the server's record or hit
 * counter is checked too.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/MainThread.h"
#include "engine/net/NetSettings.h"
#include "engine/net/TestHttpServer.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestTesting.h"

namespace Engine {
namespace {

// A loopback port that nothing listens on.
int ClosedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed port makes bind pick a free one, and getsockname then reads back which it was. The
  // socket never listens and is closed before the return, so a connection attempt to the port is
  // turned away.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  // In and out: it holds the size of the buffer going in and the size of the address coming back.
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

// An IPv4 address of this machine that is not loopback, if it has one.
std::optional<std::string> OwnNonLoopbackAddress() {
  // getifaddrs allocates the list, which has to be freed once after the loop. The found address is
  // held as a string of its own, so it outlives the list.
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return std::nullopt;
  std::optional<std::string> found;
  for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
    // An interface may carry no address at all, and the cast below is valid only for the IPv4
    // family.
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
    auto* in = reinterpret_cast<sockaddr_in*>(a->ifa_addr);
    if ((ntohl(in->sin_addr.s_addr) >> 24) == 127) continue;
    char text[INET_ADDRSTRLEN];
    // inet_ntop returns a pointer into the local buffer, which the string copies at once. A set
    // value also ends the loop, so the first match wins.
    found = ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
  }
  ::freeifaddrs(list);
  return found;
}

// The table pairs each fault with its result kind, status code and fragments of error and body. A
// reply with an error status keeps its code and its body, while a transfer that got no reply has
// code 0.
TEST_F(WebRequestTest, EachFaultEndsInItsResultKind) {
  backend.Script("fail", Reply::HttpError(500, 500, "server down"));
  backend.Script("missing", Reply::Raw("no such thing", "text/plain", 404));
  backend.Script("drop", Reply::Drop());
  backend.Script("html", Reply::NotJson());
  struct Case {
    std::string url;
    WebRequestResult result;
    long code;
    const char* error;  // a fragment
    const char* body;   // a fragment
  } cases[] = {
      {Url("fail"), WebRequestResult::ProtocolError, 500, "500 Internal Server Error", "server down"},
      {Url("missing"), WebRequestResult::ProtocolError, 404, "404", "no such thing"},
      {Url("drop"), WebRequestResult::ConnectionError, 0, "closed the connection", ""},
      {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x", WebRequestResult::ConnectionError, 0,
       "Cannot connect", ""},
      // Whether a body is JSON is the caller's concern, not the transport's.
      {Url("html"), WebRequestResult::Success, 200, "", "<html>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    auto request = WebRequest::Get(c.url);
    // Together with the check that nothing timed out, this asks for each fault to be noticed for
    // what it is, not by waiting until the limit.
    request.SetTimeout(4);
    const WebResponse& r = Run(request);
    EXPECT_EQ(r.result, c.result) << r.error;
    EXPECT_EQ(r.responseCode, c.code);
    EXPECT_FALSE(r.timedOut);
    EXPECT_FALSE(r.aborted);
    // The error text is empty exactly when the request succeeded, so callers may test either one.
    EXPECT_EQ(r.error.empty(), c.result == WebRequestResult::Success) << r.error;
    // An empty fragment matches any text, so the cases that leave it blank check nothing here.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    EXPECT_NE(r.text().find(c.body), std::string::npos) << r.text();
  }
}

// Runs the same slow reply twice: first with a limit set on the request, then with none, so that
// the default from the settings applies. Both must give the same outcome.
TEST_F(WebRequestTest, ASlowReplyTimesOut) {
  backend.Script("slow", Reply::Raw("late").WithDelay(3s));
  NetSettings settings;
  settings.defaultTimeoutSeconds = 0.3;
  for (bool ownTimeout : {true, false}) {
    SCOPED_TRACE(ownTimeout ? "request's own time-out" : "default time-out of the settings");
    // Set only in the second pass, so the first pass cannot owe its 0.3 s to the default.
    if (!ownTimeout) NetSettings::Set(settings);
    auto request = WebRequest::Get(Url("slow"));
    if (ownTimeout) request.SetTimeout(0.3);
    EXPECT_DOUBLE_EQ(request.timeout(), 0.3);
    const auto start = std::chrono::steady_clock::now();
    const WebResponse& r = Run(request);
    // The reply would come after 3 s, so ending within 2 s shows that the limit cut the wait
    // short.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_EQ(r.result, WebRequestResult::ConnectionError);
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(r.error, "Request timeout");
  }
}

TEST_F(WebRequestTest, AbortAndATokenEndTheTransfer) {
  backend.Script("slow", Reply::Raw("late").WithDelay(5s));

  auto aborted = WebRequest::Get(Url("slow"));
  aborted.Send();
  // Aborting only after the backend has the request makes sure that a running transfer is ended,
  // not one still waiting to go out.
  ASSERT_TRUE(backend.WaitForRequest("slow", 2s));
  aborted.Abort();
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(TickUntil([&] { return aborted.isDone(); }, 2s));
  // The end must come within 1 s although the reply is scripted for 5 s.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  EXPECT_EQ(aborted.response().result, WebRequestResult::ConnectionError);
  EXPECT_TRUE(aborted.response().aborted);
  EXPECT_EQ(aborted.response().error, "Request aborted");

  // Forgets the first request; otherwise the next wait for the same path would be met at once by
  // the old record.
  backend.ClearRecorded();
  auto cancelled = WebRequest::Get(Url("slow"));
  CancellationTokenSource cts;
  Task<WebResponse> task = cancelled.SendAsync(cts.Token());
  ASSERT_TRUE(backend.WaitForRequest("slow", 2s));
  cts.Cancel();
  ASSERT_TRUE(TickUntil([&] { return task.IsCompleted(); }, 2s));
  EXPECT_TRUE(task.IsCanceled());
  // Cancelling the token ends the task as cancelled and also marks the request itself as aborted.
  EXPECT_TRUE(cancelled.response().aborted);

  // A token already cancelled sends nothing.
  backend.ClearRecorded();
  auto never = WebRequest::Get(Url("slow"));
  // The source was cancelled above and stays so. The returned task is already cancelled before any
  // frame runs.
  Task<WebResponse> refused = never.SendAsync(cts.Token());
  EXPECT_TRUE(refused.IsCanceled());
  // A few frames give a request sent by mistake the chance to go out before the record is checked.
  engine.Frames(3);
  EXPECT_TRUE(backend.Requests("slow").empty());
}

TEST_F(WebRequestTest, ARequestDroppedWhileRunningNeverCallsBack) {
  backend.Script("slow", Reply::Raw("late").WithDelay(300ms));
  int calls = 0;
  {
    auto request = WebRequest::Get(Url("slow"));
    request.Send([&](const WebResponse&) { ++calls; });
    // The request is in flight when the scope ends and destroys it; its reply is still up to 300
    // ms away.
    ASSERT_TRUE(backend.WaitForRequest("slow", 2s));
  }
  // The condition is never true, so this ticks for the full 600 ms, twice the reply's delay, and
  // its false result is expected. A late callback would have run by then.
  TickUntil([] { return false; }, 600ms);
  EXPECT_EQ(calls, 0);
}

TEST_F(WebRequestTest, AnEngineResetDropsTheOutcomesOfEarlierRequests) {
  backend.Script("slow", Reply::Raw("late").WithDelay(300ms));
  int calls = 0;
  auto request = WebRequest::Get(Url("slow"));
  request.Send([&](const WebResponse&) { ++calls; });
  ASSERT_TRUE(backend.WaitForRequest("slow", 2s));
  // Resets while the reply is still pending, so that its outcome belongs to the time before the
  // reset.
  ResetForTests();
  // A request made right after the reset is not caught up in it.
  backend.Script("ping", Reply::Raw("pong"));
  auto fresh = WebRequest::Get(Url("ping"));
  EXPECT_EQ(Run(fresh).result, WebRequestResult::Success) << fresh.response().error;
  // Ticks on past the old reply's 300 ms delay, to catch an outcome that is delivered after all.
  TickUntil([] { return false; }, 600ms);
  EXPECT_EQ(calls, 0);
  // The request object outlives the reset but gets no outcome, so it never becomes done. Code that
  // waits on it alone would wait for good.
  EXPECT_FALSE(request.isDone());
}

// A forgotten task still awaiting a reply when the engine resets unwinds then, as its waits would:
// the dropped outcome must not leave its frame suspended for good.
TEST_F(WebRequestTest, AnEngineResetEndsAnAwaitedRequestCancelled) {
  backend.Script("slow", Reply::Raw("late").WithDelay(5s));
  bool unwound = false, resumed = false, sawCancel = false;
  // The coroutine reaches the flags through this lambda's captures, so the lambda object has to
  // live as long as the suspended frame does. That is why it has a name here and is not called as
  // a temporary.
  auto awaitSlow = [&]() -> Task<> {
    // Its destructor runs when the coroutine's locals are destroyed, whichever way the body is
    // left, so the flag shows that the frame was unwound.
    struct Mark {
      bool* flag;
      ~Mark() { *flag = true; }
    } mark{&unwound};
    auto request = WebRequest::Get(Url("slow"));
    try {
      co_await request.SendAsync();
      resumed = true;
    } catch (const OperationCanceledException&) {
      sawCancel = true;
      // Rethrown so that the task ends as cancelled and not as if it had finished normally.
      throw;
    }
  };
  awaitSlow().Forget();
  ASSERT_TRUE(backend.WaitForRequest("slow", 2s));
  EXPECT_FALSE(unwound);
  ResetForTests();
  // No frame is ticked in between: the unwinding has to happen inside the reset call itself.
  EXPECT_TRUE(unwound);
  EXPECT_TRUE(sawCancel);
  EXPECT_FALSE(resumed);
}

TEST_F(WebRequestTest, OutcomesArriveOnTheMainThreadInAFrame) {
  backend.Script("ping", Reply::Raw("pong"));
  auto warmUp = WebRequest::Get(Url("ping"));  // also flushes what earlier tests left in the queue
  ASSERT_EQ(Run(warmUp).result, WebRequestResult::Success);
  auto request = WebRequest::Get(Url("ping"));
  std::optional<std::thread::id> ranOn;
  request.Send([&](const WebResponse&) { ranOn = std::this_thread::get_id(); });
  // This wait sleeps without ticking frames, so the outcome has to stay in the main thread's
  // queue. TickUntil would run it and hide what is being checked.
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (MainThread::PendingCount() == 0 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
  // The outcome has arrived and is queued, yet neither the callback nor the done flag may show it
  // before a frame runs.
  ASSERT_EQ(MainThread::PendingCount(), 1u);
  EXPECT_FALSE(ranOn);
  EXPECT_FALSE(request.isDone());
  engine.Frames(1);
  // An empty optional differs from any thread id, so this fails both when the callback did not run
  // and when it ran on another thread.
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_TRUE(request.isDone());
}

TEST_F(WebRequestTest, PlainHttpOffLoopbackIsRefusedWithoutSending) {
  auto address = OwnNonLoopbackAddress();
  if (!address) GTEST_SKIP() << "this machine has no non-loopback IPv4 address";
  std::atomic<int> hits{0};
  TestHttpServer server;
  server.server().Get("/x", [&](const httplib::Request&, httplib::Response& res) {
    ++hits;
    res.set_content("reached", "text/plain");
  });
  // Listens on all interfaces, so that the same server answers on the machine's own address as
  // well as on loopback.
  ASSERT_TRUE(server.Start("0.0.0.0"));
  const std::string port = std::to_string(server.port());

  auto offLoopback = WebRequest::Get("http://" + *address + ":" + port + "/x");
  const WebResponse& refused = Run(offLoopback);
  EXPECT_EQ(refused.result, WebRequestResult::ConnectionError);
  EXPECT_NE(refused.error.find("plain http is refused"), std::string::npos) << refused.error;
  // The handler's counter, not just the error text, shows that no request got out.
  EXPECT_EQ(hits, 0);

  // The same server is reachable, so the refusal above was the client's.
  auto loopback = WebRequest::Get("http://127.0.0.1:" + port + "/x");
  EXPECT_EQ(Run(loopback).result, WebRequestResult::Success);
  EXPECT_EQ(hits, 1);

  // What the client keeps of the address just allowed does not carry over to another.
  auto offAgain = WebRequest::Get("http://" + *address + ":" + port + "/x");
  // The port and path are the same as in the allowed request; only the host differs, and the hit
  // count must stay at 1.
  EXPECT_EQ(Run(offAgain).result, WebRequestResult::ConnectionError);
  EXPECT_EQ(hits, 1);
}

TEST_F(WebRequestTest, ARedirectToPlainHttpIsNotFollowed) {
  TestHttpServer server;
  server.server().Get("/moved", [](const httplib::Request&, httplib::Response& res) {
    // The first hop is on loopback and allowed; the target is plain http on another host, so the
    // refusal has to come from the check on the redirect.
    res.set_redirect("http://example.com/elsewhere");
  });
  ASSERT_TRUE(server.Start());
  auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(server.port()) + "/moved");
  const WebResponse& r = Run(request);
  EXPECT_EQ(r.result, WebRequestResult::ConnectionError);
  EXPECT_NE(r.error.find("Refused redirect"), std::string::npos) << r.error;
}

TEST_F(WebRequestTest, NoInternetReachabilityRefusesWithoutSending) {
  backend.Script("ping", Reply::Raw("pong"));
  // The backend on loopback still answers, so the reported reachability alone must stop the
  // request.
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  auto request = WebRequest::Get(Url("ping"));
  const WebResponse& r = Run(request);
  EXPECT_EQ(r.result, WebRequestResult::ConnectionError);
  EXPECT_NE(r.error.find("no internet connection"), std::string::npos);
  EXPECT_TRUE(backend.Requests("ping").empty());

  // A carrier network counts as reachable, and the same path that was refused before now goes
  // through.
  Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  auto again = WebRequest::Get(Url("ping"));
  EXPECT_EQ(Run(again).result, WebRequestResult::Success);
}

}  // namespace
}  // namespace Engine
