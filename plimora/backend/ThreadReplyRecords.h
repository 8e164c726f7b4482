// The reply records of the boards: a post's reply (ReplyDetail) and a thread's reply with its
// reactions (ThreadReplyDetail), as the board pages (PostListInBoard) carry them. Plain records read
// by the JSON reader; any thread.
#pragma once

#include <cstdint>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"

namespace Plimora::Network {

struct ReplyDetail {
  std::int32_t replySeqNo = 0;
  OptionalText replyDetailContent;
  OptionalText replyReportYn;
  OptionalText registrationNickname;
  OptionalText myReplyYn;
  OptionalText registrationDatetime;
  std::int32_t registrationUserSeqNo = 0;
  OptionalText lastUpdateDatetime;
  std::int32_t lastUpdateUserSeqNo = 0;

  bool myReply() const { return myReplyYn && *myReplyYn == "Y"; }
};
PLIMORA_JSON_RECORD(ReplyDetail, replySeqNo, replyDetailContent, replyReportYn, registrationNickname, myReplyYn,
                    registrationDatetime, registrationUserSeqNo, lastUpdateDatetime, lastUpdateUserSeqNo)

struct ThreadReplyDetail : ReplyDetail {
  OptionalText myReplyFeedbackCode;  // "3801", "3802" or empty
  OptionalText myReplyFeedbackCodeName;
  OptionalText registrationUserNickname;
  std::int32_t feedbackGoodCount = 0;
  std::int32_t feedbackBadCount = 0;
};
PLIMORA_JSON_RECORD_DERIVED(ThreadReplyDetail, ReplyDetail, myReplyFeedbackCode, myReplyFeedbackCodeName,
                            registrationUserNickname, feedbackGoodCount, feedbackBadCount)

}  // namespace Plimora::Network
