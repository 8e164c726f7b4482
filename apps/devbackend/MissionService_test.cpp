/*
 * Checks the mission paths through posts to a backend with the default profile: completion,
 * reward, refusals and paging. The helpers read coins, states and the completed list back through
 * the server, so a change is judged by what a client would see. The expected numbers rest on the
 * profile's data, where user 1001 starts with one mission done.
 */
#include "apps/devbackend/MissionService.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "apps/devbackend/DefaultProfileTest.h"

namespace Plimora::Dev {
namespace {

class MissionServiceTest : public DefaultProfileTest {
 protected:
  // -1 stands for a result without a balance, which no real balance should equal.
  int Coins() { return Post("MCoin/GetMCoin", {{"userSeqNo", "1001"}})["result"].value("userMCoin", -1); }
  // The large default page size puts the whole completed list on one page.
  nlohmann::json Completed(const char* pageNo = "1", const char* perPage = "10000") {
    return Post("Mission/GetUserMissionByPage", {{"userSeqNo", "1001"}, {"pageNo", pageNo}, {"itemCountPage", perPage}});
  }
  std::string StateOf(const char* type, int seqNo) {
    const auto reply = Post("Mission/GetMissionByPageV2",
                            {{"userSeqNo", "1001"}, {"pageNo", "1"}, {"itemCountPage", "1000"}, {"missionTypeCode", type}});
    for (const auto& m : reply["result"]["missionList"])
      if (m["missionSeqNo"] == seqNo) return m["userMissionStatusCode"];
    // An empty state means the mission is not on that kind's list, as distinct from listed and
    // still to do ("7103").
    return "";
  }
};

TEST_F(MissionServiceTest, ACompletedMissionIsListedAndGrantsItsCoinsOnce) {
  const int before = Coins();
  EXPECT_EQ(StateOf("6701", 11), "7103");
  ASSERT_EQ(Completed()["result"]["userMissionList"].size(), 1u) << "the dev user has moved into the town";
  // Both posts must succeed; the repeat is no error, but it finds the mission already Done and so
  // adds no coins.
  for (int save = 0; save < 2; ++save) {
    auto reply = Post("Mission/SetUserMission", {{"userSeqNo", "1001"}, {"missionSeqNo", "11"}});
    EXPECT_EQ(reply["code"], 200);
  }
  EXPECT_EQ(Coins(), before + 10) << "only the first completion pays";
  EXPECT_EQ(StateOf("6701", 11), "7101");
  const auto list = Completed()["result"]["userMissionList"];
  std::map<int, std::string> done;
  for (const auto& m : list) done[m["missionSeqNo"].get<int>()] = m["missionName"].get<std::string>();
  // The map compares numbers and names together, whatever order the list came in.
  EXPECT_EQ(done, (std::map<int, std::string>{{1, "미보타운으로 이사하기"}, {11, "박수 치기"}}));
  EXPECT_EQ(StateOf("6702", 11), "") << "the lists hold only their own kind";
}

TEST_F(MissionServiceTest, UnknownMissionsAndStrangersAreRefused) {
  // In the second row 11 is a real mission, so only the trailing x can cause the refusal. In the
  // third the state code is valid, which leaves the undecryptable number as the reason.
  const struct {
    const char* path;
    httplib::Params form;
  } cases[] = {{"Mission/SetUserMission", {{"userSeqNo", "1001"}, {"missionSeqNo", "999"}}},
               {"Mission/SetUserMission", {{"userSeqNo", "1001"}, {"missionSeqNo", "11x"}}},
               {"Mission/SetUserMissionV3", {{"missionSeqNoEnc", "not rsa"}, {"userMissionStatusCode", "7101"}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_NE(Post(c.path, c.form)["code"], 200);
  }
  token = "nobody";
  EXPECT_NE(Completed()["code"], 200);
  // A refusal must not carry a list along with its code.
  EXPECT_TRUE(Completed()["result"].is_null());
}

TEST_F(MissionServiceTest, TheCompletedListIsPaged) {
  // Mission 1 is done from the start, so setting it again leaves the total at 3.
  for (const char* seqNo : {"1", "2", "3"}) Post("Mission/SetUserMission", {{"userSeqNo", "1001"}, {"missionSeqNo", seqNo}});
  const auto second = Completed("2", "2")["result"];
  EXPECT_EQ(second["totalItemCount"], 3);
  EXPECT_EQ(second["totalPageCount"], 2);
  ASSERT_EQ(second["userMissionList"].size(), 1u);
  // Page 2 at 2 per page begins with the third completed mission.
  EXPECT_EQ(second["userMissionList"][0]["missionSeqNo"], 3);
}

}  // namespace
}  // namespace Plimora::Dev
