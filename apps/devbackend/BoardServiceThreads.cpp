// The threads of BoardService: listed by page newest first, read (counting a view), written by any
// signed-in user, changed and deleted by their writer, reported by anyone.
#include <algorithm>

#include "apps/devbackend/BoardService.h"

namespace Plimora::Dev {
namespace {

// A thread's number and reply count are kept outside its record, so they are added to a copy.
// Unlike PostEntryOf, which picks its fields, this sends the whole record, so anything added to
// the record shows up in the list.
Json ThreadEntryOf(const Json& record, int threadSeqNo, std::size_t replyCount) {
  Json entry = record;
  entry["threadSeqNo"] = threadSeqNo;
  entry["threadReplyCount"] = replyCount;
  return entry;
}

}  // namespace

Reply BoardService::ThreadList(const RecordedRequest& request) const {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  if (!AskerOnBoard(request, refusal)) return refusal;
  const std::optional<PageRange> range = PageOf(request);
  if (!range) return BadPage();
  const int board = *request.IntField("boardSeqNo");
  std::vector<Json> newestFirst;
  // Newest means last added: CreateThread appends, so the walk runs backwards, and a change of
  // title does not move a thread.
  for (auto it = threads_.rbegin(); it != threads_.rend(); ++it)
    if (it->boardSeqNo == board) newestFirst.push_back(ThreadEntryOf(it->record, it->threadSeqNo, it->replies.size()));
  return Page(board, newestFirst, *range, "threadList");
}

Reply BoardService::ThreadDetail(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  std::optional<ReplyTarget> target = Target(request, false, refusal);
  if (!target) return refusal;
  Json& record = target->thread->record;
  // A record that has no count yet starts from 0 and gets the field here. The count is raised
  // before the copy, so the answer includes this view.
  record["threadViewCount"] = record.value("threadViewCount", 0) + 1;
  Json out = BoardHeader(target->thread->boardSeqNo);
  out["threadSeqNo"] = target->thread->threadSeqNo;
  for (const auto& [key, value] : record.items()) out[key] = value;
  return accounts_.Success(std::move(out));
}

Reply BoardService::CreateThread(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  const std::optional<int> asker = AskerOnBoard(request, refusal);
  if (!asker) return refusal;
  const std::optional<std::string> title = request.Field("threadTitleName");
  if (!title || title->empty()) return accounts_.Refused(accounts_.InvalidRequestCode(), "threadTitleName is empty");
  // Room 0 keeps the thread out of the exhibition rooms, even on a board that one of them shows.
  // The number is taken only after the title has passed, from one counter shared by all boards.
  Thread thread{0, *request.IntField("boardSeqNo"), ++lastThreadSeqNo_, {}, {}};
  thread.record = {{"threadTitleName", *title},
                   {"threadViewCount", 0},
                   {"threadReportYn", "N"},
                   {"registrationUserNickname", NicknameOf(*asker)},
                   {"registrationDatetime", tokens_.Now()},
                   {"registrationUserSeqNo", *asker}};
  threads_.push_back(std::move(thread));
  // The number is returned so that the caller can address the new thread at once. It is still this
  // thread's, because the lock has been held since it was taken.
  return accounts_.Success({{"threadSeqNo", lastThreadSeqNo_}});
}

Reply BoardService::UpdateThread(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  std::optional<ReplyTarget> target = Target(request, false, refusal);
  if (!target) return refusal;
  Json& record = target->thread->record;
  if (record.value("registrationUserSeqNo", 0) != target->asker) return NotWriter();
  const std::optional<std::string> title = request.Field("threadTitleName");
  // The title is the only thing a writer can change, so it is required here, where UpdatePost lets
  // it be left out.
  if (!title || title->empty()) return accounts_.Refused(accounts_.InvalidRequestCode(), "threadTitleName is empty");
  record["threadTitleName"] = *title;
  return accounts_.Success();
}

Reply BoardService::DeleteThread(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  std::optional<ReplyTarget> target = Target(request, false, refusal);
  if (!target) return refusal;
  if (target->thread->record.value("registrationUserSeqNo", 0) != target->asker) return NotWriter();
  // Turns the pointer into an index; the replies go with their thread. Later threads move down, so
  // target is stale from here on.
  threads_.erase(threads_.begin() + (target->thread - threads_.data()));
  return accounts_.Success();
}

Reply BoardService::SetReportThread(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  std::optional<ReplyTarget> target = Target(request, false, refusal);
  if (!target) return refusal;
  const std::optional<std::string> flag = request.Field("threadReportYn");
  if (!IsYesNo(flag)) return accounts_.Refused(accounts_.InvalidRequestCode(), "threadReportYn is Y or N");
  // No writer check: any signed-in user sets or clears this one flag, which all users share.
  target->thread->record["threadReportYn"] = *flag;
  return accounts_.Success();
}

}  // namespace Plimora::Dev
