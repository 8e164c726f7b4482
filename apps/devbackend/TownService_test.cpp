/*
 * Drives the town routes over HTTP against a real DevBackend that runs on an edited copy of the
 * default profile. SetUp prepares the files, loads them, starts the server and issues a token for
 * 1001; Post then sends each form with the current token. A test acts as another user by replacing
 * that token, and checks state through later requests rather than by looking into the service.
 */
#include "apps/devbackend/TownService.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "apps/devbackend/DevBackend.h"

namespace Plimora::Dev {
namespace {

namespace fs = std::filesystem;

// The default profile's second user, 1002, as a neighbour of the developer, 1001.
class TownServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    folder = fs::path(::testing::TempDir()) / ("devbackend-towns-" + std::to_string(::getpid()));
    // Clears what an aborted run with the same process id may have left, so the copy starts from
    // nothing.
    fs::remove_all(folder);
    fs::copy(DevBackend::DefaultProfileFolder(), folder, fs::copy_options::recursive);
    Json users;
    ASSERT_TRUE(ReadJsonFile(folder / "users.json", users));
    // Gives the second user a nickname and a family number of its own, which the tests can
    // recognise in replies.
    for (Json& user : users["users"]) {
      if (user["account"] != "devuser02") continue;
      user["signIn"]["userInfo"]["nickname"] = "이웃";
      user["signIn"]["userInfo"]["familySeqNo"] = 77;
    }
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // LoadProfile reads it.
    std::ofstream(folder / "users.json") << users.dump(2);
    ASSERT_TRUE(backend.LoadProfile(folder));
    ASSERT_TRUE(backend.Start());
    token = backend.TEST_IssueToken(1001);
  }
  void TearDown() override {
    // The server stops before its profile folder is removed, so no request can meet half-deleted
    // files.
    backend.Stop();
    fs::remove_all(folder);
  }
  // Returns null when no response arrives, and a discarded value instead of an exception when the
  // body is not JSON.
  nlohmann::json Post(const std::string& path, const httplib::Params& form) {
    httplib::Client client("127.0.0.1", backend.Port());
    auto res = client.Post("/" + path, {{"Authorization", "Bearer " + token}}, form);
    return res ? nlohmann::json::parse(res->body, nullptr, false) : nlohmann::json();
  }

  DevBackend backend;
  fs::path folder;
  // The caller's identity for Post and for uploads; tests swap it to change user.
  std::string token;
};

TEST_F(TownServiceTest, TheBestTownIsTheMostVisitedOneAndUnknownUsersAreRefused) {
  EXPECT_EQ(Post("Account/GetUserInformation", {{"userSeqNo", "-99"}})["result"]["userSeqNo"], 1001)
      << "no visits yet: the lowest number";
  // The reply already includes the visit being logged, hence 1 and then 2.
  for (int visit = 1; visit <= 2; ++visit)
    EXPECT_EQ(Post("Space/SetTownVisitLog", {{"userSeqNo", "1002"}})["result"]["totalVisitCount"], visit);
  const nlohmann::json best = Post("Account/GetUserInformation", {{"userSeqNo", "-99"}})["result"];
  EXPECT_EQ(best["userSeqNo"], 1002);
  EXPECT_EQ(best["nickname"], "이웃");
  EXPECT_EQ(best["familySeqNo"], 77);
  // The best town resolves in this route too, and its count shows that both visits went to 1002.
  EXPECT_EQ(Post("Space/GetTown", {{"userSeqNo", "-99"}})["result"]["userTownVisitCount"], 2);

  struct Case {
    const char* path;
    const char* field;
    const char* value;
  };
  // "5" and "9" are well-formed numbers without a user, "1002x" has trailing text and "" holds no
  // number.
  const Case refused[] = {
      {"Account/GetUserInformation", "userSeqNo", "5"},      {"Space/GetTown", "userSeqNo", "1002x"},
      {"Space/SetTownVisitLog", "userSeqNo", ""},            {"MultiPlay/SetJoinMultiPlay", "ownerUserSeqNo", "9"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.path + std::string(" ") + c.value);
    EXPECT_NE(Post(c.path, {{c.field, c.value}})["code"], 200);
  }
  // The same route accepts a known host, so the refusal of "9" above was due to the number.
  EXPECT_EQ(Post("MultiPlay/SetJoinMultiPlay", {{"ownerUserSeqNo", "1002"}})["code"], 200);
}

TEST_F(TownServiceTest, ATownIsOpenAndNotBeingDecorated) {
  const nlohmann::json town = Post("Space/GetTown", {{"userSeqNo", "1002"}})["result"];
  EXPECT_EQ(town["userTownOpenYn"], "Y");
  EXPECT_EQ(town["userTownEditYn"], "N");
  EXPECT_EQ(town["userTownVisitCount"], 0);
}

TEST_F(TownServiceTest, AnUploadedTownFileIsWhatItsOwnersTownNamesAndOnlyTheOwnerWritesIt) {
  // Empty bytes leave the file part out altogether, which is how the missing-file case is sent.
  const auto upload = [&](const char* seqNo, const std::string& bytes) {
    httplib::Client client("127.0.0.1", backend.Port());
    httplib::MultipartFormDataItems parts = {{"userSeqNo", seqNo, "", ""}};
    if (!bytes.empty()) parts.push_back({"userTownFile", bytes, "usertown.town", "application/octet-stream"});
    auto res = client.Post("/Space/SetTown", {{"Authorization", "Bearer " + token}}, parts);
    return res ? nlohmann::json::parse(res->body, nullptr, false)["code"] : nlohmann::json();
  };
  httplib::Client client("127.0.0.1", backend.Port());
  // Follows the address GetTown gives, as a client would, and fetches it without a token.
  const auto fileOf = [&](const char* seqNo) {
    const std::string path = Post("Space/GetTown", {{"userSeqNo", seqNo}})["result"]["userTownFilePath"];
    EXPECT_EQ(path.rfind(backend.BaseUrl(), 0), 0u) << path;
    // substr throws when its start lies past the end; the min turns a too short path into a failed
    // expectation instead of an exception.
    auto file = client.Get("/" + path.substr(std::min(path.size(), backend.BaseUrl().size())));
    return file && file->status == 200 ? file->body : std::string("no file");
  };
  EXPECT_EQ(fileOf("1001"), TownService::kNewTownFile) << "none uploaded yet";
  EXPECT_EQ(upload("1001", R"({"SaveData":"{\"a\":1}"})"), 200);
  // The form names 1002 while the token belongs to 1001, and a mismatch is refused rather than
  // redirected.
  EXPECT_NE(upload("1002", R"({"SaveData":"theirs"})"), 200) << "the token is 1001's";
  EXPECT_NE(upload("1001", ""), 200) << "no file part";
  // The refused upload stored nothing for 1002.
  EXPECT_EQ(fileOf("1002"), TownService::kNewTownFile);
  // The upload without a file part left the earlier file in place.
  EXPECT_EQ(fileOf("1001"), R"({"SaveData":"{\"a\":1}"})");
  auto unknown = client.Get(std::string("/") + TownService::kTownFilePath + "?userSeqNo=5");
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->status, 404);
}

TEST_F(TownServiceTest, VisitorsTapsAddUpOnTheOwnersTownWhoseOwnerSeesTheLikersAndPicksTheKind) {
  const std::string mine = token;
  // From here the visitor 1002 is the caller, until the owner's token is put back.
  token = backend.TEST_IssueToken(1002);
  EXPECT_EQ(Post("Space/SetInterestButtonClick", {{"townOwnerUserSeqNo", "1001"}, {"clickCount", "3"}})["code"], 200);
  EXPECT_EQ(Post("Space/SetInterestButtonClick", {{"townOwnerUserSeqNo", "1001"}, {"clickCount", "4"}})["code"], 200);
  // In turn: one's own town, a count below the range twice, one above the limit of 100000, an
  // unknown owner and a count that is not a number.
  for (const auto& [owner, clicks] : {std::pair{"1002", "1"}, std::pair{"1001", "0"}, std::pair{"1001", "-2"},
                                      std::pair{"1001", "100001"}, std::pair{"5", "1"}, std::pair{"1001", "x"}}) {
    SCOPED_TRACE(std::string(owner) + " " + clicks);
    EXPECT_NE(Post("Space/SetInterestButtonClick", {{"townOwnerUserSeqNo", owner}, {"clickCount", clicks}})["code"], 200);
  }
  EXPECT_EQ(Post("Space/GetInterestButtonCount", {})["result"]["clickUserCount"], 0) << "1002's own town";

  token = mine;
  const nlohmann::json count = Post("Space/GetInterestButtonCount", {})["result"];
  EXPECT_EQ(count["clickUserCount"], 1);
  // 3 + 4 = 7, so none of the refused requests above added anything. The total is text in this
  // reply.
  EXPECT_EQ(count["interestButtonTotalClickCount"], "7");
  ASSERT_EQ(count["clickUserList"].size(), 1u);
  EXPECT_EQ(count["clickUserList"][0]["clickUserNickname"], "이웃");
  EXPECT_EQ(count["clickUserList"][0]["clickCount"], "7");

  nlohmann::json town = Post("Space/GetTown", {{"userSeqNo", "1001"}})["result"];
  EXPECT_EQ(town["InterestButtonTypeCode"], "6501");
  // The same total, sent as a number by this route.
  EXPECT_EQ(town["InterestButtonTotalClickCount"], 7);
  // 6510 is the first value past the accepted range.
  EXPECT_NE(Post("Space/SetInterestButton", {{"InterestButtonTypeCode", "6510"}})["code"], 200);
  EXPECT_EQ(Post("Space/SetInterestButton", {{"InterestButtonTypeCode", "6504"}})["code"], 200);
  EXPECT_EQ(Post("Space/GetTown", {{"userSeqNo", "1001"}})["result"]["InterestButtonTypeCode"], "6504");
}

}  // namespace
}  // namespace Plimora::Dev
