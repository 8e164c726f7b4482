/*
 * Drives the town operations against a development backend and checks both what is posted and what
 * is read back. A table of operations covers the accepted calls: each row scripts a reply, names
 * the expected form and makes the call, and RunOperations does the comparing. The remaining tests
 * cover refusals, which differ by operation: registering a visit raises the refusal, while reading
 * a town or setting its areas logs it and yields nothing. The rule for offering a town to visitors
 * is checked on the record alone, without a request.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManagerTesting.h"
#include "plimora/backend/NetworkException.h"
#include "plimora/backend/PlimoraExceptionExtensions.h"

namespace Plimora::Network {
namespace {

using Engine::LogType;
using Json = nlohmann::ordered_json;

class TownOperationsTest : public MiboNetworkManagerTest {
 protected:
  // The base fixture is set up first because signing in needs its backend. The session belongs to
  // user 1001, which is why the forms of the user's own operations expect that number.
  void SetUp() override {
    MiboNetworkManagerTest::SetUp();
    SignIn();
  }
  // RunOperations compares just the text fields, so uploads check their file part here. The bytes
  // are compared whole, which covers the escaping and the encoding as well as the content.
  void ExpectTownFile(const std::string& path, const std::string& json) {
    auto sent = backend.LastRequest(path);
    ASSERT_TRUE(sent);
    ASSERT_EQ(sent->files.size(), 1u);
    EXPECT_EQ(sent->files[0].name, "userTownFile");
    EXPECT_EQ(sent->files[0].filename, "usertown.town");
    EXPECT_EQ(sent->files[0].bytes, json);
  }
};

// The fourth area's flag is deliberately empty: it must read as '\0', neither 'Y' nor 'N'.
const Json kTown = {{"userTownFilePath", "town/1001.town"}, {"userTownArea1OpenYn", "Y"}, {"userTownArea2OpenYn", "N"},
                    {"userTownArea3OpenYn", "Y"}, {"userTownArea4OpenYn", ""}, {"userTownOpenYn", "Y"},
                    {"userTownEditYn", "N"}, {"userTownVisitCount", 42}, {"InterestButtonTypeCode", "6502"},
                    {"InterestButtonTotalClickCount", 12}};
const Json kVisits = {{"todayVisitCount", 4}, {"totalVisitCount", 43}};

TEST_F(TownOperationsTest, EveryOperationPostsItsFieldsAndReadsItsReply) {
  // The checks sit in lambdas returning void because ASSERT_TRUE leaves its function with a bare
  // return. It therefore ends the lambda before an empty optional is dereferenced, but not the
  // test around it.
  auto expectTown = [&](std::optional<ResGetTown> town) {
    ASSERT_TRUE(town);
    EXPECT_EQ(town->userTownFilePath, "town/1001.town");
    EXPECT_EQ(town->userTownArea2OpenYn, 'N');
    EXPECT_EQ(town->userTownArea4OpenYn, '\0');
    EXPECT_EQ(town->InterestButtonTotalClickCount, 12);
  };
  auto expectVisits = [](std::optional<ResTownVisitLog> visits) {
    ASSERT_TRUE(visits);
    EXPECT_EQ(visits->todayVisitCount, 4);
    EXPECT_EQ(visits->totalVisitCount, 43);
  };
  // A path may appear in several rows, as Space/GetTown does, because RunOperations counts the
  // path's requests before each call and expects exactly one more. The expected forms are ordered,
  // so swapping two fields in an operation fails its row.
  const std::vector<OperationCase> cases = {
      {"Space/SetInterestButton", Reply::Envelope(200, "ok"), true,
       {{"userSeqNo", "1001"}, {"InterestButtonTypeCode", "6502"}},
       [&] { EXPECT_TRUE(Await(Client().SetInterestButton(InterestType::Heart))); }},
      {"Space/GetInterestButtonCount",
       Reply::Envelope(200, "ok",
                       {{"clickUserCount", 1},
                        {"interestButtonTotalClickCount", "12"},
                        {"clickUserList", Json::array({{{"clickUserSeqNo", "57"}, {"clickCount", "12"}}})}}),
       true, {{"userSeqNo", "1001"}},
       [&] {
         // The reply carries its counts as text; clickCountInt() turns the "12" of the single list
         // entry into 12.
         std::optional<InterestCount> count = Await(Client().GetInterestButtonCount());
         ASSERT_TRUE(count);
         ASSERT_EQ(count->clickUserList.size(), 1u);
         EXPECT_EQ(count->clickUserList[0].clickCountInt(), 12);
       }},
      {"Space/SetInterestButtonClick", Reply::Envelope(200, "ok"), true,
       {{"townOwnerUserSeqNo", "57"}, {"clickCount", "3"}},
       [&] { EXPECT_TRUE(Await(Client().SetInterestButtonClick(57, "3"))); }},
      {"Space/SetTownEditStatus", Reply::Envelope(200, "ok"), true, {{"userSeqNo", "1001"}, {"userTownEditYn", "Y"}},
       [&] { EXPECT_TRUE(Await(Client().SetTownEditStatus(true))); }},
      {"Space/GetTown", Reply::Envelope(200, "ok", kTown), true, {{"userSeqNo", "57"}},
       [&] { expectTown(Await(Client().GetTown("57"))); }},
      {"Space/GetTown", Reply::Envelope(200, "ok", kTown), true, {{"userSeqNo", "1001"}},
       [&] { expectTown(Await(Client().GetTown(std::nullopt))); }},
      {"Space/GetTown", Reply::Envelope(200, "ok", kTown), true, {{"userSeqNo", "1001"}},
       [&] { expectTown(Await(Client().GetTown(""))); }},
      {"Space/SetTownOpenClose", Reply::Envelope(200, "ok"), true, {{"userSeqNo", "1001"}, {"userTownOpenYn", "N"}},
       [&] { EXPECT_TRUE(Await(Client().SetTownOpenClose(false))); }},
      {"Space/SetTownVisitLog", Reply::Envelope(200, "ok", kVisits), true, {{"userSeqNo", "57"}},
       [&] { expectVisits(Await(Client().SetTownVisitLog(57))); }},
      {"Space/GetTownVisitLog", Reply::Envelope(200, "ok", kVisits), true, {{"userSeqNo", "57"}},
       [&] { expectVisits(Await(Client().GetTownVisitLog(57))); }},
      {"Space/GetMyTownVisitLog", Reply::Envelope(200, "ok", kVisits), true, {},
       [&] { expectVisits(Await(Client().GetMyTownVisitLog())); }},
      // Uploads: the number as the text part, then the town file.
      {"Space/CreateTown", Reply::Envelope(200, "ok"), true, {{"userSeqNo", "1001"}},
       [&] {
         // This check can run inside the row because the upload has completed once Await returns,
         // so it is already the path's last request.
         EXPECT_TRUE(Await(Client().CreateTown()));
         ExpectTownFile("Space/CreateTown", R"({"SaveData":"{}"})");
       }},
      {"Space/SetTown", Reply::Envelope(200, "ok"), true, {{"userSeqNo", "1001"}},
       [&] {
         EXPECT_TRUE(Await(Client().SetTown({R"({"roads":[1,2],"name":"우리 마을"})"})));
         ExpectTownFile("Space/SetTown", R"({"SaveData":"{\"roads\":[1,2],\"name\":\"우리 마을\"}"})");
       }},
      {"Space/SetTownArea", Reply::Envelope(200, "ok"), true,
       {{"userSeqNo", "1001"},
        {"userTownArea1OpenYn", "Y"},
        {"userTownArea2OpenYn", "N"},
        {"userTownArea3OpenYn", "Y"},
        {"userTownArea4OpenYn", "N"}},
       [&] { EXPECT_TRUE(Await(Client().SetTownArea({true, false, true, false}))); }},
      {"Space/GetRandomTown",
       Reply::Envelope(200, "ok", {{"userSeqNo", 57}, {"userTownOpenYn", "Y"}, {"userTownVisitCount", 9}}), true, {},
       [&] {
         std::optional<ResGetRandomTown> town = Await(Client().GetRandomTown());
         ASSERT_TRUE(town);
         EXPECT_EQ(town->userSeqNo, 57);
         EXPECT_EQ(town->userTownOpenYn, 'Y');
       }},
  };
  RunOperations(cases);
}

// The visitor's own check of the flags is only what its screens show; the visit itself is the
// backend's to refuse, and that refusal must reach the visitor.
TEST_F(TownOperationsTest, TheBackendsRefusalOfAVisitReachesTheVisitor) {
  // Only town 57 is refused. Town 58 gets a normal reply from the same handler, so the test can
  // show both outcomes without replacing it.
  backend.Handle("Space/SetTownVisitLog", [](const Dev::RecordedRequest& r) {
    if (r.Field("userSeqNo") == "57") return Reply::Envelope(10701, "비공개 타운입니다.");
    return Reply::Envelope(200, "ok", {{"todayVisitCount", 1}, {"totalVisitCount", 1}});
  });
  Engine::LogCapture log;
  std::optional<PlimoraDataBase<>> shown;
  try {
    Await(Client().SetTownVisitLog(57));
    ADD_FAILURE() << "the refusal was swallowed";
  } catch (...) {
    // std::current_exception() holds the exception only while this handler runs, so the envelope
    // is copied out to shown here and compared afterwards.
    ASSERT_TRUE(PlimoraExceptionExtensions::TryGetPlimoraError(std::current_exception(), shown));
  }
  EXPECT_EQ(shown->code, 10701);
  EXPECT_EQ(shown->message, "비공개 타운입니다.");
  EXPECT_TRUE(log.Contains(LogType::Error, "[10701] : 비공개 타운입니다."));
  // A raised refusal must not leave the client unable to make the next visit.
  EXPECT_TRUE(Await(Client().SetTownVisitLog(58)));

  // A failed exchange is no refusal: reported to the callback, nothing raised.
  backend.Script("Space/SetTownVisitLog", Reply::Drop());
  // The scripted drop takes precedence over the handler above, which would have refused town 57
  // again.
  int calledBack = 0;
  EXPECT_FALSE(Await(Client().SetTownVisitLog(57, [&] { ++calledBack; })));
  EXPECT_EQ(calledBack, 1);
}

TEST_F(TownOperationsTest, AVisitorsScreensOfferOnlyAnOpenTownNotBeingDecorated) {
  struct Case {
    char open;
    char edit;
    bool visitable;
  };
  // Open counts only as 'Y', so an unset '\0' is closed. Decorating also counts only as 'Y', so an
  // unset flag leaves an open town visitable: {'Y', '\0'} is offered, {'\0', 'N'} is not.
  const Case cases[] = {{'Y', 'N', true}, {'Y', '\0', true}, {'N', 'N', false}, {'\0', 'N', false}, {'Y', 'Y', false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("open=") + c.open + " edit=" + c.edit);
    ResGetTown town;
    town.userTownOpenYn = c.open;
    town.userTownEditYn = c.edit;
    EXPECT_EQ(town.IsOpenToVisitors(), c.visitable);
  }
}

TEST_F(TownOperationsTest, OtherTownRefusalsAreLoggedAndYieldNothing) {
  backend.Script("Space/GetTown", Reply::Envelope(10700, "타운이 없습니다."));
  backend.Script("Space/SetTownArea", Reply::Envelope(10702, "no"));
  Engine::LogCapture log;
  int calledBack = 0;
  // Both operations below take the callback that receives the exception, so one lambda serves
  // them.
  auto onError = [&](std::exception_ptr) { ++calledBack; };
  // Here false means an empty optional; from SetTownArea it is the result itself.
  EXPECT_FALSE(Await(Client().GetTown(std::nullopt, onError)));
  EXPECT_FALSE(Await(Client().SetTownArea({}, onError)));
  EXPECT_TRUE(log.Contains(LogType::Error, "[10700] : 타운이 없습니다."));
  // The callback must stay silent: the backend did answer, and an absorbed refusal shows only in
  // the log and the empty result.
  EXPECT_EQ(calledBack, 0);
}

}  // namespace
}  // namespace Plimora::Network
