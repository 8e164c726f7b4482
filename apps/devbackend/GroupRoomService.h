// GroupRoomService: the meetings users announce in their towns, one per host: created, listed by
// page (the asker's own meeting first) and ended by the user whose token the request carries. Rooms
// of other hosts may be seeded from the profile's optional grouprooms.json. Owned by the Profile;
// every method is thread-safe.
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

class GroupRoomService {
public:
  // A room name longer than this is refused, as the client's field allows no more.
  static constexpr std::size_t kMaxNameBytes = 200;

  GroupRoomService(const AccountService& accounts, const TokenBook& tokens) : accounts_(accounts), tokens_(tokens) {}

  // {"rooms": [{"userSeqNo", "userNickname", "userProfileImage", "groupRoomName", ...}]}
  Status Load(const Json& document, const std::string& where);
  Reply Create(const RecordedRequest& request);
  Reply ListByPage(const RecordedRequest& request) const;
  Reply Delete(const RecordedRequest& request);

private:
  std::optional<int> Asker(const RecordedRequest& request) const;

  const AccountService& accounts_;
  const TokenBook& tokens_;
  mutable std::mutex mutex_;
  std::vector<Json> rooms_;  // in announcement order
};

}  // namespace Plimora::Dev
