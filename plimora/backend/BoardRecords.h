// The board records the app start reads so far: PostListInBoard, one page of a board generic over its
// entry record (each kind of entry arrives in its own list), and the post and notice entries. Plain
// records read by the JSON reader; any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"

namespace Plimora::Network {

template <class T>
struct PostListInBoard {
  std::int32_t boardSeqNo = 0;
  OptionalText boardName;
  std::int32_t boardTypeCode = 0;
  OptionalText anonymityYn;
  std::int32_t totalitemCount = 0;
  std::int32_t totalThreadCount = 0;
  std::int32_t totalPageCount = 0;
  std::int32_t itemCountPage = 0;
  std::int32_t pageNo = 0;
  std::vector<T> list;
  std::vector<T> replyList;
  std::vector<T> threadList;
  std::vector<T> threadReplyList;
};
template <class T>
PLIMORA_JSON_RECORD(PostListInBoard<T>, boardSeqNo, boardName, boardTypeCode, anonymityYn, totalitemCount,
                    totalThreadCount, totalPageCount, itemCountPage, pageNo, list, replyList, threadList,
                    threadReplyList)

struct PostList {
  std::int32_t postSeqNo = 0;
  OptionalText postTitleName;
  std::int32_t postViewCount = 0;
  OptionalText postNotificationYn;
  OptionalText postReportYn;
  OptionalText registrationDatetime;
  std::int32_t registrationUserSeqNo = 0;
  OptionalText registrationUserNickname;
  std::int32_t postReplyCount = 0;
};
PLIMORA_JSON_RECORD(PostList, postSeqNo, postTitleName, postViewCount, postNotificationYn, postReportYn,
                    registrationDatetime, registrationUserSeqNo, registrationUserNickname, postReplyCount)

struct NoticePost : PostList {
  OptionalText postImage1FilePath;
  OptionalText postImage2FilePath;
  OptionalText postStartDateTime;
  OptionalText postEndDateTime;
  OptionalText postWebUrlPath;
};
PLIMORA_JSON_RECORD_DERIVED(NoticePost, PostList, postImage1FilePath, postImage2FilePath, postStartDateTime,
                            postEndDateTime, postWebUrlPath)

}  // namespace Plimora::Network
