/*
 * Runs the client's calls against the dev backend and checks the bodies sent, the records read,
 * the errors logged and the time limit. Without a script the backend answers as the chat server;
 * Script sets the reply for one path. Run awaits a call to its end, while the timeout test holds
 * its task and steps the frames itself.
 */
#include "plimora/companions/aichat/AINimbiAPI.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "apps/devbackend/Reply.h"
#include "engine/core/Log.h"
#include "plimora/companions/aichat/AIChatTesting.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;

// The dev backend plays the AI chat server under "ainimbi/", as the device's settings name it.
class AINimbiAPITest : public Testing::AIChatTest {
 protected:
  // The traces test ends with detailed traces off; they are turned on again here for whichever
  // test comes next.
  void TearDown() override {
    Engine::Debug::SetDetailedTraces(true);
    AIChatTest::TearDown();
  }
  template <class T>
  Engine::Result<T> Run(Engine::Task<Engine::Result<T>> task) {
    return Await(task);
  }
  std::string Body(const char* path) {
    auto sent = backend.LastRequest(std::string("ainimbi/") + path);
    return sent ? sent->body : "<none>";
  }
  std::string Url(const char* path) const { return backend.BaseUrl() + "ainimbi/" + path; }
};

// Follows one thread through its life: the threadId from Open's reply is what Ask and Close send.
TEST_F(AINimbiAPITest, AThreadIsOpenedAskedInAndClosedWithPlainJsonBodies) {
  Engine::Result<AINimbiAPI::ResOpen> open = Run(AINimbiAPI::Open("TOPIC_ROADNAMEADDRESS"));
  ASSERT_TRUE(open.ok()) << open.status().ToString();
  EXPECT_EQ(open->result, AINimbiAPI::OK);
  EXPECT_EQ(open->topicId, "TOPIC_ROADNAMEADDRESS");
  ASSERT_FALSE(open->threadId.empty());
  EXPECT_EQ(Body("open"), R"({"topicId":"TOPIC_ROADNAMEADDRESS"})");
  auto sent = backend.LastRequest("ainimbi/open");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->Header("Content-Type"), "application/json");
  EXPECT_FALSE(sent->Header("Authorization")) << "the chat server gets no credential";

  // The quotes in the question check both the escaping on the way out and the reading back, since
  // the answer repeats the question.
  Engine::Result<AINimbiAPI::ResAsk> ask = Run(AINimbiAPI::Ask(open->threadId, "도로명 \"주소\"?"));
  ASSERT_TRUE(ask.ok()) << ask.status().ToString();
  EXPECT_EQ(ask->response, "도로명 \"주소\"?") << "the dev server echoes what it has no answer for";
  EXPECT_FLOAT_EQ(ask->elapsed, 0.25f);
  EXPECT_EQ(Body("ask"), R"({"threadId":")" + open->threadId + R"(","userMessage":"도로명 \"주소\"?"})");

  Engine::Result<AINimbiAPI::ResBase> close = Run(AINimbiAPI::Close(open->threadId));
  ASSERT_TRUE(close.ok());
  EXPECT_EQ(close->result, AINimbiAPI::OK);

  // Missing values go out as null; a result other than "OK" is no failure here.
  Engine::Result<AINimbiAPI::ResAsk> orphan = Run(AINimbiAPI::Ask(std::nullopt, "x"));
  EXPECT_EQ(Body("ask"), R"({"threadId":null,"userMessage":"x"})");
  ASSERT_TRUE(orphan.ok());
  EXPECT_EQ(orphan->result, "NO_THREAD");
  EXPECT_TRUE(Run(AINimbiAPI::Close(std::nullopt)).ok());
  EXPECT_EQ(Body("close"), R"({"threadId":null})");
}

// "model" has no member to go to and is skipped, while response and elapsed are absent from the
// reply and keep their defaults.
TEST_F(AINimbiAPITest, RepliesAreReadByMemberNameWhateverElseTheyCarry) {
  backend.Script("ainimbi/ask", Dev::Reply::Document({{"model", "x"}, {"result", "OK"}, {"threadId", "t"}}));
  Engine::Result<AINimbiAPI::ResAsk> ask = Run(AINimbiAPI::Ask("t", "q"));
  ASSERT_TRUE(ask.ok()) << ask.status().ToString();
  EXPECT_EQ(ask->threadId, "t");
  EXPECT_EQ(ask->response, "");
  EXPECT_EQ(ask->elapsed, 0);
}

TEST_F(AINimbiAPITest, FailuresAreLoggedWithTheAddressAndNotRetried) {
  const struct Case {
    const char* name;
    Dev::Reply reply;
    const char* logged;
  } cases[] = {{"status 500", Dev::Reply::Raw("boom", "text/plain", 500), "HTTP 500"},
               {"no JSON", Dev::Reply::NotJson(), "malformed"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case so that the count below is of this case's requests alone; 1 means
    // there was no retry.
    backend.ClearRecorded();
    backend.Script("ainimbi/open", c.reply);
    Engine::LogCapture log;
    Engine::Result<AINimbiAPI::ResOpen> open = Run(AINimbiAPI::Open("TOPIC_ROADNAMEADDRESS"));
    EXPECT_FALSE(open.ok());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[AINimbiAPI] " + Url("open") + " : " + c.logged));
    EXPECT_EQ(backend.Requests("ainimbi/open").size(), 1u);
  }
}

TEST_F(AINimbiAPITest, AReplySlowerThanTenMinutesOfFrameTimeEndsInTheTimeOut) {
  // The delay has to outlast the frames stepped below, or the answer would arrive before the limit
  // does.
  backend.Script("ainimbi/ask", Dev::Reply::Document({{"result", "OK"}, {"response", "late"}}).WithDelay(120s));
  Engine::LogCapture log;
  // Held and not awaited, so that the test can count frames. 600 s at 1/60 s a frame are 36000
  // frames; 60 fewer, one second short, must still leave the task pending.
  Engine::Task<Engine::Result<AINimbiAPI::ResAsk>> task = AINimbiAPI::Ask("t", "q");
  ASSERT_TRUE(backend.WaitForRequest("ainimbi/ask", 5s)) << "the request is out";
  // Past the longest frame, frames count only that much: 600 s take at least 600 / 1/60 s frames.
  EXPECT_FALSE(engine.FramesUntil([&] { return task.IsCompleted(); }, 36000 - 60));
  // The cancelled transfer ends on the HTTP thread; its end arrives with a later frame.
  ASSERT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
  Engine::Result<AINimbiAPI::ResAsk> ask = task.Result();
  EXPECT_FALSE(ask.ok());
  // A code of its own, apart from the Unavailable that an HTTP error gives.
  EXPECT_EQ(ask.status().code(), Engine::StatusCode::Timeout);
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, AINimbiAPI::kTimeoutMessage));
}

TEST_F(AINimbiAPITest, BodiesAreTracedOnlyWithDetailedTracesAndErrorsAlways) {
  for (const bool traces : {true, false}) {
    SCOPED_TRACE(traces ? "debug build" : "release build");
    Engine::Debug::SetDetailedTraces(traces);
    Engine::LogCapture log;
    EXPECT_TRUE(Run(AINimbiAPI::Open("TOPIC_ROADNAMEADDRESS")).ok());
    // Compared with the flag, so the trace must be there in the first pass and missing in the
    // second. The comma before the brace is how LogFormFields ends each field.
    EXPECT_EQ(log.Contains(Engine::LogType::Log, R"(formFields : { "topicId":"TOPIC_ROADNAMEADDRESS",})"), traces);
    EXPECT_EQ(log.Contains(Engine::LogType::Log, "[AINimbiAPI] " + Url("open") + " : {\"result\":\"OK\""), traces);
    backend.Script("ainimbi/close", Dev::Reply::Raw("down", "text/plain", 500));
    EXPECT_FALSE(Run(AINimbiAPI::Close("t")).ok());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[AINimbiAPI] " + Url("close") + " : HTTP 500"));
    // Removes the scripted failure of close before the next pass.
    backend.ClearScripts();
  }
}

}  // namespace
}  // namespace Plimora
