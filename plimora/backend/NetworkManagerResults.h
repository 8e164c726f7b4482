// The nested result records of NetworkManager's social and workplace requests: the family, the
// friends, one month of the family calendar, the seven-day access mission, a pending town invite and
// the seat-change requests. Keys are matched exactly, case included; a missing key leaves the field
// empty. Plain records read by the JSON reader; any thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/FamilyScheduleData.h"
#include "plimora/backend/SeatChangeInfo.h"
#include "plimora/social/FriendData.h"
#include "plimora/social/MemberData.h"

namespace Plimora::Network {

struct FamilyDataResult {
  std::string familySeqNo;
  std::string familyUserCount;
  std::vector<MemberData> familyUserList;
};
PLIMORA_JSON_RECORD(FamilyDataResult, familySeqNo, familyUserCount, familyUserList)

struct GetFriendInfoResult {
  std::string userFriendCount;
  std::vector<FriendData> userFriendList;
};
PLIMORA_JSON_RECORD(GetFriendInfoResult, userFriendCount, userFriendList)

struct FamilyScheduleResult {
  std::string familyEventYear;
  std::string familyEventMonth;
  std::string familyEventCount;
  std::vector<FamilyScheduleData> familyEventList;
};
PLIMORA_JSON_RECORD(FamilyScheduleResult, familyEventYear, familyEventMonth, familyEventCount, familyEventList)

// Day n: whether the user came that day ("Y"/"N") and when.
struct DailyAccessResult {
  std::string UserSeqNo;
  std::string day1AccessYn;
  std::string day1AccessDatetime;
  std::string day2AccessYn;
  std::string day2AccessDatetime;
  std::string day3AccessYn;
  std::string day3AccessDatetime;
  std::string day4AccessYn;
  std::string day4AccessDatetime;
  std::string day5AccessYn;
  std::string day5AccessDatetime;
  std::string day6AccessYn;
  std::string day6AccessDatetime;
  std::string day7AccessYn;
  std::string day7AccessDatetime;
};
PLIMORA_JSON_RECORD(DailyAccessResult, UserSeqNo, day1AccessYn, day1AccessDatetime, day2AccessYn, day2AccessDatetime,
                    day3AccessYn, day3AccessDatetime, day4AccessYn, day4AccessDatetime, day5AccessYn,
                    day5AccessDatetime, day6AccessYn, day6AccessDatetime, day7AccessYn, day7AccessDatetime)

// userSeqNo invited targetUserSeqNo into their town at invitationDatetime.
struct TownInviteInfo {
  std::string userSeqNo;
  std::string targetUserSeqNo;
  std::string invitationDatetime;
};
PLIMORA_JSON_RECORD(TownInviteInfo, userSeqNo, targetUserSeqNo, invitationDatetime)

// The request this user sent and the one they received; absent when there is none.
struct GetEmployeeSeatChangeList {
  std::string userSeqNo;
  std::optional<SeatChangeInfo> sendSeatChange;
  std::optional<SeatChangeInfo> receiveSeatChange;
};
PLIMORA_JSON_RECORD(GetEmployeeSeatChangeList, userSeqNo, sendSeatChange, receiveSeatChange)

}  // namespace Plimora::Network
