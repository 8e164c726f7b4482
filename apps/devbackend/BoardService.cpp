#include "apps/devbackend/BoardService.h"

#include <algorithm>

namespace Plimora::Dev {
namespace {

bool IsInteger(const Json& object, const char* key) { return object.contains(key) && object[key].is_number_integer(); }

Json ReplyFor(const Json& seeded, std::optional<int> asker) {
  const int author = seeded.value("registrationUserSeqNo", 0);
  return Json{{"replySeqNo", seeded["replySeqNo"]},
              {"replyDetailContent", seeded.value("replyDetailContent", "")},
              {"replyReportYn", "N"},
              {"registrationNickname", seeded.value("registrationUserNickname", "")},
              {"myReplyYn", asker && *asker == author ? "Y" : "N"},
              {"registrationDatetime", seeded.value("registrationDatetime", "2026-12-01T00:00:00")},
              {"registrationUserSeqNo", author},
              {"lastUpdateDatetime", seeded.value("registrationDatetime", "2026-12-01T00:00:00")},
              {"lastUpdateUserSeqNo", author},
              {"myReplyFeedbackCode", ""},
              {"myReplyFeedbackCodeName", ""},
              {"registrationUserNickname", seeded.value("registrationUserNickname", "")},
              {"feedbackGoodCount", seeded.value("feedbackGoodCount", 0)},
              {"feedbackBadCount", seeded.value("feedbackBadCount", 0)}};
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
    Thread entry{thread["exhibitionRoomSeqNo"], thread["boardSeqNo"], thread["threadSeqNo"], {}};
    for (const Json& reply : thread.value("replies", Json::array())) {
      if (!reply.is_object() || !IsInteger(reply, "replySeqNo"))
        return Status::Error("every reply needs an integer \"replySeqNo\"", where);
      entry.replies.push_back(reply);
    }
    threads_.push_back(std::move(entry));
  }
  return Status::Ok();
}

Reply BoardService::ExhibitionRoom(const RecordedRequest& request) const {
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
  const std::optional<int> asker = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!asker) return accounts_.InvalidToken();
  const std::optional<int> board = request.IntField("boardSeqNo");
  const std::optional<int> threadSeqNo = request.IntField("threadSeqNo");
  const std::optional<int> pageNo = request.IntField("pageNo");
  const std::optional<int> perPage = request.IntField("itemCountPage");
  if (!pageNo || *pageNo < 1 || !perPage || *perPage < 1 || *perPage > 100)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "pageNo from 1, itemCountPage 1 to 100");
  const auto thread = std::find_if(threads_.begin(), threads_.end(), [&](const Thread& t) {
    return board && threadSeqNo && t.boardSeqNo == *board && t.threadSeqNo == *threadSeqNo;
  });
  if (thread == threads_.end()) return accounts_.Refused(accounts_.InvalidRequestCode(), "no such thread");
  const long long total = static_cast<long long>(thread->replies.size());
  const long long first = static_cast<long long>(*pageNo - 1) * *perPage;
  Json list = Json::array();
  for (long long i = first; i < total && i < first + *perPage; ++i)
    list.push_back(ReplyFor(thread->replies[static_cast<std::size_t>(total - 1 - i)], asker));
  return accounts_.Success({{"boardSeqNo", thread->boardSeqNo},
                            {"totalitemCount", total},
                            {"totalThreadCount", 1},
                            {"totalPageCount", (total + *perPage - 1) / *perPage},
                            {"itemCountPage", *perPage},
                            {"pageNo", *pageNo},
                            {"threadReplyList", std::move(list)}});
}

}  // namespace Plimora::Dev
