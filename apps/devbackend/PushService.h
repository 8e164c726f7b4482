// PushService: the push messages the backend has sent each user, kept in memory and seeded from
// the profile's optional pushes.json. The signed-in user lists their own by page (newest first),
// marks some of them read or unread, and asks whether any is still unread ("Account/GetNewPushYn").
// Owned by the Profile; any thread.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class PushService {
public:
  PushService(const AccountService& accounts, const TokenBook& tokens, int utcOffsetHours)
      : accounts_(accounts), tokens_(tokens), utcOffsetHours_(utcOffsetHours) {}

  // {"pushes": [{"userSeqNo": 1002, "pushMessageTypeCode": "0904", "title": "...", "body": "...",
  //   "minutesAgo": 90, "readYn": "N", "sendUserSeqNo": 1001}]}, oldest first; the send time is
  // the load time less minutesAgo, in the server's zone.
  Status Load(const Json& document, const std::string& where);
  Reply ListByPage(const RecordedRequest& request) const;
  Reply MarkRead(const RecordedRequest& request);
  Reply NewPushYn(const RecordedRequest& request) const;
  bool HasUnread(int userSeqNo) const;

private:
  struct Push {
    int seqNo = 0;
    int receiver = 0;
    int sender = 0;
    std::string typeCode, title, body, datetime;
    std::string readYn = "N";
  };

  Json Record(const Push& push) const;

  const AccountService& accounts_;
  const TokenBook& tokens_;
  const int utcOffsetHours_;
  mutable std::mutex mutex_;
  std::vector<Push> pushes_;  // oldest first
};

}  // namespace Plimora::Dev
