/*
 * Covers the ordinary life of a request: what is put on the wire for forms, multipart parts, raw
 * bodies and headers, and what comes back. Most tests script a reply on the dev backend, run the
 * request to its end and then compare what the backend recorded with what was given. Others look
 * at how transfers are carried out: awaiting inside a task, reusing a connection, and waking the
 * transfer thread without delay. The last one searches logs and descriptions for values that must
 * not appear there.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/net/TestHttpServer.h"
#include "engine/net/WebRequestTesting.h"

namespace Engine {
namespace {

TEST_F(WebRequestTest, PostsAUrlEncodedFormInOrderWithKoreanValues) {
  backend.Script("Account/SetNickname", Reply::Envelope(200, "ok"));
  WebForm form;
  form.AddField("userSeqNo", "42");
  form.AddField("nickname", "홍길동 님");
  // Each of these marks has a meaning in an encoded form or a URL, so a missed escape would split
  // or change the field.
  form.AddField("memo", "a&b=c+d%/?");
  form.AddField("empty", "");
  auto request = WebRequest::Post(Url("Account/SetNickname"), form);
  const WebResponse& response = Run(request);

  EXPECT_EQ(response.result, WebRequestResult::Success);
  EXPECT_EQ(response.responseCode, 200);
  auto sent = backend.LastRequest("Account/SetNickname");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "POST");
  EXPECT_EQ(sent->Header("Content-Type"), "application/x-www-form-urlencoded");
  Plimora::Dev::NameValues expected = {
      {"userSeqNo", "42"}, {"nickname", "홍길동 님"}, {"memo", "a&b=c+d%/?"}, {"empty", ""}};
  // The lists are compared in order, and the field with an empty value must still be there.
  EXPECT_EQ(sent->form, expected);
  EXPECT_EQ(sent->body, form.UrlEncoded());
}

TEST_F(WebRequestTest, PostsAMultipartFormWithItsFileParts) {
  backend.Script("Space/SetTown", Reply::Envelope(200, "ok"));
  const std::string town = R"({"name":"우리 마을"})";
  // The zero byte and the line ends would cut or alter the part if it were handled as text
  // anywhere on the way.
  const Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3, 0, 4};
  WebForm form;
  form.AddField("title", "홍길동 집");
  form.AddBinaryData("userTownFile", Bytes(town.begin(), town.end()), "usertown.town");
  // No file name is given, so one is made up from the field name and the kind of data: the checks
  // below expect "galleryFile.png" and image/png.
  form.AddBinaryData("galleryFile", png);
  form.AddBinaryData("blank", {}, "blank.dat");
  // Added after the files, to show that mixing the two kinds loses nothing; the backend lists
  // fields and files separately.
  form.AddField("after", "Y");
  auto request = WebRequest::Post(Url("Space/SetTown"), form);
  ASSERT_EQ(Run(request).result, WebRequestResult::Success);

  auto sent = backend.LastRequest("Space/SetTown");
  ASSERT_TRUE(sent);
  // Searching backwards from position 0 can only match at the start, so this tests the prefix and
  // leaves the boundary itself open.
  EXPECT_EQ(sent->Header("Content-Type").value_or("").rfind("multipart/form-data; boundary=", 0), 0u);
  Plimora::Dev::NameValues fields = {{"title", "홍길동 집"}, {"after", "Y"}};
  EXPECT_EQ(sent->form, fields);
  ASSERT_EQ(sent->files.size(), 3u);
  EXPECT_EQ(sent->files[0].name, "userTownFile");
  EXPECT_EQ(sent->files[0].filename, "usertown.town");
  EXPECT_EQ(sent->files[0].contentType, "application/octet-stream");
  EXPECT_EQ(sent->files[0].bytes, town);
  EXPECT_EQ(sent->files[1].filename, "galleryFile.png");
  EXPECT_EQ(sent->files[1].contentType, "image/png");
  EXPECT_EQ(sent->files[1].bytes, std::string(AsText(png)));
  EXPECT_EQ(sent->files[2].filename, "blank.dat");
  // A part without bytes is still sent, with its name.
  EXPECT_EQ(sent->files[2].bytes, "");
}

TEST_F(WebRequestTest, PostsARawJsonBody) {
  backend.Script("ai/ask", Reply::Raw(R"({"answer":"네"})", "application/json"));
  const std::string json = R"({"question":"안녕?","n":1})";
  auto request = WebRequest::Post(Url("ai/ask"), json, "application/json");
  const WebResponse& response = Run(request);
  EXPECT_EQ(response.result, WebRequestResult::Success) << response.error;
  EXPECT_EQ(response.text(), R"({"answer":"네"})");
  auto sent = backend.LastRequest("ai/ask");
  ASSERT_TRUE(sent);
  // The body must arrive byte for byte, with none of the encoding a form would get.
  EXPECT_EQ(sent->body, json);
  EXPECT_EQ(sent->Header("Content-Type"), "application/json");
}

TEST_F(WebRequestTest, GetsIntoMemoryWithStatusHeadersAndBody) {
  backend.Script("files/doc.txt", Reply::Raw("본문 text", "text/plain; charset=utf-8"));
  auto request = WebRequest::Get(Url("files/doc.txt?v=2"));
  const WebResponse& response = Run(request);
  EXPECT_EQ(response.result, WebRequestResult::Success);
  EXPECT_TRUE(response.error.empty());
  EXPECT_EQ(response.responseCode, 200);
  // Asked for in lower case here and in mixed case on the next line: looking up a response header
  // ignores case.
  EXPECT_EQ(response.GetResponseHeader("content-type"), "text/plain; charset=utf-8");
  // The length counts bytes, not characters: two Korean syllables of three bytes each in UTF-8
  // plus the five bytes of " text" make 11.
  EXPECT_EQ(response.GetResponseHeader("Content-Length"), std::to_string(std::string("본문 text").size()));
  EXPECT_EQ(response.text(), "본문 text");
  auto sent = backend.LastRequest("files/doc.txt");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "GET");
  EXPECT_EQ(sent->Query("v"), "2");
}

TEST_F(WebRequestTest, SendsTheRequestHeadersItWasGiven) {
  backend.Script("Account/GetLobbyInfo", Reply::Envelope(200, "ok"));
  WebForm form;
  form.AddField("userSeqNo", "7");
  auto request = WebRequest::Post(Url("Account/GetLobbyInfo"), form);
  request.SetRequestHeader("Authorization", "Bearer token-1");
  request.SetRequestHeader("X-Client", "one");
  request.SetRequestHeader("x-client", "two");  // same name: replaces
  EXPECT_EQ(request.GetRequestHeader("X-CLIENT"), "two");
  ASSERT_EQ(Run(request).result, WebRequestResult::Success);

  auto sent = backend.LastRequest("Account/GetLobbyInfo");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->BearerToken(), "token-1");
  EXPECT_EQ(sent->Header("X-Client"), "two");
  // Counts both spellings, so sending the replaced header beside the new one would give 2 and
  // fail.
  EXPECT_EQ(std::count_if(sent->headers.begin(), sent->headers.end(),
                          [](const auto& h) { return h.first == "X-Client" || h.first == "x-client"; }),
            1);
}

TEST_F(WebRequestTest, RefusesAHeaderThatWouldInjectLinesAndSendsNothing) {
  LogCapture log;
  // The first pair hides a second header line in its value; the second has a space in its name,
  // which a header name may not contain.
  for (auto [name, value] : {std::pair{"X-Note", "a\r\nX-Evil: 1"}, std::pair{"Bad Name", "v"}}) {
    SCOPED_TRACE(name);
    backend.ClearRecorded();
    auto request = WebRequest::Get(Url("ping"));
    request.SetRequestHeader(name, value);
    // Setting the bad header does not throw; the refusal surfaces as the outcome of the request.
    // Dropping only the header and sending the rest would fail the checks below.
    const WebResponse& response = Run(request);
    EXPECT_EQ(response.result, WebRequestResult::ConnectionError);
    EXPECT_NE(response.error.find("invalid request header"), std::string::npos);
    EXPECT_TRUE(backend.Requests("ping").empty());
  }
  EXPECT_TRUE(log.Contains(LogType::Error, "refused request header"));
}

TEST_F(WebRequestTest, SendAsyncCompletesInsideATask) {
  backend.Script("ping", Reply::Raw("pong"));
  // The address is taken by value so that the coroutine's frame owns it. The request is a local of
  // that frame as well and so stays alive while the task is suspended.
  auto fetch = [](std::string url) -> Task<std::string> {
    auto request = WebRequest::Get(std::move(url));
    WebResponse response = co_await request.SendAsync();
    co_return std::string(ResultName(response.result)) + " " + std::string(response.text());
  };
  Task<std::string> task = fetch(Url("ping"));
  ASSERT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
  EXPECT_EQ(task.Result(), "Success pong");
}

TEST_F(WebRequestTest, ReusesTheConnectionForTheNextRequest) {
  TestHttpServer server;
  server.server().Get("/port", [](const httplib::Request& req, httplib::Response& res) {
    // Replies with the client's port as the server sees it. Two requests that report the same port
    // came over the same connection.
    res.set_content(std::to_string(req.remote_port), "text/plain");
  });
  ASSERT_TRUE(server.Start());
  const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + "/port";
  auto first = WebRequest::Get(url);
  auto second = WebRequest::Get(url);
  ASSERT_EQ(Run(first).result, WebRequestResult::Success);
  ASSERT_EQ(Run(second).result, WebRequestResult::Success);
  EXPECT_EQ(first.response().text(), second.response().text());
}

// Idle, the transfer thread sleeps in its poll for up to a second; a request sent while it sleeps,
// while it watches for the next request or while it tidies the last one must wake it at once.
TEST_F(WebRequestTest, EachRequestOfALoopWakesTheTransferThread) {
  TestHttpServer server;
  server.server().Get("/ping", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("pong", "text/plain");
  });
  ASSERT_TRUE(server.Start());
  const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + "/ping";
  struct Case {
    const char* name;
    std::chrono::microseconds pause;
  };
  // The pauses aim at different moments of the transfer thread after a reply, from no pause at all
  // to one long enough for it to go idle.
  const Case cases[] = {{"back to back", 0us}, {"short pause", 30us}, {"long pause", 5ms}};
  // With eight requests the limit below is four seconds, while one late wake-up on each would cost
  // up to a second apiece.
  constexpr int kRequests = 8;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRequests; ++i) {
      if (c.pause.count() > 0) std::this_thread::sleep_for(c.pause);
      auto request = WebRequest::Get(url);
      // The loop that follows ticks without the 1 ms sleep TickUntil takes between frames; that
      // sleep would blur the shortest pauses.
      request.Send();
      while (!request.isDone() && std::chrono::steady_clock::now() - start < 30s) engine.Frames(1);
      ASSERT_EQ(request.response().result, WebRequestResult::Success) << request.response().error;
    }
    // A missed wake-up leaves a request to the end of the idle poll: the loop would take seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(kRequests) / 2);
  }
}

TEST_F(WebRequestTest, TracesHoldNoSecrets) {
  // Remembered so that the last line can restore it, as the switch outlives this test.
  const bool traces = Debug::DetailedTraces();
  Debug::SetDetailedTraces(true);
  LogCapture log;
  // A failing reply brings the error path into the log as well as the normal traces.
  backend.Script("Account/SignInV3", Reply::HttpError(500, 500, "down"));
  WebForm form;
  form.AddField("password", "PASSWORD-VALUE");
  auto request = WebRequest::Post(Url("Account/SignInV3?key=QUERY-SECRET"), form);
  request.SetRequestHeader("Authorization", "Bearer SECRET-TOKEN");
  Run(request);
  // Refused by the client because it is plain http to another host, so the wording of a refusal is
  // searched too.
  auto refused = WebRequest::Get("http://example.com/x?key=QUERY-SECRET");
  refused.SetRequestHeader("Authorization", "Bearer SECRET-TOKEN");
  Run(refused);

  // Proves that the request was traced at all; with an empty log the loop below would pass without
  // checking anything.
  EXPECT_TRUE(log.Contains(LogType::Log, "Account/SignInV3"));
  for (const LogEntry& entry : log.Entries()) {
    SCOPED_TRACE(entry.message);
    for (const char* secret : {"PASSWORD-VALUE", "SECRET-TOKEN", "QUERY-SECRET"}) {
      EXPECT_EQ(entry.message.find(secret), std::string::npos);
    }
  }
  for (const std::string& text : {request.Describe(), refused.Describe()}) {
    // The shorter word matches both the token and the query value, so either one in a description
    // fails the test.
    EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
  }
  Debug::SetDetailedTraces(traces);
}

}  // namespace
}  // namespace Engine
