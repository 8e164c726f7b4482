// The posts of BoardService and their replies: posts listed by page newest first (the notices are
// board 1's), read (counting a view), written by any signed-in user on a known board, changed and
// deleted by their writer, reported by anyone; a post's replies come oldest first.
#include <algorithm>

#include "apps/devbackend/BoardService.h"

namespace Plimora::Dev {
namespace {

// The notices have no store of their own: they are the entries of posts_ whose board is 1. A post
// becomes a notice by being created on that board; its postNotificationYn plays no part in the
// choice.
constexpr int kNoticeBoard = 1;

// The PostList fields of a post, with the notice's when it is one.
Json PostEntryOf(const Json& record, std::size_t replyCount, bool notice) {
  // The record is const here, so reading a key it lacks is not allowed by the JSON library, which
  // would otherwise insert it. Each key named below must therefore be set when a post is created;
  // a new list field has to be added in CreatePost too. The body, postDetailContent, is left to
  // PostDetail.
  Json entry;
  for (const char* key : {"postSeqNo", "postTitleName", "postViewCount", "postNotificationYn", "postReportYn",
                          "registrationDatetime", "registrationUserSeqNo", "registrationUserNickname"})
    entry[key] = record[key];
  // The count comes from the replies themselves and is not kept in the record, so creating or
  // deleting a reply has nothing else to update.
  entry["postReplyCount"] = replyCount;
  if (notice)
    for (const char* key : {"postImage1FilePath", "postImage2FilePath", "postStartDateTime", "postEndDateTime",
                            "postWebUrlPath"})
      entry[key] = "";
  return entry;
}

// Works on a copy, because the mark depends on who asks and must not be stored: a reply written by
// user 1001 is "Y" for 1001 and "N" for 2001. A reply without a writer counts as user 0's.
Json PostReplyFor(const Json& stored, int asker) {
  Json reply = stored;
  reply["myReplyYn"] = stored.value("registrationUserSeqNo", 0) == asker ? "Y" : "N";
  return reply;
}

}  // namespace

// Finds what a request is about: first the asker and board, then the post, then the reply if
// needsReply. The caller must hold mutex_ and keep it while using the target, whose pointers lead
// into posts_ and its replies and go stale once either vector grows or shrinks. Writership is not
// checked here, since reading, answering and reporting are open to others.
std::optional<BoardService::PostTarget> BoardService::PostTargetOf(const RecordedRequest& request, bool needsReply,
                                                                   Reply& refusal) {
  const std::optional<int> asker = AskerOnBoard(request, refusal);
  if (!asker) return std::nullopt;
  // The field can be read without a test because AskerOnBoard has already refused a request
  // without a known board.
  const int board = *request.IntField("boardSeqNo");
  const std::optional<int> postSeqNo = request.IntField("postSeqNo");
  // The board has to match as well as the number: post 1 of board 7 asked for on board 3 is
  // refused. A missing postSeqNo matches nothing and ends in the same refusal.
  const auto post = std::find_if(posts_.begin(), posts_.end(), [&](const Post& p) {
    return postSeqNo && p.boardSeqNo == board && p.record["postSeqNo"] == *postSeqNo;
  });
  if (post == posts_.end()) {
    refusal = accounts_.Refused(accounts_.InvalidRequestCode(), "no such post");
    return std::nullopt;
  }
  PostTarget target{*asker, &*post, nullptr};
  if (!needsReply) return target;
  // Reply numbers are unique within their post only, so the search stays inside the post found
  // above. A missing or unreadable replySeqNo matches no reply.
  const std::optional<int> replySeqNo = request.IntField("replySeqNo");
  const auto reply = std::find_if(post->replies.begin(), post->replies.end(),
                                  [&](const Json& r) { return replySeqNo && r["replySeqNo"] == *replySeqNo; });
  if (reply == post->replies.end()) {
    refusal = accounts_.Refused(accounts_.InvalidRequestCode(), "no such reply");
    return std::nullopt;
  }
  target.reply = &*reply;
  return target;
}

Reply BoardService::PostListByPage(const RecordedRequest& request) const {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  if (!AskerOnBoard(request, refusal)) return refusal;
  const std::optional<PageRange> range = PageOf(request);
  if (!range) return BadPage();
  const int board = *request.IntField("boardSeqNo");
  std::vector<Json> newestFirst;
  // CreatePost appends at the end, so walking backwards gives the newest first without sorting by
  // date. All of the board's posts are gathered, not just the page, because Page also reports
  // counts.
  for (auto it = posts_.rbegin(); it != posts_.rend(); ++it)
    if (it->boardSeqNo == board) newestFirst.push_back(PostEntryOf(it->record, it->replies.size(), false));
  return Page(board, newestFirst, *range, "list");
}

Reply BoardService::NoticePostListByPage(const RecordedRequest& request) const {
  std::lock_guard<std::mutex> lock(mutex_);
  // The request names no board here, so only the token is checked, with Asker in place of
  // AskerOnBoard.
  if (!Asker(request)) return accounts_.InvalidToken();
  const std::optional<PageRange> range = PageOf(request);
  if (!range) return BadPage();
  std::vector<Json> newestFirst;
  for (auto it = posts_.rbegin(); it != posts_.rend(); ++it)
    if (it->boardSeqNo == kNoticeBoard) newestFirst.push_back(PostEntryOf(it->record, it->replies.size(), true));
  return Page(kNoticeBoard, newestFirst, *range, "list");
}

// Not const, since reading changes the post: each successful call adds a view, the writer's own
// included.
Reply BoardService::PostDetail(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  std::optional<PostTarget> target = PostTargetOf(request, false, refusal);
  if (!target) return refusal;
  Json& record = target->post->record;
  // Counted before the record is copied, so the answer includes this reading: a new post shows 1
  // the first time it is opened.
  record["postViewCount"] = record.value("postViewCount", 0) + 1;
  Json detail = BoardHeader(target->post->boardSeqNo);
  // The whole record goes out after the board's header, so a field added to the record appears in
  // the detail without a change here.
  for (const auto& [key, value] : record.items()) detail[key] = value;
  detail["replyCount"] = target->post->replies.size();
  return accounts_.Success(std::move(detail));
}

Reply BoardService::CreatePost(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  const std::optional<int> asker = AskerOnBoard(request, refusal);
  if (!asker) return refusal;
  const std::optional<std::string> title = request.Field("postTitleName");
  const std::optional<std::string> content = request.Field("postDetailContent");
  const std::optional<std::string> notice = request.Field("postNotificationYn");
  // The title must have text, while the body only has to be sent: an empty postDetailContent
  // passes. All checks come before the number is taken, so a refused post uses up none.
  if (!title || title->empty()) return accounts_.Refused(accounts_.InvalidRequestCode(), "postTitleName is empty");
  if (!content) return accounts_.Refused(accounts_.InvalidRequestCode(), "postDetailContent is missing");
  if (!IsYesNo(notice)) return accounts_.Refused(accounts_.InvalidRequestCode(), "postNotificationYn is Y or N");
  Post post{*request.IntField("boardSeqNo"), {}, {}};
  // One counter serves all boards and only goes up, so deleting a post does not free its number.
  // The nickname is stored as it is now; a later change of name does not reach posts already
  // written.
  post.record = {{"postSeqNo", ++lastPostSeqNo_},
                 {"postTitleName", *title},
                 {"postViewCount", 0},
                 {"postNotificationYn", *notice},
                 {"postReportYn", "N"},
                 {"postDetailContent", *content},
                 {"registrationDatetime", tokens_.Now()},
                 {"registrationUserSeqNo", *asker},
                 {"registrationUserNickname", NicknameOf(*asker)}};
  posts_.push_back(std::move(post));
  return accounts_.Success();
}

// A field left out keeps what the post had.
Reply BoardService::UpdatePost(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  std::optional<PostTarget> target = PostTargetOf(request, false, refusal);
  if (!target) return refusal;
  Json& record = target->post->record;
  // Checked before the fields are looked at, so anyone but the writer gets the same refusal
  // whatever they send.
  if (record.value("registrationUserSeqNo", 0) != target->asker) return NotWriter();
  const std::optional<std::string> title = request.Field("postTitleName");
  const std::optional<std::string> content = request.Field("postDetailContent");
  const std::optional<std::string> notice = request.Field("postNotificationYn");
  // Both checks come before the first assignment, so a refused request leaves the post wholly
  // unchanged. A title left out is fine, an empty one is not; the body may be emptied.
  if (title && title->empty()) return accounts_.Refused(accounts_.InvalidRequestCode(), "postTitleName is empty");
  if (notice && !IsYesNo(notice))
    return accounts_.Refused(accounts_.InvalidRequestCode(), "postNotificationYn is Y or N");
  if (title) record["postTitleName"] = *title;
  if (content) record["postDetailContent"] = *content;
  if (notice) record["postNotificationYn"] = *notice;
  return accounts_.Success();
}

Reply BoardService::DeletePost(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  std::optional<PostTarget> target = PostTargetOf(request, false, refusal);
  if (!target) return refusal;
  if (target->post->record.value("registrationUserSeqNo", 0) != target->asker) return NotWriter();
  // The pointer's distance from the start of the vector is the post's index. The replies live
  // inside the Post and go with it. The erase moves later posts down, so target must not be used
  // afterwards.
  posts_.erase(posts_.begin() + (target->post - posts_.data()));
  return accounts_.Success();
}

Reply BoardService::SetReportPost(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  std::optional<PostTarget> target = PostTargetOf(request, false, refusal);
  if (!target) return refusal;
  const std::optional<std::string> flag = request.Field("postReportYn");
  if (!IsYesNo(flag)) return accounts_.Refused(accounts_.InvalidRequestCode(), "postReportYn is Y or N");
  // There is one flag per post, not one per user: whoever sends "N" clears a report made by
  // someone else.
  target->post->record["postReportYn"] = *flag;
  return accounts_.Success();
}

Reply BoardService::PostReplyListByPage(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  std::optional<PostTarget> target = PostTargetOf(request, false, refusal);
  if (!target) return refusal;
  const std::optional<PageRange> range = PageOf(request);
  if (!range) return BadPage();
  std::vector<Json> oldestFirst;
  // Replies are stored in the order written, so no sorting is needed. Listing them does not count
  // as a view of the post.
  for (const Json& reply : target->post->replies) oldestFirst.push_back(PostReplyFor(reply, target->asker));
  return Page(target->post->boardSeqNo, oldestFirst, *range, "replyList");
}

Reply BoardService::CreatePostReply(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  std::optional<PostTarget> target = PostTargetOf(request, false, refusal);
  if (!target) return refusal;
  const std::optional<std::string> text = request.Field("replyDetailContent");
  if (!text || text->empty()) return accounts_.Refused(accounts_.InvalidRequestCode(), "replyDetailContent is empty");
  // One more than the highest number in this post, starting at 1: a post left with replies 1 and 3
  // gets 4 next. Taking the size plus one would give 3 a second time.
  int next = 1;
  for (const Json& reply : target->post->replies) next = std::max(next, reply["replySeqNo"].get<int>() + 1);
  // Read once so that both times are equal on a new reply; they differ only after UpdatePostReply.
  const std::string now = tokens_.Now();
  target->post->replies.push_back({{"replySeqNo", next},
                                   {"replyDetailContent", *text},
                                   {"replyReportYn", "N"},
                                   {"registrationNickname", NicknameOf(target->asker)},
                                   {"registrationDatetime", now},
                                   {"registrationUserSeqNo", target->asker},
                                   {"lastUpdateDatetime", now},
                                   {"lastUpdateUserSeqNo", target->asker}});
  return accounts_.Success();
}

Reply BoardService::UpdatePostReply(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  std::optional<PostTarget> target = PostTargetOf(request, true, refusal);
  if (!target) return refusal;
  Json& reply = *target->reply;
  if (reply.value("registrationUserSeqNo", 0) != target->asker) return NotWriter();
  const std::optional<std::string> text = request.Field("replyDetailContent");
  if (!text || text->empty()) return accounts_.Refused(accounts_.InvalidRequestCode(), "replyDetailContent is empty");
  reply["replyDetailContent"] = *text;
  // Only the last-update fields move; registrationDatetime and the writer stay as first written,
  // and so does the reply's place in the list.
  reply["lastUpdateDatetime"] = tokens_.Now();
  reply["lastUpdateUserSeqNo"] = target->asker;
  return accounts_.Success();
}

Reply BoardService::DeletePostReply(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  std::optional<PostTarget> target = PostTargetOf(request, true, refusal);
  if (!target) return refusal;
  if (target->reply->value("registrationUserSeqNo", 0) != target->asker) return NotWriter();
  std::vector<Json>& replies = target->post->replies;
  // As in DeletePost, the pointer becomes an index, and target->reply must not be used after the
  // erase.
  replies.erase(replies.begin() + (target->reply - replies.data()));
  return accounts_.Success();
}

Reply BoardService::SetReportPostReply(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  std::optional<PostTarget> target = PostTargetOf(request, true, refusal);
  if (!target) return refusal;
  // The request carries the flag as postReportYn, the same field as for a post, while the reply
  // stores it as replyReportYn. What tells the two requests apart is the path, not the field.
  const std::optional<std::string> flag = request.Field("postReportYn");
  if (!IsYesNo(flag)) return accounts_.Refused(accounts_.InvalidRequestCode(), "postReportYn is Y or N");
  (*target->reply)["replyReportYn"] = *flag;
  return accounts_.Success();
}

}  // namespace Plimora::Dev
