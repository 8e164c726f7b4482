// The board records: a board of the board list, PostListInBoard, one page of a board generic over its
// entry record (each kind of entry arrives in its own list), and the post and notice entries. Flags
// read true only for "Y"; dates are nothing when absent or not a date. Plain records read by the JSON
// reader; any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/LocalDateTime.h"
#include "engine/json/JsonRecord.h"
#include "plimora/backend/BoardType.h"
#include "plimora/backend/DateTimeText.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"

namespace Plimora::Network {

// Holds board, page and post records as the raw fields of the reply, with getters that interpret
// them on each call. Flag getters all pass through this helper, whose false fallback covers text
// that is neither answer, and date getters pass through DateTimeText. Nothing interpreted is
// stored, so changing a raw field changes what its getter returns next. A page holds its entries
// by value in four lists of one entry type.
inline bool BoardFlag(const OptionalText& text) { return PlimoraDataBaseExtension::StringToBool(text, false); }

// Keeps the backend's number and text as they came; the getters below derive the typed values.
struct Board {
  std::int32_t boardSeqNo = 0;
  OptionalText boardTypeCode;
  OptionalText boardName;
  OptionalText anonymityYn;

  // The board number names the board; the backend's type code is not consulted.
  BoardType boardType() const;
  bool anonymity() const { return BoardFlag(anonymityYn); }
};
// Lists the stored fields by name, so a field added above must be added here too if it is to be
// read from JSON. Getters are left out because they hold no data.
PLIMORA_JSON_RECORD(Board, boardSeqNo, boardTypeCode, boardName, anonymityYn)

template <class T>
struct PostListInBoard {
  std::int32_t boardSeqNo = 0;
  OptionalText boardName;
  // A number here, while Board carries a field of the same name as text; the two cannot be
  // compared directly.
  std::int32_t boardTypeCode = 0;
  OptionalText anonymityYn;
  std::int32_t totalitemCount = 0;
  std::int32_t totalThreadCount = 0;
  std::int32_t totalPageCount = 0;
  std::int32_t itemCountPage = 0;
  std::int32_t pageNo = 0;
  // All four lists share the entry type T, and each starts empty, so a caller can loop over them
  // without a null check.
  std::vector<T> list;
  std::vector<T> replyList;
  std::vector<T> threadList;
  std::vector<T> threadReplyList;

  bool anonymity() const { return BoardFlag(anonymityYn); }
};
// Registers the page for whatever T is used, so T needs to be a record the JSON reader can read as
// well.
template <class T>
PLIMORA_JSON_RECORD(PostListInBoard<T>, boardSeqNo, boardName, boardTypeCode, anonymityYn, totalitemCount,
                    totalThreadCount, totalPageCount, itemCountPage, pageNo, list, replyList, threadList,
                    threadReplyList)

struct PostList {
  // Numbers start at 0, so a count of 0 does not tell an absent field from a real zero; the
  // optional texts do keep that difference.
  std::int32_t postSeqNo = 0;
  OptionalText postTitleName;
  std::int32_t postViewCount = 0;
  OptionalText postNotificationYn;
  OptionalText postReportYn;
  OptionalText registrationDatetime;
  std::int32_t registrationUserSeqNo = 0;
  OptionalText registrationUserNickname;
  std::int32_t postReplyCount = 0;

  bool postNotification() const { return BoardFlag(postNotificationYn); }
  bool postReport() const { return BoardFlag(postReportYn); }
  // Parses the text again on each call; keep the result when it is needed repeatedly.
  std::optional<Engine::LocalDateTime> registrationDate() const { return DateTimeText::Parse(registrationDatetime); }
};
PLIMORA_JSON_RECORD(PostList, postSeqNo, postTitleName, postViewCount, postNotificationYn, postReportYn,
                    registrationDatetime, registrationUserSeqNo, registrationUserNickname, postReplyCount)

struct NoticePost : PostList {
  // Two separate optional paths rather than a list, so either one may be null independently of the
  // other.
  OptionalText postImage1FilePath;
  OptionalText postImage2FilePath;
  OptionalText postStartDateTime;
  OptionalText postEndDateTime;
  OptionalText postWebUrlPath;

  // Start and end are parsed independently, so one may be nothing while the other is a date; check
  // each before comparing them.
  std::optional<Engine::LocalDateTime> postStartDate() const { return DateTimeText::Parse(postStartDateTime); }
  std::optional<Engine::LocalDateTime> postEndDate() const { return DateTimeText::Parse(postEndDateTime); }
};
// Names only the added fields; those of PostList come in through the base named as the second
// argument.
PLIMORA_JSON_RECORD_DERIVED(NoticePost, PostList, postImage1FilePath, postImage2FilePath, postStartDateTime,
                            postEndDateTime, postWebUrlPath)

struct PostDetail {
  // A post on its own repeats the board's fields, because no page record surrounds it to supply
  // them.
  std::int32_t boardSeqNo = 0;
  OptionalText boardName;
  std::int32_t boardTypeCode = 0;
  OptionalText anonymityYn;
  std::int32_t postSeqNo = 0;
  OptionalText postTitleName;
  std::int32_t postViewCount = 0;
  OptionalText postNotificationYn;
  OptionalText postReportYn;
  OptionalText postDetailContent;
  // The list entry calls its count postReplyCount; the names differ between the two records, and
  // the JSON field lists follow each one.
  std::int32_t replyCount = 0;
  OptionalText registrationDatetime;
  std::int32_t registrationUserSeqNo = 0;
  OptionalText registrationUserNickname;

  bool anonymity() const { return BoardFlag(anonymityYn); }
  bool postNotification() const { return BoardFlag(postNotificationYn); }
  bool postReport() const { return BoardFlag(postReportYn); }
  std::optional<Engine::LocalDateTime> registrationDate() const { return DateTimeText::Parse(registrationDatetime); }
};
// Shares no base with PostList, so a field common to both has to be changed in both records and
// both lists.
PLIMORA_JSON_RECORD(PostDetail, boardSeqNo, boardName, boardTypeCode, anonymityYn, postSeqNo, postTitleName,
                    postViewCount, postNotificationYn, postReportYn, postDetailContent, replyCount,
                    registrationDatetime, registrationUserSeqNo, registrationUserNickname)

}  // namespace Plimora::Network
