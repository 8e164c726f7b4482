/*
 * Drives the space and menu usage reports against a scripted backend and checks which codes are
 * reported as entered and left, and in what order. A test calls the client, ticks frames until the
 * backend has recorded the expected number of requests, then compares the recorded form fields
 * with a list of (code, usage) pairs. Both usage paths answer 200 from the start, so a test
 * scripts a reply of its own only for a failure or another path. The last tests cover the calls
 * made while signed out and the lookup of a server code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/backend/SpaceCode.h"

namespace Plimora::Network {
namespace {

constexpr const char* kSpacePath = "Usage/CreateUserSpaceUsage";
constexpr const char* kMenuPath = "Usage/CreateUserMenuUsage";

class NetworkManagerUsageTest : public NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    backend.Script(kSpacePath, Reply::Envelope(200, "ok"));
    backend.Script(kMenuPath, Reply::Envelope(200, "ok"));
  }
  // (code, usage) of every report sent to the path, in order.
  std::vector<std::pair<std::string, std::string>> Reports(const char* path, const char* codeField) {
    // Both fields are dereferenced unchecked, so codeField has to be the one the path carries:
    // spaceCode for kSpacePath, menuCode for kMenuPath.
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& r : backend.Requests(path)) out.emplace_back(*r.Field(codeField), *r.Field("usageCode"));
    return out;
  }
  using Sent = std::vector<std::pair<std::string, std::string>>;
};

// Town is asked for twice and then home, which makes three reports: town entered, town left, home
// entered. The repeat sends nothing because town is already current.
TEST_F(NetworkManagerUsageTest, EnteringAnotherSpaceLeavesTheCurrentOneFirst) {
  SignInAndSettle();
  const std::string town(SpaceCode::MiboTown), home(SpaceCode::MiboHome);
  Client().CreateUserSpaceUsage(town);
  EXPECT_EQ(Client().CurrentSpaceCode(), town) << "current before any reply";
  Client().CreateUserSpaceUsage(town);
  ASSERT_TRUE(TickUntil([&] { return backend.Requests(kSpacePath).size() == 1; }));
  Client().CreateUserSpaceUsage(home);
  ASSERT_TRUE(TickUntil([&] { return backend.Requests(kSpacePath).size() == 3; }));
  // A second report for the repeated town would show up here as an extra 2301, even if it came too
  // late for the first wait.
  EXPECT_EQ(Reports(kSpacePath, "spaceCode"), (Sent{{town, "2301"}, {town, "2302"}, {home, "2301"}}));
  EXPECT_EQ(Client().CurrentSpaceCode(), home);
  EXPECT_EQ(backend.LastRequest(kSpacePath)->Field("userSeqNo"), Client().UserSeqNo());
  EXPECT_FALSE(IndicatorRequested()) << "usage reports never show the indicator";
}

// ReportUsage hands the same finish action to its success and failure notifiers, so a 500 on the
// leave of 2213 still moves the log on to 2214.
TEST_F(NetworkManagerUsageTest, AFailedLeaveReportStillClearsTheCodeAndEntersTheNext) {
  SignInAndSettle();
  Client().CreateUserMenuUsage("2213");
  ASSERT_TRUE(TickUntil([&] { return backend.Requests(kMenuPath).size() == 1; }));
  backend.Script(kMenuPath, Reply::HttpError(500, 500, "down"));
  backend.Script(kMenuPath, Reply::Envelope(200, "ok"));
  Client().CreateUserMenuUsage("2214");
  ASSERT_TRUE(TickUntil([&] { return backend.Requests(kMenuPath).size() == 3; }));
  EXPECT_EQ(Reports(kMenuPath, "menuCode"), (Sent{{"2213", "2301"}, {"2213", "2302"}, {"2214", "2301"}}));
  EXPECT_EQ(Client().CurrentMenuCode(), "2214");
}

// Taps quicker than the replies: each menu entered is left once, and the last one tapped is current.
TEST_F(NetworkManagerUsageTest, MenusChangedBeforeTheLeaveReplyAreEachLeftOnce) {
  SignInAndSettle();
  Client().CreateUserMenuUsage("2213");
  ASSERT_TRUE(TickUntil([&] { return backend.Requests(kMenuPath).size() == 1; }));
  Client().CreateUserMenuUsage("2214");
  Client().CreateUserMenuUsage("2215");
  Client().CreateUserMenuUsage("2215");
  // This leave is asked for while earlier reports may still be under way. It applies to 2215, the
  // last menu tapped, and its action has to run although 2216 is entered right after it.
  bool left = false;
  Client().CreateUserMenuOut([&] { left = true; });
  Client().CreateUserMenuUsage("2216");
  ASSERT_TRUE(TickUntil([&] { return left && Client().CurrentMenuCode() == "2216"; }));
  SettleRequests();
  // Compared without order because reports of different menus can overlap. Four menus are entered
  // and three left, 2216 being still current; the second tap on 2215 adds no report.
  EXPECT_THAT(Reports(kMenuPath, "menuCode"),
              ::testing::UnorderedElementsAreArray(Sent{{"2213", "2301"},
                                                        {"2213", "2302"},
                                                        {"2214", "2301"},
                                                        {"2214", "2302"},
                                                        {"2215", "2301"},
                                                        {"2215", "2302"},
                                                        {"2216", "2301"}}));
  EXPECT_EQ(Client().CurrentMenuCode(), "2216");
}

// A target that is not the current menu is ignored: with 2203 held, leaving 2210 sends nothing,
// while leaving 2203 sends its 2302 and empties the code.
TEST_F(NetworkManagerUsageTest, LeavingAMenuByTargetOnlyLeavesTheCurrentOne) {
  SignInAndSettle();
  Client().CreateUserMenuUsage("2203");
  Client().CreateUserMenuOut(std::string("2210"));
  SettleRequests();
  EXPECT_EQ(Reports(kMenuPath, "menuCode"), (Sent{{"2203", "2301"}}));
  Client().CreateUserMenuOut(std::string("2203"));
  ASSERT_TRUE(TickUntil([&] { return Client().CurrentMenuCode().empty(); }));
  EXPECT_EQ(Reports(kMenuPath, "menuCode"), (Sent{{"2203", "2301"}, {"2203", "2302"}}));
}

// CreateUserSpaceUsage and CreateUserMenuUsage check IsSignIn first; CreateUserSpaceIn and
// CreateUserSpaceOut do not, so a code can be held and left without a signed-in user.
TEST_F(NetworkManagerUsageTest, SignedOutNothingIsEnteredButAHeldCodeIsStillLeft) {
  Client().CreateUserSpaceUsage(std::string(SpaceCode::DownTown));
  Client().CreateUserMenuUsage("2213");
  SettleRequests();
  EXPECT_TRUE(backend.Requests(kSpacePath).empty());
  EXPECT_TRUE(backend.Requests(kMenuPath).empty());
  EXPECT_TRUE(Client().CurrentSpaceCode().empty());

  Client().CreateUserSpaceIn(std::string(SpaceCode::DownTown));  // held from a session that has ended
  ASSERT_TRUE(TickUntil([&] { return backend.Requests(kSpacePath).size() == 1; }));
  bool finished = false;
  Client().CreateUserSpaceOut([&] { finished = true; });
  ASSERT_TRUE(TickUntil([&] { return finished; }));
  EXPECT_EQ(Reports(kSpacePath, "spaceCode"), (Sent{{"2123", "2301"}, {"2123", "2302"}}));
  EXPECT_EQ(backend.LastRequest(kSpacePath)->Field("userSeqNo"), "") << "the number held at that moment";

  bool ranAgain = false;
  Client().CreateUserSpaceOut([&] { ranAgain = true; });
  SettleRequests();
  EXPECT_FALSE(ranAgain) << "no code held: nothing is sent and the action does not run";
}

// GetCode posts with isOnlyResultValue false, so the caller finds the value under "result", next
// to the envelope's own "code". No sign-in is needed.
TEST_F(NetworkManagerUsageTest, GetCodePassesTheWholeEnvelope) {
  backend.Script("Common/GetCode", Reply::Envelope(200, "ok", {{"codeValue", "초대합니다"}}));
  Outcome outcome;
  Client().GetCode("90", "01", outcome.Success(), [&] { outcome.failures.push_back("failed"); });
  ASSERT_TRUE(TickUntil([&] { return outcome.Done(); }));
  ASSERT_EQ(outcome.successes.size(), 1u);
  EXPECT_EQ(outcome.successes[0]["result"]["codeValue"], "초대합니다");
  EXPECT_EQ(outcome.successes[0]["code"], 200);
  const Plimora::Dev::NameValues form = {{"groupCode", "90"}, {"code", "01"}};
  EXPECT_EQ(backend.LastRequest("Common/GetCode")->form, form);
}

}  // namespace
}  // namespace Plimora::Network
