// The records of the minigame and farm endpoints: the bump race's and the jump game's best results,
// the jump game's friend ranking, and the harvest count. Times travel as time-span text. Plain records
// read by the JSON reader; any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/backend/TimeSpanText.h"

namespace Plimora::Network {

struct ResGetBumpyraceHighScore {
  std::int32_t userSeqNo = 0;
  std::optional<std::int64_t> bumpyraceHighScore;  // nothing before the first result
  OptionalText bumpyraceHighScoreTime;

  std::optional<std::chrono::microseconds> BumpyraceHighScoreTime() const {
    return TimeSpanText::Parse(bumpyraceHighScoreTime);
  }
};
PLIMORA_JSON_RECORD(ResGetBumpyraceHighScore, userSeqNo, bumpyraceHighScore, bumpyraceHighScoreTime)

struct ResGetJumpupHighScore {
  std::int32_t userSeqNo = 0;
  std::int64_t jumpupHighScore = 0;
  OptionalText jumpupHighScoreTime;

  std::optional<std::chrono::microseconds> JumpupHighScoreTime() const {
    return TimeSpanText::Parse(jumpupHighScoreTime);
  }
};
PLIMORA_JSON_RECORD(ResGetJumpupHighScore, userSeqNo, jumpupHighScore, jumpupHighScoreTime)

// One entry of the jump game's ranking among friends (the user included).
struct ResGetJumpupHighScoreFriend {
  std::int32_t userSeqNo = 0;
  OptionalText nickname;
  std::int64_t jumpupHighScore = 0;
  OptionalText jumpupHighScoreTime;
  OptionalText lastUpdateDatetime;

  std::optional<std::chrono::microseconds> JumpupHighScoreTime() const {
    return TimeSpanText::Parse(jumpupHighScoreTime);
  }
};
PLIMORA_JSON_RECORD(ResGetJumpupHighScoreFriend, userSeqNo, nickname, jumpupHighScore, jumpupHighScoreTime,
                    lastUpdateDatetime)

struct FarmHarvestData {
  std::int32_t userSeqNo = 0;
  std::int32_t userHarvestCount = 0;  // after this harvest
};
PLIMORA_JSON_RECORD(FarmHarvestData, userSeqNo, userHarvestCount)

}  // namespace Plimora::Network
