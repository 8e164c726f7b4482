// The records of the campus secret room and of votes: the thread in each of the three rooms
// (SecretRoomThreadInfo, SecretRoomThread) and one vote's tally with the asker's own choice (Vote).
// Plain records read by the JSON reader; any thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/LocalDateTime.h"
#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/backend/VoteType.h"

namespace Plimora::Network {

// A new one is an empty room: four empty texts.
struct SecretRoomThread {
  OptionalText threadSeqNo = std::string();
  OptionalText threadExpiryDatetime = std::string();
  OptionalText threadTitleName = std::string();
  OptionalText registrationDatetime = std::string();

  // -1 for an empty room, and for a number that does not read; the screens show both as empty.
  std::int32_t threadSeqNoInt() const;
  std::optional<Engine::LocalDateTime> threadExpiryDate() const;
  std::optional<Engine::LocalDateTime> registrationDate() const;
  bool IsOccupied() const { return threadSeqNo && !threadSeqNo->empty(); }
};
PLIMORA_JSON_RECORD(SecretRoomThread, threadSeqNo, threadExpiryDatetime, threadTitleName, registrationDatetime)

struct SecretRoomThreadInfo {
  std::int32_t boardSeqNo = 0;
  OptionalText boardName;
  std::optional<SecretRoomThread> secretRoomThread1;
  std::optional<SecretRoomThread> secretRoomThread2;
  std::optional<SecretRoomThread> secretRoomThread3;
};
PLIMORA_JSON_RECORD(SecretRoomThreadInfo, boardSeqNo, boardName, secretRoomThread1, secretRoomThread2,
                    secretRoomThread3)

struct Vote {
  std::int32_t userSeqNo = 0;
  std::optional<std::int32_t> myVoteOptionSeqNo;  // absent until the user has voted
  std::int32_t voteSeqNo = 0;
  std::map<std::string, std::int32_t> voteFeedbackList;  // option number as text -> votes

  VoteType voteType() const {
    return voteSeqNo == static_cast<std::int32_t>(VoteType::Tivra) ? VoteType::Tivra : VoteType::NonType;
  }
};
PLIMORA_JSON_RECORD(Vote, userSeqNo, myVoteOptionSeqNo, voteSeqNo, voteFeedbackList)

}  // namespace Plimora::Network
