// The reply and thread records of the boards: a post's reply (ReplyDetail), a thread's reply with its
// reactions (ThreadReplyDetail), a thread of a list (ThreadList), one thread (ThreadDetail), the
// number of a new thread (Thread) and a reply's rating counts (ThreadReplyFeedback). Flags read true
// only for "Y"; dates are nothing when absent or not a date. Plain records read by the JSON reader;
// any thread.
#pragma once

#include <cstdint>

#include "plimora/backend/BoardRecords.h"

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

  bool replyReport() const { return BoardFlag(replyReportYn); }
  bool myReply() const { return BoardFlag(myReplyYn); }
  std::optional<Engine::LocalDateTime> registrationDate() const { return DateTimeText::Parse(registrationDatetime); }
  std::optional<Engine::LocalDateTime> lastUpdateDate() const { return DateTimeText::Parse(lastUpdateDatetime); }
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

struct ThreadList {
  std::int32_t threadSeqNo = 0;
  OptionalText threadTitleName;
  std::int32_t threadViewCount = 0;
  OptionalText threadReportYn;
  OptionalText registrationUserNickname;
  OptionalText registrationDatetime;
  std::int32_t registrationUserSeqNo = 0;
  std::int32_t threadReplyCount = 0;

  bool threadReport() const { return BoardFlag(threadReportYn); }
  std::optional<Engine::LocalDateTime> registrationDate() const { return DateTimeText::Parse(registrationDatetime); }
};
PLIMORA_JSON_RECORD(ThreadList, threadSeqNo, threadTitleName, threadViewCount, threadReportYn,
                    registrationUserNickname, registrationDatetime, registrationUserSeqNo, threadReplyCount)

struct ThreadDetail {
  std::int32_t boardSeqNo = 0;
  OptionalText boardName;
  std::int32_t boardTypeCode = 0;
  OptionalText anonymityYn;
  std::int32_t threadSeqNo = 0;
  OptionalText threadTitleName;
  std::int32_t threadViewCount = 0;
  OptionalText threadReportYn;
  OptionalText registrationDatetime;
  std::int32_t registrationUserSeqNo = 0;
  OptionalText registrationUserNickname;

  bool anonymity() const { return BoardFlag(anonymityYn); }
  bool threadReport() const { return BoardFlag(threadReportYn); }
  std::optional<Engine::LocalDateTime> registrationDate() const { return DateTimeText::Parse(registrationDatetime); }
};
PLIMORA_JSON_RECORD(ThreadDetail, boardSeqNo, boardName, boardTypeCode, anonymityYn, threadSeqNo, threadTitleName,
                    threadViewCount, threadReportYn, registrationDatetime, registrationUserSeqNo,
                    registrationUserNickname)

struct Thread {
  std::int32_t threadSeqNo = 0;
};
PLIMORA_JSON_RECORD(Thread, threadSeqNo)

// No operation returns it: the rating's reply is not read.
struct ThreadReplyFeedback {
  std::int32_t boardSeqNo = 0;
  std::int32_t threadSeqNo = 0;
  std::int32_t replySeqNo = 0;
  std::int32_t feedbackGoodCount = 0;
  std::int32_t feedbackbadCount = 0;
};
PLIMORA_JSON_RECORD(ThreadReplyFeedback, boardSeqNo, threadSeqNo, replySeqNo, feedbackGoodCount, feedbackbadCount)

}  // namespace Plimora::Network
