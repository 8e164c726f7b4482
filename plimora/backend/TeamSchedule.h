// TeamSchedule: one month of a team's calendar on the office campus, with its events. Plain records
// read by the JSON reader; any thread.
#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace Plimora::Network {

struct TeamEvent {
  std::string teamEventSeqNo;
  std::string teamEventDate;
  std::string teamEventName;
};
PLIMORA_JSON_RECORD(TeamEvent, teamEventSeqNo, teamEventDate, teamEventName)

struct TeamSchedule {
  std::string teamEventYear;
  std::string teamEventMonth;
  std::string teamEventCount;
  std::vector<TeamEvent> teamEventList;
};
PLIMORA_JSON_RECORD(TeamSchedule, teamEventYear, teamEventMonth, teamEventCount, teamEventList)

}  // namespace Plimora::Network
