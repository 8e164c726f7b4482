// BoardService: the boards of the backend, kept in memory per board and seeded from the profile's
// optional boards.json (the exhibition boards' threads with their replies). Every signed-in user
// reads the board list, a board's posts and threads by page (newest first), the notices (the posts
// of board 1), a post's replies (oldest first) and a thread's replies (newest first, marked as the
// asker's own by the token's user); each exhibition room lists its boards' threads. Posts, threads
// and their replies are written by any signed-in user on a known board, changed and deleted by their
// writer only, reported by anyone; thread replies are rated ("3801" good, "3802" bad, "3803" takes
// the asker's rating back). Deleting a post or thread deletes its replies. Owned by the Profile; any
// thread.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class BoardService {
public:
  BoardService(const AccountService& accounts, const TokenBook& tokens) : accounts_(accounts), tokens_(tokens) {}

  // {"threads": [{"exhibitionRoomSeqNo", "boardSeqNo", "threadSeqNo", "threadTitleName"?,
  //               "replies": [{"replySeqNo", ...}]}]}
  Status Load(const Json& document, const std::string& where);
  Reply BoardList(const RecordedRequest& request) const;
  Reply ExhibitionRoom(const RecordedRequest& request) const;

  // Posts and their replies (BoardServicePosts.cpp).
  Reply PostListByPage(const RecordedRequest& request) const;
  Reply NoticePostListByPage(const RecordedRequest& request) const;
  Reply PostDetail(const RecordedRequest& request);
  Reply CreatePost(const RecordedRequest& request);
  Reply UpdatePost(const RecordedRequest& request);
  Reply DeletePost(const RecordedRequest& request);
  Reply SetReportPost(const RecordedRequest& request);
  Reply PostReplyListByPage(const RecordedRequest& request);
  Reply CreatePostReply(const RecordedRequest& request);
  Reply UpdatePostReply(const RecordedRequest& request);
  Reply DeletePostReply(const RecordedRequest& request);
  Reply SetReportPostReply(const RecordedRequest& request);

  // Threads (BoardServiceThreads.cpp) and their replies (here).
  Reply ThreadList(const RecordedRequest& request) const;
  Reply ThreadDetail(const RecordedRequest& request);
  Reply CreateThread(const RecordedRequest& request);
  Reply UpdateThread(const RecordedRequest& request);
  Reply DeleteThread(const RecordedRequest& request);
  Reply SetReportThread(const RecordedRequest& request);
  Reply ThreadReplyListByPage(const RecordedRequest& request) const;
  Reply CreateThreadReply(const RecordedRequest& request);
  Reply UpdateThreadReply(const RecordedRequest& request);
  Reply DeleteThreadReply(const RecordedRequest& request);
  Reply SetReportThreadReply(const RecordedRequest& request);
  Reply SetThreadReplyFeedback(const RecordedRequest& request);

  // A live thread's title and when it was written; nothing once it is deleted.
  struct ThreadSummary {
    std::string title;
    std::string registrationDatetime;
  };
  std::optional<ThreadSummary> FindThread(int boardSeqNo, int threadSeqNo) const;

private:
  struct Thread {
    int roomSeqNo = 0;  // 0 outside the exhibition rooms
    int boardSeqNo = 0;
    int threadSeqNo = 0;
    Json record;                // title, writer, view count, report flag
    std::vector<Json> replies;  // oldest first
  };
  struct Post {
    int boardSeqNo = 0;
    Json record;  // the PostDetail fields but the board's and the reply count
    std::vector<Json> replies;  // oldest first
  };
  // What a write asks for: its asker, thread and, for a reply's change, the reply.
  struct ReplyTarget {
    int asker = 0;
    Thread* thread = nullptr;
    Json* reply = nullptr;
  };
  struct PostTarget {
    int asker = 0;
    Post* post = nullptr;
    Json* reply = nullptr;
  };
  struct PageRange {
    int pageNo = 1;
    int perPage = 1;
  };

  // Nothing, with *refusal set, when the token, the thread or the reply does not check out.
  std::optional<ReplyTarget> Target(const RecordedRequest& request, bool needsReply, Reply& refusal);
  std::optional<PostTarget> PostTargetOf(const RecordedRequest& request, bool needsReply, Reply& refusal);
  std::optional<int> Asker(const RecordedRequest& request) const;
  // The asker on a known board; nothing, with *refusal set, else.
  std::optional<int> AskerOnBoard(const RecordedRequest& request, Reply& refusal) const;
  // pageNo from 1, itemCountPage 1 to 100.
  static std::optional<PageRange> PageOf(const RecordedRequest& request);
  Reply BadPage() const;
  static bool IsYesNo(const std::optional<std::string>& flag) { return flag == "Y" || flag == "N"; }
  Reply NotWriter() const;
  // One page of `entries` (all of them, in the order shown) under `member`, with the board and counts.
  Reply Page(int boardSeqNo, const std::vector<Json>& entries, PageRange range, const char* member) const;
  // boardSeqNo, boardName, boardTypeCode and anonymityYn, as pages and details begin.
  static Json BoardHeader(int boardSeqNo);
  std::string NicknameOf(int userSeqNo) const;
  Thread* FindThreadLocked(int boardSeqNo, int threadSeqNo);
  const Thread* FindThreadLocked(int boardSeqNo, int threadSeqNo) const;

  const AccountService& accounts_;
  const TokenBook& tokens_;
  mutable std::mutex mutex_;
  std::vector<Thread> threads_;
  std::vector<Post> posts_;
  int lastThreadSeqNo_ = 0;
  int lastPostSeqNo_ = 0;
};

}  // namespace Plimora::Dev
