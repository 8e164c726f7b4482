#include "plimora/backend/MissionRecords.h"

#include <cstdio>

#include "plimora/backend/CodeText.h"

namespace Plimora::Network {
namespace {

bool Given(const OptionalText& text) { return text && !text->empty(); }

}  // namespace

RewardTypeCode MissionListItem::missionRewardType() const {
  return CodeText::Or(missionRewardTypeCode, RewardTypeCode::MCoin);
}

MissionTypeCode UserMission::missionType() const { return CodeText::Or(missionTypeCode, MissionTypeCode::Daily); }

bool UserMission::missionStartType() const { return CodeText::Parse(missionStartTypeCode) == 6801; }

RewardTypeCode UserMission::missionRewardType() const {
  return CodeText::Or(missionRewardTypeCode, RewardTypeCode::MCoin);
}

std::int32_t UserMission::missionRewardMCoinInt() const { return CodeText::IntOr(missionRewardMCoin, -1); }

std::int32_t UserMission::missionRewardItemStoreSeqNoInt() const {
  return CodeText::IntOr(missionRewardItemStoreSeqNo, -1);
}

std::int32_t UserMission::missionRewardAssetSeqNoInt() const { return CodeText::IntOr(missionRewardAssetSeqNo, -1); }

std::int32_t UserMission::missionGuideTextCount() const {
  return Given(missionGuideText1Content) + Given(missionGuideText2Content) + Given(missionGuideText3Content);
}

std::optional<std::vector<std::string>> UserMission::missionGuideTextContentList() const {
  if (missionGuideTextCount() == 0) return std::nullopt;
  std::vector<std::string> texts;
  for (const OptionalText* text : {&missionGuideText1Content, &missionGuideText2Content, &missionGuideText3Content})
    if (Given(*text)) texts.push_back(**text);
  return texts;
}

MissionState UserMission::userMissionStatus() const { return CodeText::Or(userMissionStatusCode, MissionState::Todo); }

std::chrono::local_seconds TotalSteps::Datetime() const {
  using namespace std::chrono;
  const local_seconds earliest = local_days(year(1) / January / 1);
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!date || std::sscanf(date->c_str(), "%4d-%2d-%2d%*1[T ]%2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) < 3)
    return earliest;
  const year_month_day day{year(y), month(static_cast<unsigned>(mo)), std::chrono::day(static_cast<unsigned>(d))};
  if (!day.ok()) return earliest;
  return local_days(day) + hours(h) + minutes(mi) + seconds(s);
}

}  // namespace Plimora::Network
