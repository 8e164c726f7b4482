/*
 * Runs the apartment search against a scripted dev backend and checks the request sent, the list
 * handed over and the route each failure takes. Each test scripts the reply first, adds the
 * component to the fixture's scene object, calls Find and then ticks the engine until a callback,
 * a recorded request or a log line shows the outcome.
 */
#include "plimora/floorplan/FloorplanSearch.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Objects.h"
#include "plimora/floorplan/FloorplanServerTesting.h"
#include "plimora/floorplan/ServerAddr.h"

namespace Plimora {
namespace {

using Dev::Reply;

class FloorplanSearchTest : public Testing::FloorplanServerTest {
 protected:
  // Relative to the backend's base address; the first test checks that the search address is built
  // from the same path.
  const char* kPath = "search/all_data";
};

TEST_F(FloorplanSearchTest, SendsTheKeywordEncodedAndHandsTheListOverInServerOrder) {
  EXPECT_EQ(ServerAddr::FIND_FOORPLAN(), backend.BaseUrl() + "search/all_data");
  // B2 stands before A1 so that a client sorting by code would be noticed.
  backend.Script(kPath, Reply::Raw(R"({"result":[{"apt_code":"B2","apt_name":"둘","road_addr":"r2"},)"
                                   R"({"apt_code":"A1","apt_name":"하나","road_addr":"r1"}]})",
                                   "application/json"));
  auto* search = Add<FloorplanSearch>();
  // The keywords hold characters with a meaning in a URL. Sent raw, "a&b=c#d+e" would end the
  // keyword at "a", add a parameter b and lose what follows the "#"; the single-parameter check
  // below catches such a split.
  for (const std::string keyword : {"서울 시청", "a&b=c#d+e", "강남/역삼?"}) {
    SCOPED_TRACE(keyword);
    backend.ClearRecorded();
    std::optional<std::vector<AptInfo>> got;
    search->Find(keyword, [&](const std::vector<AptInfo>& list) { got = list; }, {});
    ASSERT_TRUE(TickUntil([&] { return got.has_value(); }));
    const auto sent = backend.LastRequest(kPath);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "GET");
    EXPECT_EQ(sent->Query("keyword"), keyword);
    EXPECT_EQ(sent->query.size(), 1u);
    ASSERT_EQ(got->size(), 2u);
    EXPECT_EQ((*got)[0].apt_code, "B2");
    EXPECT_EQ((*got)[1].apt_name, "하나");
  }
}

TEST_F(FloorplanSearchTest, AnEmptyKeywordSendsAndCallsNothing) {
  backend.Script(kPath, Reply::Raw(R"({"result":[]})", "application/json"));
  auto* search = Add<FloorplanSearch>();
  int calls = 0;
  search->Find("", [&](const std::vector<AptInfo>&) { ++calls; }, [&] { ++calls; });
  // The next search is the first the server sees, and the first callback.
  search->Find("x", {}, {});
  ASSERT_TRUE(TickUntil([&] { return calls > 0 || backend.Requests(kPath).size() > 0; }));
  // The wait above can end as soon as the request is recorded, before its reply is handled. These
  // frames give a wrongly stored callback time to run and raise the count.
  engine.Frames(5);
  EXPECT_EQ(calls, 0);  // the empty call stored nothing either
  EXPECT_EQ(backend.Requests(kPath).size(), 1u);
}

TEST_F(FloorplanSearchTest, FailuresReachTheStoredCallbackOrTheLog) {
  const struct {
    const char* name;
    Reply reply;
    bool failure;  // else the reply is no list: logged, no callback
  } cases[] = {{"http error", Reply::HttpError(500, 500, "down"), true},
               {"dropped", Reply::Drop(), true},
               {"not json", Reply::NotJson(), false}};
  // The first two cases fail in the request routine. The third arrives as a good reply and fails
  // in parsing, so it's awaited through the error log and the failure count must stay 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    backend.ClearScripts();
    backend.ClearRecorded();
    backend.Script(kPath, c.reply);
    auto* search = Add<FloorplanSearch>();
    int failures = 0, successes = 0;
    search->Find("apt", [&](const std::vector<AptInfo>&) { ++successes; }, [&] { ++failures; });
    Engine::LogCapture log;
    if (c.failure) {
      ASSERT_TRUE(TickUntil([&] { return failures > 0; }));
    } else {
      ASSERT_TRUE(TickUntil([&] { return log.Contains(Engine::LogType::Error, "[FloorplanSearch]"); }));
    }
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, c.failure ? 1 : 0);
    // Without a failure callback the failure is only logged.
    search->SetFailureFunc({});
    // Passing an empty callback to Find would keep the counting one, so the setter has to clear it
    // first.
    search->Find("apt", {}, {});
    if (c.failure) {
      EXPECT_TRUE(TickUntil([&] { return log.Contains(Engine::LogType::Log, "network error"); }));
    }
    // In the unparsable case the second search hasn't been awaited; destroying the component ends
    // its routine before the counters it refers to go out of scope.
    Engine::Destroy(search);
  }
}

TEST_F(FloorplanSearchTest, AnEmptyCallbackKeepsTheStoredOne) {
  backend.Script(kPath, Reply::Raw(R"({"result":[{"apt_code":"A1"}]})", "application/json"));
  auto* search = Add<FloorplanSearch>();
  int first = 0;
  search->Find("a", [&](const std::vector<AptInfo>&) { ++first; }, {});
  ASSERT_TRUE(TickUntil([&] { return first == 1; }));
  // Only the callback kept from the first search can raise the count to 2.
  search->Find("b", {}, {});
  EXPECT_TRUE(TickUntil([&] { return first == 2; }));
  // Without a success callback the reply is logged.
  search->SetSuccessFunc({});
  Engine::LogCapture log;
  search->Find("c", {}, {});
  // The body is logged as received, so the script's own JSON text can be looked for.
  EXPECT_TRUE(TickUntil([&] { return log.Contains(Engine::LogType::Log, R"("apt_code":"A1")"); }));
}

}  // namespace
}  // namespace Plimora
