// The records of the mission, daily access, rank and step endpoints: the seven-day stamp card, the
// mission lists with their code getters, the rankings and the step-donation total. Plain records
// read by the JSON reader; any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/backend/TextChar.h"
#include "plimora/games/MissionState.h"
#include "plimora/games/MissionTypeCode.h"

namespace Plimora::Network {

enum class RewardTypeCode : std::int32_t { MCoin = 5301, Item = 5302 };

// Empty for a value that is no member.
constexpr std::string_view MemberName(RewardTypeCode code) {
  switch (code) {
    case RewardTypeCode::MCoin:
      return "MCoin";
    case RewardTypeCode::Item:
      return "Item";
  }
  return {};
}

struct ResGetDailyAccessMission {
  OptionalText UserSeqNo;
  OptionalText day1AccessYn;
  OptionalText day1AccessDatetime;
  OptionalText day2AccessYn;
  OptionalText day2AccessDatetime;
  OptionalText day3AccessYn;
  OptionalText day3AccessDatetime;
  OptionalText day4AccessYn;
  OptionalText day4AccessDatetime;
  OptionalText day5AccessYn;
  OptionalText day5AccessDatetime;
  OptionalText day6AccessYn;
  OptionalText day6AccessDatetime;
  OptionalText day7AccessYn;
  OptionalText day7AccessDatetime;
  OptionalText updateYn;  // "Y": the card changed with this reading, so the lobby shows it
};
PLIMORA_JSON_RECORD(ResGetDailyAccessMission, UserSeqNo, day1AccessYn, day1AccessDatetime, day2AccessYn,
                    day2AccessDatetime, day3AccessYn, day3AccessDatetime, day4AccessYn, day4AccessDatetime,
                    day5AccessYn, day5AccessDatetime, day6AccessYn, day6AccessDatetime, day7AccessYn,
                    day7AccessDatetime, updateYn)

struct MissionListItem {
  struct CodeName {
    OptionalText groupCode;
    OptionalText code1;
    OptionalText codeValue;
    OptionalText codeName;
  };

  std::int32_t missionSeqNo = 0;
  OptionalText missionTypeCode;
  CodeName missionTypeCodeName;
  OptionalText missionStatusCode;
  CodeName missionStatusCodeName;
  OptionalText missionName;
  OptionalText missionDescriptionContent;
  OptionalText missionRewardTypeCode;
  OptionalText missionRewardMCoinCode;
  OptionalText missionRewardAssetSeqno;

  RewardTypeCode missionRewardType() const;
};
PLIMORA_JSON_RECORD(MissionListItem::CodeName, groupCode, code1, codeValue, codeName)
PLIMORA_JSON_RECORD(MissionListItem, missionSeqNo, missionTypeCode, missionTypeCodeName, missionStatusCode,
                    missionStatusCodeName, missionName, missionDescriptionContent, missionRewardTypeCode,
                    missionRewardMCoinCode, missionRewardAssetSeqno)

struct ResGetUserMissionByPage {
  std::int32_t userSeqNo = 0;
  std::int32_t totalItemCount = 0;
  std::int32_t totalPageCount = 0;
  std::int32_t itemCountPage = 0;
  std::int32_t pageNo = 0;  // from 1
  std::vector<MissionListItem> userMissionList;
};
PLIMORA_JSON_RECORD(ResGetUserMissionByPage, userSeqNo, totalItemCount, totalPageCount, itemCountPage, pageNo,
                    userMissionList)

// The getters give their default for an empty, non-numeric or unknown code.
struct UserMission {
  std::int32_t missionSeqNo = 0;
  OptionalText missionTypeCode;
  OptionalText missionStatusCode;
  OptionalText missionStartTypeCode;
  OptionalText missionRewardTypeCode;
  OptionalText missionName;
  OptionalText missionDescriptionContent;
  OptionalText missionRewardMCoin;
  OptionalText missionRewardItemStoreSeqNo;
  OptionalText missionRewardAssetGroupCode;
  OptionalText missionRewardAssetTypeCode;
  OptionalText missionRewardAssetSeqNo;
  OptionalText missionRewardAssetName;
  OptionalText missionGuideText1Content;
  OptionalText missionGuideText2Content;
  OptionalText missionGuideText3Content;
  OptionalText missionRewardTextContent;
  OptionalText missionRewardImageFilePath;
  OptionalText userMissionStatusCode;
  std::int32_t missionSortNo = 0;

  MissionTypeCode missionType() const;
  bool missionStartType() const;  // started by code 6801
  RewardTypeCode missionRewardType() const;
  std::int32_t missionRewardMCoinInt() const;  // -1 when none
  std::int32_t missionRewardItemStoreSeqNoInt() const;
  std::int32_t missionRewardAssetSeqNoInt() const;
  std::int32_t missionGuideTextCount() const;
  // The guide texts that are set, in order; nothing when none is.
  std::optional<std::vector<std::string>> missionGuideTextContentList() const;
  MissionState userMissionStatus() const;
};
PLIMORA_JSON_RECORD(UserMission, missionSeqNo, missionTypeCode, missionStatusCode, missionStartTypeCode,
                    missionRewardTypeCode, missionName, missionDescriptionContent, missionRewardMCoin,
                    missionRewardItemStoreSeqNo, missionRewardAssetGroupCode, missionRewardAssetTypeCode,
                    missionRewardAssetSeqNo, missionRewardAssetName, missionGuideText1Content, missionGuideText2Content,
                    missionGuideText3Content, missionRewardTextContent, missionRewardImageFilePath,
                    userMissionStatusCode, missionSortNo)

struct UserMissions {
  std::int32_t totalItemCount = 0;
  std::vector<UserMission> missionList;
};
PLIMORA_JSON_RECORD(UserMissions, totalItemCount, missionList)

struct ResGetRank {
  struct Rank {
    std::int32_t rankNo = 0;
    std::int32_t userSeqNo = 0;
    OptionalText userNickname;
    OptionalText userProfileImage;
    OptionalText rankPoint;
    TextChar myDataYn;        // 'Y': the asking user
    TextChar userTownOpenYn;  // with the edit flag, for the town-visit button
    TextChar userTownEditYn;  // 'Y': the owner is editing the town now
  };
  struct RankList {
    std::int32_t userSeqNo = 0;  // the asking user
    OptionalText userNickname;
    OptionalText userProfileImage;
    std::int32_t userRankNo = 0;  // 0: not ranked
    OptionalText rankPoint;       // "0" when not ranked
    std::int32_t totalCount = 0;
    std::vector<Rank> rankList;
  };

  OptionalText rankTypeCode;
  OptionalText rankTypeCodeName;
  RankList plimoraRank;
  RankList jumpupRank;
  RankList letsrunRank;
};
PLIMORA_JSON_RECORD(ResGetRank::Rank, rankNo, userSeqNo, userNickname, userProfileImage, rankPoint, myDataYn,
                    userTownOpenYn, userTownEditYn)
PLIMORA_JSON_RECORD(ResGetRank::RankList, userSeqNo, userNickname, userProfileImage, userRankNo, rankPoint, totalCount,
                    rankList)
PLIMORA_JSON_RECORD(ResGetRank, rankTypeCode, rankTypeCodeName, plimoraRank, jumpupRank, letsrunRank)

struct TotalSteps {
  OptionalText date;
  OptionalText formatVersion;
  double totalSteps = 0;
  double treeCount = 0;
  double treeCountDouble = 0;

  // The day of the total; the earliest time (year 1) without one or for text that is no date.
  std::chrono::local_seconds Datetime() const;
};
PLIMORA_JSON_RECORD(TotalSteps, date, formatVersion, totalSteps, treeCount, treeCountDouble)

}  // namespace Plimora::Network
