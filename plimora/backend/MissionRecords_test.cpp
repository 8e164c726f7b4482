#include "plimora/backend/MissionRecords.h"

#include <gtest/gtest.h>

namespace Plimora::Network {
namespace {

TEST(UserMissionTest, CodeGettersGiveTheirDefaultsForEmptyUnknownOrNonNumericCodes) {
  struct Case {
    OptionalText code;
    MissionTypeCode type;
    MissionState state;
    RewardTypeCode reward;
    bool startType;
    std::int32_t number;  // of the reward coins, store and asset
  };
  const Case cases[] = {
      {"6702", MissionTypeCode::Challenge, MissionState::Todo, RewardTypeCode::MCoin, false, 6702},
      {"6703", MissionTypeCode::Season, MissionState::Todo, RewardTypeCode::MCoin, false, 6703},
      {"7102", MissionTypeCode::Daily, MissionState::Doing, RewardTypeCode::MCoin, false, 7102},
      {"5302", MissionTypeCode::Daily, MissionState::Todo, RewardTypeCode::Item, false, 5302},
      {"6801", MissionTypeCode::Daily, MissionState::Todo, RewardTypeCode::MCoin, true, 6801},
      {"30", MissionTypeCode::Daily, MissionState::Todo, RewardTypeCode::MCoin, false, 30},
      {"0", MissionTypeCode::Daily, MissionState::Todo, RewardTypeCode::MCoin, false, 0},
      {"1", MissionTypeCode::Daily, MissionState::Todo, RewardTypeCode::MCoin, false, 1},
      {"", MissionTypeCode::Daily, MissionState::Todo, RewardTypeCode::MCoin, false, -1},
      {std::nullopt, MissionTypeCode::Daily, MissionState::Todo, RewardTypeCode::MCoin, false, -1},
      {"67o2", MissionTypeCode::Daily, MissionState::Todo, RewardTypeCode::MCoin, false, -1},
      {"7101 ", MissionTypeCode::Daily, MissionState::Todo, RewardTypeCode::MCoin, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code.value_or("(null)"));
    UserMission mission;
    mission.missionTypeCode = mission.userMissionStatusCode = mission.missionRewardTypeCode = c.code;
    mission.missionStartTypeCode = mission.missionRewardMCoin = c.code;
    mission.missionRewardItemStoreSeqNo = mission.missionRewardAssetSeqNo = c.code;
    EXPECT_EQ(mission.missionType(), c.type);
    EXPECT_EQ(mission.userMissionStatus(), c.state);
    EXPECT_EQ(mission.missionRewardType(), c.reward);
    EXPECT_EQ(mission.missionStartType(), c.startType);
    EXPECT_EQ(mission.missionRewardMCoinInt(), c.number);
    EXPECT_EQ(mission.missionRewardItemStoreSeqNoInt(), c.number);
    EXPECT_EQ(mission.missionRewardAssetSeqNoInt(), c.number);
    MissionListItem item;
    item.missionRewardTypeCode = c.code;
    EXPECT_EQ(item.missionRewardType(), c.reward);
  }
}

TEST(UserMissionTest, GuideTextsListOnlyThoseThatAreSetInTheirOrder) {
  struct Case {
    OptionalText first, second, third;
    std::int32_t count;
    std::optional<std::vector<std::string>> list;
  };
  const Case cases[] = {
      {"문 열기", "", "상자 찾기", 2, std::vector<std::string>{"문 열기", "상자 찾기"}},
      {std::nullopt, "둘째", std::nullopt, 1, std::vector<std::string>{"둘째"}},
      {"a", "b", "c", 3, std::vector<std::string>{"a", "b", "c"}},
      {"", "", "", 0, std::nullopt},
      {std::nullopt, std::nullopt, std::nullopt, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    UserMission mission;
    mission.missionGuideText1Content = c.first;
    mission.missionGuideText2Content = c.second;
    mission.missionGuideText3Content = c.third;
    EXPECT_EQ(mission.missionGuideTextCount(), c.count);
    EXPECT_EQ(mission.missionGuideTextContentList(), c.list);
  }
}

TEST(TotalStepsTest, DatetimeIsTheDayOfTheTotalOrTheEarliestTime) {
  using namespace std::chrono;
  const local_seconds earliest = local_days(year(1) / January / 1);
  const std::pair<OptionalText, local_seconds> cases[] = {
      {std::nullopt, earliest},
      {"", earliest},
      {"어제", earliest},
      {"2026-12-28", local_days(year(2026) / December / 28)},
      {"2026-12-28T09:30:15", local_days(year(2026) / December / 28) + 9h + 30min + 15s},
      {"2026-02-30", earliest},
  };
  for (const auto& [date, expected] : cases) {
    TotalSteps steps;
    steps.date = date;
    EXPECT_EQ(steps.Datetime(), expected) << date.value_or("(null)");
  }
}

}  // namespace
}  // namespace Plimora::Network
