// MediaRoomService: the media rooms (six screen slots and a sign text, one room per user) and the
// reports of media items. A room is made by its owner, read by anyone signed in and written only by
// the user whose token the request carries; a report names one of the four report codes. Owned by
// the Profile; every method is thread-safe.
#pragma once

#include <map>
#include <mutex>
#include <optional>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class MediaRoomService {
public:
  // The answer to a room no one has made yet.
  static constexpr int kNoRoomCode = 404;
  // A sign text longer than this is refused: the client keeps 12 characters.
  static constexpr std::size_t kMaxTextBytes = 256;

  MediaRoomService(const AccountService& accounts, const TokenBook& tokens) : accounts_(accounts), tokens_(tokens) {}

  Reply Create(const RecordedRequest& request);
  Reply Get(const RecordedRequest& request) const;
  Reply Set(const RecordedRequest& request);
  Reply Report(const RecordedRequest& request);

private:
  std::optional<int> Asker(const RecordedRequest& request) const;

  const AccountService& accounts_;
  const TokenBook& tokens_;
  mutable std::mutex mutex_;
  std::map<int, Json> rooms_;  // by owner
};

}  // namespace Plimora::Dev
