// SeatChangeInfo: one seat-change request between two employees of the office campus: who asks, the
// seat they sit at, the seat they want, and the request's status code. A plain record read by the
// JSON reader; any thread.
#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace Plimora::Network {

struct SeatChangeInfo {
  std::string senderUserSeqNo;
  std::string senderEmployeeSeqNo;
  std::string currentOfficeFloorNo;
  std::string currentOfficeModuleNo;
  std::string currentOfficeSeatNo;
  std::string targetUserOfficeFloorNo;
  std::string targetUserOfficeModuleNo;
  std::string targetUserOfficeSeatNo;
  std::string changeStatusCode;
};
PLIMORA_JSON_RECORD(SeatChangeInfo, senderUserSeqNo, senderEmployeeSeqNo, currentOfficeFloorNo, currentOfficeModuleNo,
                    currentOfficeSeatNo, targetUserOfficeFloorNo, targetUserOfficeModuleNo, targetUserOfficeSeatNo,
                    changeStatusCode)

}  // namespace Plimora::Network
