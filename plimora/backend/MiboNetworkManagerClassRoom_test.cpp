#include <gtest/gtest.h>

#include "plimora/backend/EndpointTableTesting.h"

namespace Plimora::Network {
namespace {

using Json = Engine::JsonValue;

const Json kCreated = {{"classSeqNo", 31},
                       {"classSessionName", "class_31"},
                       {"educationTownSeqno", 8},
                       {"educationTownEditYn", "N"}};
const Json kClassRooms = {{"totalItemCount", 1},
                          {"pageNo", 1},
                          {"schoolId", "B100"},
                          {"classRoomList", Json::array({{{"classSeqNo", 31},
                                                          {"className", "3학년 2반"},
                                                          {"userSeqNo", 1001},
                                                          {"educationTownSeqNo", 8},
                                                          {"educationTownName", "안전 마을"}}})}};
const Json kFaq = {{"totalItemCount", 1},
                   {"aiNpcFaqList", Json::array({{{"faqSeqNo", 1},
                                                  {"faqQuestionContent", "신호등은?"},
                                                  {"faqAnswerContent", "초록불에 건너요."}}})}};
const Json kMission = {{"userSeqNo", 1001},          {"educationTownSeqNo", 8},
                       {"educationMissionSeqNo", 5}, {"educationMissionName", "횡단보도"},
                       {"educationMissionEndPointYn", "Y"}, {"lastUpdateUserSeqNo", 1001}};
const Json kMissions = {{"educationTownSeqNo", 8}, {"totalItemCount", 1}, {"educationMissionList", Json::array({kMission})}};
const Json kMyMissions = {
    {"educationTownSeqNo", 8},
    {"totalItemCount", 1},
    {"educationMissionList",
     Json::array({{{"educationMissionSeqNo", 5}, {"educationMissionName", "횡단보도"},
                   {"educationMissionStatusCode", "8702"}, {"educationMissionStartDatetime", "2026-12-28 09:00:00"}}})}};
const Json kResults = {{"classMissionUserList", Json::array({{{"completeUserSeqNo", 2002},
                                                              {"userName", "민지"},
                                                              {"missionTime", "00:02:05"},
                                                              {"educationMissionStatusCode", "8703"}}})}};

std::vector<EndpointRow> ClassRoomRows() {
  return {
      {"CreateClassRoom", "ClassRoom/CreateClassRoom", ErrorKind::Action, kCreated,
       {{"className", "3학년 2반"}, {"educationTownSeqNo", "8"}, {"classTypeCode", "8001"}}, {}, kCreated,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.CreateClassRoom("3학년 2반", 8, "8001", c.errors.Action())); }},
      {"GetClassRoomListByPage", "ClassRoom/GetClassRoomListByPage", ErrorKind::Action, kClassRooms,
       {{"schoolId", "B100"}, {"classTypeCode", "8001"}, {"pageNo", "1"}, {"itemCountPage", "20"}}, {}, kClassRooms,
       WithoutResult::Nothing,
       [](RowContext c) {
         return Yielding(c.client.GetClassRoomListByPage("B100", 1, 20, "8001", c.errors.Action()));
       }},
      {"DeleteClassRoom", "ClassRoom/DeleteClassRoom", ErrorKind::Action, kCreated, {{"classSeqNo", "31"}}, {}, true,
       WithoutResult::True, [](RowContext c) { return Yielding(c.client.DeleteClassRoom(31, c.errors.Action())); }},
      {"GetAiNpcFaq", "ClassRoom/GetAiNpcFaq", ErrorKind::Action, kFaq, {{"educationTownSeqNo", "8"}}, {}, kFaq,
       WithoutResult::Nothing, [](RowContext c) { return Yielding(c.client.GetAiNpcFaq(8, c.errors.Action())); }},
      {"CreateEducationMission", "ClassRoom/CreateEducationMission", ErrorKind::Action,
       {{"educationMissionSeqNo", 5}},
       {{"educationTownSeqNo", "8"}, {"educationMissionName", "횡단보도"}, {"educationMissionDescription", "건너요"}},
       {}, {{"code", 200}, {"educationMissionSeqNo", 5}}, WithoutResult::Whole,
       [](RowContext c) {
         return Yielding(c.client.CreateEducationMission(8, "횡단보도", "건너요", c.errors.Action()));
       }},
      {"CreateEducationMission without a name", "ClassRoom/CreateEducationMission", ErrorKind::Action,
       {{"educationMissionSeqNo", 6}}, {{"educationTownSeqNo", "8"}, {"educationMissionDescription", ""}}, {},
       {{"educationMissionSeqNo", 6}}, WithoutResult::Whole,
       [](RowContext c) {
         return Yielding(c.client.CreateEducationMission(8, std::nullopt, "", c.errors.Action()));
       }},
      {"GetEducationMission", "ClassRoom/GetEducationMission", ErrorKind::Action, kMissions,
       {{"educationTownSeqNo", "8"}}, {}, kMissions, WithoutResult::Whole,
       [](RowContext c) { return Yielding(c.client.GetEducationMission(8, c.errors.Action())); }},
      {"SetEducationMissionEndPoint", "ClassRoom/SetEducationMissionEndPoint", ErrorKind::Action,
       {{"educationTownSeqNo", 8}, {"educationMissionSeqNo", 5}, {"endPointYn", "N"}},
       {{"educationTownSeqNo", "8"}, {"educationMissionSeqNo", "5"}, {"endPointYn", "N"}}, {},
       {{"code", 200}, {"endPointYn", "N"}}, WithoutResult::Whole,
       [](RowContext c) {
         return Yielding(c.client.SetEducationMissionEndPoint(8, 5, false, c.errors.Action()));
       }},
      {"SetEducationMission", "ClassRoom/SetEducationMission", ErrorKind::Action, nullptr,
       {{"educationTownSeqNo", "8"},
        {"educationMissionSeqNo", "5"},
        {"educationMissionName", "신호등"},
        {"educationMissionDescription", "기다려요"}},
       {}, true, WithoutResult::True,
       [](RowContext c) {
         return Yielding(c.client.SetEducationMission(8, 5, "신호등", "기다려요", c.errors.Action()));
       }},
      {"RemoveEducationMission", "ClassRoom/RemoveEducationMission", ErrorKind::Action, nullptr,
       {{"educationTownSeqNo", "8"}, {"educationMissionSeqNo", "5"}}, {}, true, WithoutResult::True,
       [](RowContext c) { return Yielding(c.client.RemoveEducationMission(8, 5, c.errors.Action())); }},
      {"GetMyClassMissionList", "ClassRoom/GetMyClassMissionList", ErrorKind::Action, kMyMissions,
       {{"classSeqNo", "31"}, {"educationTownSeqNo", "8"}}, {}, kMyMissions, WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetMyClassMissionList(31, 8, c.errors.Action())); }},
      {"SetMyClassMissionStatus", "ClassRoom/SetMyClassMissionStatus", ErrorKind::Action, kMyMissions,
       {{"classSeqNo", "31"},
        {"educationTownSeqNo", "8"},
        {"educationMissionSeqNo", "5"},
        {"educationMissionStatusCode", "8703"}},
       {}, true, WithoutResult::True,
       [](RowContext c) {
         return Yielding(c.client.SetMyClassMissionStatus(31, 8, 5, 8703, c.errors.Action()));  // completed
       }},
      {"GetClassMissionList", "ClassRoom/GetClassMissionList", ErrorKind::Action, kResults,
       {{"classSeqNo", "31"}, {"educationTownSeqNo", "8"}, {"educationMissionSeqNo", "5"}}, {}, kResults,
       WithoutResult::Whole,
       [](RowContext c) { return Yielding(c.client.GetClassMissionList(31, 8, 5, c.errors.Action())); }},
  };
}

class MiboNetworkManagerClassRoomTest : public EndpointTableTest {};

TEST_F(MiboNetworkManagerClassRoomTest, EveryOperationInEverySituation) { RunEverySituation(ClassRoomRows()); }

// A payload the server wrapped in "result" is not where a whole-reply record reads it.
TEST_F(MiboNetworkManagerClassRoomTest, AWholeReplyReadsItsPayloadBesideTheCode) {
  backend.Script("ClassRoom/CreateEducationMission",
                 Reply::Envelope(200, "ok", Json{{"educationMissionSeqNo", 5}}));
  auto created = Client().CreateEducationMission(8, "횡단보도", "건너요");
  const std::optional<ResCreateEducationMission> reply = Await(std::move(created));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->code, 200);
  EXPECT_EQ(reply->educationMissionSeqNo, 0);
}

}  // namespace
}  // namespace Plimora::Network
