#include "apps/devbackend/ClassMissionService.h"

#include <gtest/gtest.h>

#include <regex>

#include "apps/devbackend/DefaultProfileTest.h"

namespace Plimora::Dev {
namespace {

// The developer (1001) teaches in town 31; class 7 is held there.
class ClassMissionServiceTest : public DefaultProfileTest {
 protected:
  int Create(const std::string& name) {
    return Post("ClassRoom/CreateEducationMission",
                {{"educationTownSeqNo", "31"}, {"educationMissionName", name}, {"educationMissionDescription", "d"}})
        ["educationMissionSeqNo"];
  }
  nlohmann::json Definitions() { return Post("ClassRoom/GetEducationMission", {{"educationTownSeqNo", "31"}}); }
  nlohmann::json Mine() {
    return Post("ClassRoom/GetMyClassMissionList", {{"classSeqNo", "7"}, {"educationTownSeqNo", "31"}})["result"];
  }
  int SetStatus(int mission, const char* status) {
    return Post("ClassRoom/SetMyClassMissionStatus", {{"classSeqNo", "7"},
                                                      {"educationTownSeqNo", "31"},
                                                      {"educationMissionSeqNo", std::to_string(mission)},
                                                      {"educationMissionStatusCode", status}})["code"];
  }
};

TEST_F(ClassMissionServiceTest, TheTeacherDefinesRenamesLinksAndRemovesMissions) {
  const int first = Create("횡단보도");
  const int second = Create("신호등");
  EXPECT_NE(first, second);
  auto town = [&](const char* mission) {
    return httplib::Params{{"educationTownSeqNo", "31"}, {"educationMissionSeqNo", mission}};
  };
  httplib::Params rename = town(std::to_string(first).c_str());
  rename.emplace("educationMissionName", "건널목");
  rename.emplace("educationMissionDescription", "건너기");
  EXPECT_EQ(Post("ClassRoom/SetEducationMission", rename)["code"], 200);
  httplib::Params link = town(std::to_string(second).c_str());
  link.emplace("endPointYn", "Y");
  EXPECT_EQ(Post("ClassRoom/SetEducationMissionEndPoint", link)["endPointYn"], "Y");

  const nlohmann::json list = Definitions()["educationMissionList"];
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["educationMissionName"], "건널목");
  EXPECT_EQ(list[0]["educationMissionDescriptionContent"], "건너기");
  EXPECT_EQ(list[0]["educationMissionEndPointYn"], "N");
  EXPECT_EQ(list[1]["educationMissionEndPointYn"], "Y");
  EXPECT_EQ(Post("ClassRoom/GetEducationMission", {{"educationTownSeqNo", "32"}})["totalItemCount"], 0)
      << "another town's missions are its own";

  // Only the mission's author changes it.
  token = backend.TEST_IssueToken(1002);
  EXPECT_NE(Post("ClassRoom/RemoveEducationMission", town(std::to_string(first).c_str()))["code"], 200);
  token = backend.TEST_IssueToken(1001);
  EXPECT_EQ(Post("ClassRoom/RemoveEducationMission", town(std::to_string(first).c_str()))["code"], 200);
  EXPECT_EQ(Definitions()["totalItemCount"], 1);
  EXPECT_NE(Post("ClassRoom/RemoveEducationMission", town(std::to_string(first).c_str()))["code"], 200);
}

TEST_F(ClassMissionServiceTest, EachParticipantHasTheirOwnProgressAndTheFinishersRankFirst) {
  const int mission = Create("횡단보도");
  EXPECT_EQ(Mine()["educationMissionList"][0]["educationMissionStatusCode"], "8701");
  token = backend.TEST_IssueToken(1002);
  EXPECT_EQ(Mine()["educationMissionList"][0]["educationMissionStatusCode"], "8701");
  EXPECT_EQ(SetStatus(mission, "8702"), 200);
  EXPECT_EQ(SetStatus(mission, "8703"), 200);
  EXPECT_NE(SetStatus(mission, "8704"), 200);
  EXPECT_NE(SetStatus(mission + 1, "8702"), 200);
  EXPECT_EQ(Mine()["educationMissionList"][0]["educationMissionStatusCode"], "8703");

  token = backend.TEST_IssueToken(1001);
  EXPECT_EQ(Mine()["educationMissionList"][0]["educationMissionStatusCode"], "8701");
  const nlohmann::json rows = Post("ClassRoom/GetClassMissionList", {{"classSeqNo", "7"},
                                                                     {"educationTownSeqNo", "31"},
                                                                     {"educationMissionSeqNo", std::to_string(mission)}})
                                  ["classMissionUserList"];
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]["completeUserSeqNo"], 1002);
  EXPECT_EQ(rows[0]["userName"], "개발자2");
  EXPECT_TRUE(std::regex_match(rows[0]["missionTime"].get<std::string>(), std::regex(R"(\d\d:\d\d:\d\d\.\d{7})")));
  EXPECT_EQ(rows[1]["completeUserSeqNo"], 1001);
  EXPECT_EQ(rows[1]["educationMissionStatusCode"], "8701");
  EXPECT_EQ(rows[1]["missionTime"], "");
}

}  // namespace
}  // namespace Plimora::Dev
