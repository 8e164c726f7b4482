#include <gtest/gtest.h>

#include "plimora/backend/EndpointTableTesting.h"
#include "plimora/backend/ProtectedFieldException.h"

namespace Plimora::Network {
namespace {

using Json = Engine::JsonValue;

const Json kCard = {{"UserSeqNo", "1001"}, {"day1AccessYn", "Y"}, {"day1AccessDatetime", "2026-12-27T08:00:00"},
                    {"day2AccessYn", "N"}, {"day7AccessYn", "N"}, {"updateYn", "Y"}};
const Json kOlderMissions = Json::array({{{"missionSeqNo", 31},
                                          {"missionTypeCode", "6701"},
                                          {"missionTypeCodeName", {{"groupCode", "67"}, {"codeName", "일일"}}},
                                          {"missionName", "집 꾸미기"},
                                          {"missionRewardTypeCode", "5302"},
                                          {"missionRewardAssetSeqno", "88"}}});
const Json kPage = {{"userSeqNo", 1001},   {"totalItemCount", 1}, {"totalPageCount", 1},
                    {"itemCountPage", 10}, {"pageNo", 1},         {"userMissionList", kOlderMissions}};
const Json kMissions = Json::array({{{"missionSeqNo", 40},
                                     {"missionTypeCode", "6703"},
                                     {"missionGuideText1Content", "광장으로 가세요"},
                                     {"userMissionStatusCode", "7102"},
                                     {"missionSortNo", 2}}});
const Json kSteps = {{"date", "2026-12-28"}, {"totalSteps", 1234567.0}, {"treeCount", 12.5}};
const Json kRank = {{"rankTypeCode", "6602"},
                    {"plimoraRank",
                     {{"userSeqNo", 1001},
                      {"userRankNo", 2},
                      {"rankPoint", "900"},
                      {"totalCount", 2},
                      {"rankList", Json::array({{{"rankNo", 1},
                                                 {"userSeqNo", 1002},
                                                 {"userNickname", "친구"},
                                                 {"myDataYn", "N"},
                                                 {"userTownOpenYn", "Y"},
                                                 {"userTownEditYn", "N"}}})}}},
                    {"jumpupRank", {{"userRankNo", 0}, {"rankPoint", "0"}}}};

std::vector<EndpointRow> MissionRows() {
  return {
      {"GetDailyAccessMission",
       "Mission/GetDailyAccessMission",
       ErrorKind::Action,
       kCard,
       {{"userSeqNo", "1001"}},
       {},
       kCard,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetDailyAccessMission(c.errors.Action())); }},
      {"SetUserMission",
       "Mission/SetUserMission",
       ErrorKind::Action,
       nullptr,
       {{"userSeqNo", "1001"}, {"missionSeqNo", "31"}},
       {},
       true,
       WithoutResult::True,
       [](RowContext c) { return Yielding(c.client.SetUserMission(31, c.errors.Action())); }},
      {"GetUserMissionByPage",
       "Mission/GetUserMissionByPage",
       ErrorKind::Action,
       kPage,
       {{"userSeqNo", "1001"}, {"pageNo", "1"}, {"itemCountPage", "10"}},
       {},
       kPage,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetUserMissionByPage(1, 10, c.errors.Action())); }},
      {"GetMissionByPage",
       "Mission/GetMissionByPage",
       ErrorKind::Action,
       kPage,
       {{"pageNo", "2"}, {"itemCountPage", "10"}},
       {},
       kOlderMissions,
       WithoutResult::Throws,
       [](RowContext c) { return Yielding(c.client.GetMissionByPage(2, 10, c.errors.Action())); }},
      {"GetMissionByPageV2",
       "Mission/GetMissionByPageV2",
       ErrorKind::Action,
       {{"totalItemCount", 1}, {"missionList", kMissions}},
       {{"userSeqNo", "1001"}, {"pageNo", "1"}, {"itemCountPage", "1000"}, {"missionTypeCode", "6703"}},
       {},
       kMissions,
       WithoutResult::Throws,
       [](RowContext c) {
         return Yielding(c.client.GetMissionByPageV2(1, 1000, MissionTypeCode::Season, c.errors.Action()));
       }},
      {"GetTotalSteps",
       "Devuru/TotalSteps",
       ErrorKind::Action,
       kSteps,
       {},
       {},
       kSteps,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetTotalSteps(c.errors.Action())); }},
      {"GetRank",
       "Rank/GetRank",
       ErrorKind::Action,
       kRank,
       {{"rankTypeCode", "6602"}},
       {},
       kRank,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetRank(RankTypeCodes::Friend, c.errors.Action())); }},
  };
}

EndpointRow CompletionRow() {
  return {
      "SetUserMissionV3",
      "Mission/SetUserMissionV3",
      ErrorKind::Exception,
      nullptr,
      {{"missionSeqNoEnc", "31", Wire::Rsa}, {"userMissionStatusCode", "7101"}},
      {},
      true,
      WithoutResult::True,
      [](RowContext c) { return Yielding(c.client.SetUserMissionV3(31, MissionState::Done, c.errors.Exception())); }};
}

class MiboNetworkManagerMissionTest : public EndpointTableTest {};

TEST_F(MiboNetworkManagerMissionTest, EveryOperationInEverySituation) { RunEverySituation(MissionRows()); }

TEST_F(MiboNetworkManagerMissionTest, TheCompletionSealsTheMissionUnderAFreshKeyEachTime) {
  ServeTestKeys();
  RunAnswered({CompletionRow()});
  RunRefused(CompletionRow());
  RunTimedOut({CompletionRow()});
  backend.ClearRecorded();
  backend.Script("Mission/SetUserMissionV3", Reply::Envelope(200, "ok"));
  ASSERT_TRUE(Await(Client().SetUserMissionV3(31, MissionState::Done)));
  ASSERT_TRUE(Await(Client().SetUserMissionV3(32, MissionState::Doing)));
  const std::vector<Dev::RecordedRequest> keys = backend.Requests("Common/GetPublicKeyByUsage");
  ASSERT_EQ(keys.size(), 2u) << "no key is kept for the next completion";
  for (const Dev::RecordedRequest& key : keys) EXPECT_EQ(key.Field("usageCode"), "4304");
  const std::vector<Dev::RecordedRequest> sent = backend.Requests("Mission/SetUserMissionV3");
  ASSERT_EQ(sent.size(), 2u);
  ExpectForm(sent[1], {{"missionSeqNoEnc", "32", Wire::Rsa}, {"userMissionStatusCode", "7102"}});
}

TEST_F(MiboNetworkManagerMissionTest, WithoutAKeyTheCompletionFailsBeforeAnyRequest) {
  const Reply noKey[] = {Reply::Envelope(500, "no key"), Reply::Envelope(200, "ok")};
  for (const Reply& reply : noKey) {
    backend.Script("Common/GetPublicKeyByUsage", reply);
    ErrorCalls errors;
    auto task = Client().SetUserMissionV3(31, MissionState::Done, errors.Exception());
    ASSERT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
    EXPECT_THROW(task.Result(), ProtectedFieldException);
    EXPECT_EQ(errors.count, 0);
  }
  EXPECT_TRUE(backend.Requests("Mission/SetUserMissionV3").empty());
}

}  // namespace
}  // namespace Plimora::Network
