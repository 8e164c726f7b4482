// The meeting-room records of the office campus: the catalogue of rooms by floor and module, one
// room's reservations of a day, and the signed-in employee's reservations of a month. Every field is
// text. Plain records read by the JSON reader; any thread.
#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace Plimora::Network {

struct MeetingRoomInfo {
  std::string officeFloorNo;
  std::string officeModuleNo;
  std::string meetingRoomSeqNo;
  // Its first word, up to the first blank or full stop, is the room number of the floor plan.
  std::string meetingRoomName;
  std::string meetingRoomCapacityNo;
  std::string meetingRoomTvYn;
  std::string meetingRoomLocationX;
  std::string meetingRoomLocationY;
  std::string meetingRoomLocationZ;
  std::string office;
  std::string meetings;
};
PLIMORA_JSON_RECORD(MeetingRoomInfo, officeFloorNo, officeModuleNo, meetingRoomSeqNo, meetingRoomName,
                    meetingRoomCapacityNo, meetingRoomTvYn, meetingRoomLocationX, meetingRoomLocationY,
                    meetingRoomLocationZ, office, meetings)

struct ModuleMeetingRoomInfo {
  std::string moduleNo;
  std::string moduleName;
  std::vector<MeetingRoomInfo> moduleMeetingRoomList;
};
PLIMORA_JSON_RECORD(ModuleMeetingRoomInfo, moduleNo, moduleName, moduleMeetingRoomList)

// One floor-and-module pair that has rooms; its module is one record, not a list.
struct FloorModuleMeetingRoomInfo {
  std::string floorNo;
  std::string floorName;
  ModuleMeetingRoomInfo floorMeetingRoomList;
};
PLIMORA_JSON_RECORD(FloorModuleMeetingRoomInfo, floorNo, floorName, floorMeetingRoomList)

struct AllMeetingRoomInfo {
  std::vector<FloorModuleMeetingRoomInfo> meetingRoomList;
};
PLIMORA_JSON_RECORD(AllMeetingRoomInfo, meetingRoomList)

struct MeetingRoomReservationInfo {
  std::string meetingName;
  std::string ownUserSeqNo;
  std::string meetingStartTime;
  std::string meetingEndTime;
};
PLIMORA_JSON_RECORD(MeetingRoomReservationInfo, meetingName, ownUserSeqNo, meetingStartTime, meetingEndTime)

struct MeetingRoomStatus {
  std::string floorNo;
  std::string floorName;
  std::string moduleNo;
  std::string moduleName;
  std::string meetingRoomSeqNo;
  std::string meetingRoomName;
  std::string meetingDate;
  std::string meetingRoomReservationCount;
  std::vector<MeetingRoomReservationInfo> meetingRoomReservationList;
};
PLIMORA_JSON_RECORD(MeetingRoomStatus, floorNo, floorName, moduleNo, moduleName, meetingRoomSeqNo, meetingRoomName,
                    meetingDate, meetingRoomReservationCount, meetingRoomReservationList)

struct GetMeetingRoomReservationResult {
  std::vector<MeetingRoomStatus> meetingRoomStatus;
};
PLIMORA_JSON_RECORD(GetMeetingRoomReservationResult, meetingRoomStatus)

// meetingDate comes as "yyyy/MM/dd", the times as "yyyy-MM-ddTHH:mm:ss".
struct MeetingReservationInfo {
  std::string meetingSeqNo;
  std::string meetingDate;
  std::string meetingName;
  std::string ownUserSeqNo;
  std::string meetingStartTime;
  std::string meetingEndTime;
  std::string floorNo;
  std::string floorName;
  std::string moduleNo;
  std::string moduleName;
  std::string meetingRoomSeqNo;
  std::string meetingRoomName;
};
PLIMORA_JSON_RECORD(MeetingReservationInfo, meetingSeqNo, meetingDate, meetingName, ownUserSeqNo, meetingStartTime,
                    meetingEndTime, floorNo, floorName, moduleNo, moduleName, meetingRoomSeqNo, meetingRoomName)

struct GetMyMeetingReservationResult {
  std::string organizationSeqNo;
  std::string userSeqNo;
  std::string meetingYear;
  std::string meetingMonth;
  std::string meetingCount;
  std::vector<MeetingReservationInfo> meetingRoomReservationList;
};
PLIMORA_JSON_RECORD(GetMyMeetingReservationResult, organizationSeqNo, userSeqNo, meetingYear, meetingMonth,
                    meetingCount, meetingRoomReservationList)

}  // namespace Plimora::Network
