#include "apps/devbackend/BoardService.h"

#include <algorithm>

namespace Plimora::Dev {
namespace {

bool IsInteger(const Json& object, const char* key) { return object.contains(key) && object[key].is_number_integer(); }

constexpr const char* kGoodRating = "3801";
constexpr const char* kBadRating = "3802";
constexpr const char* kTakeRatingBack = "3803";

// The seeded count and the ratings given since, by user.
int RatingCount(const Json& seeded, const char* countKey, const char* code) {
  int count = seeded.value(countKey, 0);
  const auto ratings = seeded.find("ratings");
  if (ratings == seeded.end()) return count;
  for (const auto& [user, rating] : ratings->items())
    if (rating == code) ++count;
  return count;
}

std::string OwnRating(const Json& seeded, std::optional<int> asker) {
  if (!asker || !seeded.contains("ratings")) return "";
  return seeded["ratings"].value(std::to_string(*asker), "");
}

// On an anonymous board a reply names no writer; only the asker learns which are their own.
Json ReplyFor(const Json& seeded, std::optional<int> asker, bool anonymous) {
  const int author = seeded.value("registrationUserSeqNo", 0);
  const int shownAuthor = anonymous ? 0 : author;
  const std::string nickname = anonymous ? "" : seeded.value("registrationUserNickname", "");
  const std::string rating = OwnRating(seeded, asker);
  return Json{{"replySeqNo", seeded["replySeqNo"]},
              {"replyDetailContent", seeded.value("replyDetailContent", "")},
              {"replyReportYn", seeded.value("replyReportYn", "N")},
              {"registrationNickname", nickname},
              {"myReplyYn", asker && *asker == author ? "Y" : "N"},
              {"registrationDatetime", seeded.value("registrationDatetime", "2026-12-01T00:00:00")},
              {"registrationUserSeqNo", shownAuthor},
              {"lastUpdateDatetime", seeded.value("registrationDatetime", "2026-12-01T00:00:00")},
              {"lastUpdateUserSeqNo", shownAuthor},
              {"myReplyFeedbackCode", rating},
              {"myReplyFeedbackCodeName", rating == kGoodRating ? "좋아요" : rating == kBadRating ? "싫어요" : ""},
              {"registrationUserNickname", nickname},
              {"feedbackGoodCount", RatingCount(seeded, "feedbackGoodCount", kGoodRating)},
              {"feedbackBadCount", RatingCount(seeded, "feedbackBadCount", kBadRating)}};
}

// The boards the backend knows: their number is their type.
struct KnownBoardEntry {
  int boardSeqNo;
  const char* boardName;
  const char* anonymityYn;
};
constexpr KnownBoardEntry kKnownBoards[] = {{1, "공지사항", "N"}, {2, "비밀의 방", "Y"},   {3, "장터", "N"},
                                            {4, "카페", "N"},     {5, "레스토랑", "N"},    {7, "질문과 답변", "N"},
                                            {8, "드라마 톡", "N"}, {9, "쇼 톡", "N"}};

const KnownBoardEntry* KnownBoard(std::optional<int> boardSeqNo) {
  for (const KnownBoardEntry& board : kKnownBoards)
    if (boardSeqNo && board.boardSeqNo == *boardSeqNo) return &board;
  return nullptr;
}

}  // namespace

Status BoardService::Load(const Json& document, const std::string& where) {
  if (!document.is_object() || !document.contains("threads") || !document["threads"].is_array())
    return Status::Error("\"threads\" must be an array", where);
  for (const Json& thread : document["threads"]) {
    if (!thread.is_object() || !IsInteger(thread, "exhibitionRoomSeqNo") || !IsInteger(thread, "boardSeqNo") ||
        !IsInteger(thread, "threadSeqNo"))
      return Status::Error("every thread needs integers \"exhibitionRoomSeqNo\", \"boardSeqNo\" and \"threadSeqNo\"",
                           where);
    if (!KnownBoard(thread["boardSeqNo"].get<int>())) return Status::Error("a thread's board is no known board", where);
    Thread entry{thread["exhibitionRoomSeqNo"], thread["boardSeqNo"], thread["threadSeqNo"], {}, {}};
    entry.record = {{"threadTitleName", thread.value("threadTitleName", "")},
                    {"threadViewCount", 0},
                    {"threadReportYn", "N"},
                    {"registrationUserNickname", ""},
                    {"registrationDatetime", "2026-12-01T00:00:00"},
                    {"registrationUserSeqNo", 0}};
    for (const Json& reply : thread.value("replies", Json::array())) {
      if (!reply.is_object() || !IsInteger(reply, "replySeqNo"))
        return Status::Error("every reply needs an integer \"replySeqNo\"", where);
      entry.replies.push_back(reply);
    }
    lastThreadSeqNo_ = std::max(lastThreadSeqNo_, entry.threadSeqNo);
    threads_.push_back(std::move(entry));
  }
  return Status::Ok();
}

Reply BoardService::BoardList(const RecordedRequest& request) const {
  if (!Asker(request)) return accounts_.InvalidToken();
  Json boards = Json::array();
  for (const KnownBoardEntry& board : kKnownBoards)
    boards.push_back({{"boardSeqNo", board.boardSeqNo},
                      {"boardTypeCode", std::to_string(board.boardSeqNo)},
                      {"boardName", board.boardName},
                      {"anonymityYn", board.anonymityYn}});
  return accounts_.Success({{"boardList", std::move(boards)}});
}

std::optional<int> BoardService::Asker(const RecordedRequest& request) const {
  return tokens_.UserOf(request.BearerToken().value_or(std::string()));
}

std::optional<int> BoardService::AskerOnBoard(const RecordedRequest& request, Reply& refusal) const {
  const std::optional<int> asker = Asker(request);
  if (!asker) {
    refusal = accounts_.InvalidToken();
    return std::nullopt;
  }
  if (!KnownBoard(request.IntField("boardSeqNo"))) {
    refusal = accounts_.Refused(accounts_.InvalidRequestCode(), "no such board");
    return std::nullopt;
  }
  return asker;
}

std::optional<BoardService::PageRange> BoardService::PageOf(const RecordedRequest& request) {
  const std::optional<int> pageNo = request.IntField("pageNo");
  const std::optional<int> perPage = request.IntField("itemCountPage");
  if (!pageNo || *pageNo < 1 || !perPage || *perPage < 1 || *perPage > 100) return std::nullopt;
  return PageRange{*pageNo, *perPage};
}

Reply BoardService::BadPage() const {
  return accounts_.Refused(accounts_.InvalidRequestCode(), "pageNo from 1, itemCountPage 1 to 100");
}

Reply BoardService::NotWriter() const {
  return accounts_.Refused(accounts_.InvalidRequestCode(), "only the writer changes or deletes it");
}

Json BoardService::BoardHeader(int boardSeqNo) {
  const KnownBoardEntry* board = KnownBoard(boardSeqNo);
  return {{"boardSeqNo", boardSeqNo},
          {"boardName", board ? board->boardName : ""},
          {"boardTypeCode", boardSeqNo},
          {"anonymityYn", board ? board->anonymityYn : "N"}};
}

Reply BoardService::Page(int boardSeqNo, const std::vector<Json>& entries, PageRange range, const char* member) const {
  const long long total = static_cast<long long>(entries.size());
  const long long first = static_cast<long long>(range.pageNo - 1) * range.perPage;
  Json list = Json::array();
  for (long long i = first; i < total && i < first + range.perPage; ++i)
    list.push_back(entries[static_cast<std::size_t>(i)]);
  long long threads = 0;
  for (const Thread& thread : threads_) threads += thread.boardSeqNo == boardSeqNo ? 1 : 0;
  Json page = BoardHeader(boardSeqNo);
  page["totalitemCount"] = total;
  page["totalThreadCount"] = threads;
  page["totalPageCount"] = (total + range.perPage - 1) / range.perPage;
  page["itemCountPage"] = range.perPage;
  page["pageNo"] = range.pageNo;
  page[member] = std::move(list);
  return accounts_.Success(std::move(page));
}

std::string BoardService::NicknameOf(int userSeqNo) const {
  const std::optional<Json> writer = accounts_.PublicInformation(userSeqNo);
  return writer && (*writer)["nickname"].is_string() ? (*writer)["nickname"].get<std::string>() : std::string();
}

BoardService::Thread* BoardService::FindThreadLocked(int boardSeqNo, int threadSeqNo) {
  for (Thread& thread : threads_)
    if (thread.boardSeqNo == boardSeqNo && thread.threadSeqNo == threadSeqNo) return &thread;
  return nullptr;
}

const BoardService::Thread* BoardService::FindThreadLocked(int boardSeqNo, int threadSeqNo) const {
  for (const Thread& thread : threads_)
    if (thread.boardSeqNo == boardSeqNo && thread.threadSeqNo == threadSeqNo) return &thread;
  return nullptr;
}

std::optional<BoardService::ThreadSummary> BoardService::FindThread(int boardSeqNo, int threadSeqNo) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const Thread* thread = FindThreadLocked(boardSeqNo, threadSeqNo);
  if (!thread) return std::nullopt;
  return ThreadSummary{thread->record.value("threadTitleName", ""), thread->record.value("registrationDatetime", "")};
}

Reply BoardService::ExhibitionRoom(const RecordedRequest& request) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const std::optional<int> room = request.IntField("exhibitionRoomSeqNo");
  if (!room) return accounts_.Refused(accounts_.InvalidRequestCode(), "exhibitionRoomSeqNo must be a number");
  Json boards = Json::array();
  for (const Thread& thread : threads_)
    if (thread.roomSeqNo == *room)
      boards.push_back({{"exhibitionRoomBoardSeqNo", thread.boardSeqNo},
                        {"exhibitionRoomThreadSeqNo", thread.threadSeqNo},
                        {"exhibitionRoomThreadStartDatetime", "2026-12-01T00:00:00"},
                        {"exhibitionRoomThreadEndDatetime", "2027-12-31T00:00:00"}});
  return accounts_.Success({{"exhibitionRoomSeqNo", *room},
                            {"exhibitionRoomTypeCode", 0},
                            {"exhibitionRoomMediaAssetTotalCount", 0},
                            {"exhibitionRoomMediaAssetList", Json::array()},
                            {"exhibitionRoomBoardList", std::move(boards)}});
}

Reply BoardService::ThreadReplyListByPage(const RecordedRequest& request) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  const std::optional<PageRange> range = PageOf(request);
  if (!range) return BadPage();
  const Thread* thread =
      FindThreadLocked(request.IntField("boardSeqNo").value_or(-1), request.IntField("threadSeqNo").value_or(-1));
  if (!thread) return accounts_.Refused(accounts_.InvalidRequestCode(), "no such thread");
  const KnownBoardEntry* board = KnownBoard(thread->boardSeqNo);
  const bool anonymous = board && std::string_view(board->anonymityYn) == "Y";
  std::vector<Json> newestFirst;
  for (auto it = thread->replies.rbegin(); it != thread->replies.rend(); ++it)
    newestFirst.push_back(ReplyFor(*it, asker, anonymous));
  return Page(thread->boardSeqNo, newestFirst, *range, "threadReplyList");
}

std::optional<BoardService::ReplyTarget> BoardService::Target(const RecordedRequest& request, bool needsReply,
                                                              Reply& refusal) {
  const std::optional<int> asker = Asker(request);
  if (!asker) {
    refusal = accounts_.InvalidToken();
    return std::nullopt;
  }
  Thread* thread =
      FindThreadLocked(request.IntField("boardSeqNo").value_or(-1), request.IntField("threadSeqNo").value_or(-1));
  if (!thread) {
    refusal = accounts_.Refused(accounts_.InvalidRequestCode(), "no such thread");
    return std::nullopt;
  }
  ReplyTarget target{*asker, thread, nullptr};
  if (!needsReply) return target;
  const std::optional<int> replySeqNo = request.IntField("replySeqNo");
  const auto reply = std::find_if(thread->replies.begin(), thread->replies.end(),
                                  [&](const Json& r) { return replySeqNo && r["replySeqNo"] == *replySeqNo; });
  if (reply == thread->replies.end()) {
    refusal = accounts_.Refused(accounts_.InvalidRequestCode(), "no such reply");
    return std::nullopt;
  }
  target.reply = &*reply;
  return target;
}

Reply BoardService::CreateThreadReply(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  std::optional<ReplyTarget> target = Target(request, false, refusal);
  if (!target) return refusal;
  // A reply's text travels under the thread title's key.
  const std::optional<std::string> text = request.Field("threadTitleName");
  if (!text || text->empty()) return accounts_.Refused(accounts_.InvalidRequestCode(), "threadTitleName is empty");
  int next = 1;
  for (const Json& reply : target->thread->replies) next = std::max(next, reply["replySeqNo"].get<int>() + 1);
  const std::string nickname = NicknameOf(target->asker);
  target->thread->replies.push_back({{"replySeqNo", next},
                                     {"replyDetailContent", *text},
                                     {"registrationUserSeqNo", target->asker},
                                     {"registrationUserNickname", nickname},
                                     {"registrationDatetime", tokens_.Now()}});
  return accounts_.Success();
}

Reply BoardService::UpdateThreadReply(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  std::optional<ReplyTarget> target = Target(request, true, refusal);
  if (!target) return refusal;
  if (target->reply->value("registrationUserSeqNo", 0) != target->asker)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "only the writer changes a reply");
  const std::optional<std::string> text = request.Field("threadTitleName");
  if (!text || text->empty()) return accounts_.Refused(accounts_.InvalidRequestCode(), "threadTitleName is empty");
  (*target->reply)["replyDetailContent"] = *text;
  return accounts_.Success();
}

Reply BoardService::DeleteThreadReply(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  std::optional<ReplyTarget> target = Target(request, true, refusal);
  if (!target) return refusal;
  if (target->reply->value("registrationUserSeqNo", 0) != target->asker)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "only the writer deletes a reply");
  std::vector<Json>& replies = target->thread->replies;
  replies.erase(replies.begin() + (target->reply - replies.data()));
  return accounts_.Success();
}

Reply BoardService::SetReportThreadReply(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  std::optional<ReplyTarget> target = Target(request, true, refusal);
  if (!target) return refusal;
  const std::optional<std::string> flag = request.Field("threadReportYn");
  if (!IsYesNo(flag)) return accounts_.Refused(accounts_.InvalidRequestCode(), "threadReportYn is Y or N");
  (*target->reply)["replyReportYn"] = *flag;
  return accounts_.Success();
}

Reply BoardService::SetThreadReplyFeedback(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  Reply refusal = accounts_.InvalidToken();
  std::optional<ReplyTarget> target = Target(request, true, refusal);
  if (!target) return refusal;
  const std::string code = request.Field("feedbackCode").value_or("");
  if (code != kGoodRating && code != kBadRating && code != kTakeRatingBack)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "feedbackCode is 3801, 3802 or 3803");
  Json& reply = *target->reply;
  if (!reply.contains("ratings")) reply["ratings"] = Json::object();
  if (code == kTakeRatingBack) {
    reply["ratings"].erase(std::to_string(target->asker));
  } else {
    reply["ratings"][std::to_string(target->asker)] = code;
  }
  return accounts_.Success({{"boardSeqNo", target->thread->boardSeqNo},
                            {"threadSeqNo", target->thread->threadSeqNo},
                            {"replySeqNo", reply["replySeqNo"]},
                            {"feedbackGoodCount", RatingCount(reply, "feedbackGoodCount", kGoodRating)},
                            {"feedbackbadCount", RatingCount(reply, "feedbackBadCount", kBadRating)}});
}

}  // namespace Plimora::Dev
