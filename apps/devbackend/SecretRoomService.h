// SecretRoomService: which thread of board 2 occupies each of the campus secret room's three rooms.
// A set names a thread per room, or leaves the room's fields empty to keep it as it is; a room whose
// thread has since been deleted lists as empty, so closing a room is deleting its thread. Every
// signed-in user reads and sets them. Owned by the Profile; any thread.
#pragma once

#include <array>
#include <mutex>
#include <string>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/BoardService.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class SecretRoomService {
public:
  SecretRoomService(const AccountService& accounts, const TokenBook& tokens, const BoardService& boards)
      : accounts_(accounts), tokens_(tokens), boards_(boards) {}

  Reply ThreadList(const RecordedRequest& request) const;
  Reply SetThreads(const RecordedRequest& request);

private:
  struct Room {
    int threadSeqNo = -1;
    std::string expiry;
    std::string registrationDatetime;
  };

  Json RoomRecord(const Room& room) const;

  const AccountService& accounts_;
  const TokenBook& tokens_;
  const BoardService& boards_;
  mutable std::mutex mutex_;
  std::array<Room, 3> rooms_;
};

}  // namespace Plimora::Dev
