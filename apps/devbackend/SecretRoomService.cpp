#include "apps/devbackend/SecretRoomService.h"

#include <optional>

namespace Plimora::Dev {
namespace {

constexpr int kSecretRoomBoard = 2;

}  // namespace

Json SecretRoomService::RoomRecord(const Room& room) const {
  const std::optional<BoardService::ThreadSummary> thread =
      room.threadSeqNo < 0 ? std::nullopt : boards_.FindThread(kSecretRoomBoard, room.threadSeqNo);
  if (!thread)
    return {{"threadSeqNo", ""}, {"threadExpiryDatetime", ""}, {"threadTitleName", ""}, {"registrationDatetime", ""}};
  return {{"threadSeqNo", std::to_string(room.threadSeqNo)},
          {"threadExpiryDatetime", room.expiry},
          {"threadTitleName", thread->title},
          {"registrationDatetime", room.registrationDatetime}};
}

Reply SecretRoomService::ThreadList(const RecordedRequest& request) const {
  if (!tokens_.UserOf(request.BearerToken().value_or(std::string()))) return accounts_.InvalidToken();
  std::lock_guard<std::mutex> lock(mutex_);
  return accounts_.Success({{"boardSeqNo", kSecretRoomBoard},
                            {"boardName", "비밀의 방"},
                            {"secretRoomThread1", RoomRecord(rooms_[0])},
                            {"secretRoomThread2", RoomRecord(rooms_[1])},
                            {"secretRoomThread3", RoomRecord(rooms_[2])}});
}

// Checked whole before any room changes: a refused set changes nothing.
Reply SecretRoomService::SetThreads(const RecordedRequest& request) {
  if (!tokens_.UserOf(request.BearerToken().value_or(std::string()))) return accounts_.InvalidToken();
  if (request.IntField("secretRoomBoardSeqNo") != kSecretRoomBoard)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "secretRoomBoardSeqNo is 2");
  std::lock_guard<std::mutex> lock(mutex_);
  std::array<Room, 3> next = rooms_;
  for (std::size_t i = 0; i < next.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    const std::string threadText = request.Field("secretRoomThreadSeqNo" + number).value_or("");
    if (threadText.empty()) continue;
    const std::optional<int> threadSeqNo = request.IntField("secretRoomThreadSeqNo" + number);
    if (!threadSeqNo || !boards_.FindThread(kSecretRoomBoard, *threadSeqNo))
      return accounts_.Refused(accounts_.InvalidRequestCode(), "no such thread on board 2 for room " + number);
    next[i] = Room{*threadSeqNo, request.Field("secretRoomThreadExpiryDatetime" + number).value_or(""),
                   tokens_.Now()};
  }
  rooms_ = next;
  return accounts_.Success();
}

}  // namespace Plimora::Dev
