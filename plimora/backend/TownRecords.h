// The records of the town requests: one user's town state, a town picked for a visit, visit
// counters, the areas to open, and who pressed the interest button. Flags arrive as one-letter texts.
// Plain records read by the JSON reader; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/DecimalText.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/backend/TextChar.h"

namespace Plimora::Network {

struct ResGetTown {
  OptionalText userTownFilePath;
  TextChar userTownArea1OpenYn;
  TextChar userTownArea2OpenYn;
  TextChar userTownArea3OpenYn;
  TextChar userTownArea4OpenYn;
  TextChar userTownOpenYn;
  TextChar userTownEditYn;
  std::int32_t userTownVisitCount = 0;
  OptionalText InterestButtonTypeCode;
  std::optional<std::int32_t> InterestButtonTotalClickCount;

  // What a visitor's screens check before they move: open, and not being decorated. Only a hint —
  // the backend has the last word when the visit is recorded.
  bool IsOpenToVisitors() const { return userTownOpenYn == 'Y' && userTownEditYn != 'Y'; }
};
PLIMORA_JSON_RECORD(ResGetTown, userTownFilePath, userTownArea1OpenYn, userTownArea2OpenYn, userTownArea3OpenYn,
                    userTownArea4OpenYn, userTownOpenYn, userTownEditYn, userTownVisitCount, InterestButtonTypeCode,
                    InterestButtonTotalClickCount)

struct ResGetRandomTown {
  std::int32_t userSeqNo = 0;
  OptionalText userTownFilePath;
  TextChar userTownArea1OpenYn;
  TextChar userTownArea2OpenYn;
  TextChar userTownArea3OpenYn;
  TextChar userTownArea4OpenYn;
  TextChar userTownOpenYn;
  std::int32_t userTownVisitCount = 0;
};
PLIMORA_JSON_RECORD(ResGetRandomTown, userSeqNo, userTownFilePath, userTownArea1OpenYn, userTownArea2OpenYn,
                    userTownArea3OpenYn, userTownArea4OpenYn, userTownOpenYn, userTownVisitCount)

struct ResTownVisitLog {
  std::int32_t todayVisitCount = 0;
  std::int32_t totalVisitCount = 0;
};
PLIMORA_JSON_RECORD(ResTownVisitLog, todayVisitCount, totalVisitCount)

// True for an open area; never sent as JSON.
struct ReqSetTownArea {
  bool userTownArea1OpenYn = false;
  bool userTownArea2OpenYn = false;
  bool userTownArea3OpenYn = false;
  bool userTownArea4OpenYn = false;
};

struct IntersetUserCount {
  OptionalText clickUserSeqNo;
  OptionalText clickUserNickname;
  OptionalText clickCount;

  // 0 for a null, empty or non-decimal count.
  std::int32_t clickCountInt() const { return DecimalText::ToInt(clickCount); }
};
PLIMORA_JSON_RECORD(IntersetUserCount, clickUserSeqNo, clickUserNickname, clickCount)

struct InterestCount {
  std::int32_t clickUserCount = 0;
  OptionalText interestButtonTotalClickCount;
  std::vector<IntersetUserCount> clickUserList;
};
PLIMORA_JSON_RECORD(InterestCount, clickUserCount, interestButtonTotalClickCount, clickUserList)

}  // namespace Plimora::Network
