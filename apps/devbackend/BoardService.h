// BoardService: the discussion threads of the exhibition rooms' boards, seeded from the profile's
// optional boards.json: each exhibition room lists its boards' threads ("ExhibitionRoom/
// GetExhibitionRoom") and each thread's replies are read by page ("Board/GetThreadReplyListByPage"),
// newest first, marked as the asker's own by the token's user. Owned by the Profile; read-only once
// loaded, any thread.
#pragma once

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

  // {"threads": [{"exhibitionRoomSeqNo", "boardSeqNo", "threadSeqNo", "replies": [{"replySeqNo", ...}]}]}
  Status Load(const Json& document, const std::string& where);
  Reply ExhibitionRoom(const RecordedRequest& request) const;
  Reply ThreadReplyListByPage(const RecordedRequest& request) const;

private:
  struct Thread {
    int roomSeqNo = 0;
    int boardSeqNo = 0;
    int threadSeqNo = 0;
    std::vector<Json> replies;  // oldest first, as seeded
  };

  const AccountService& accounts_;
  const TokenBook& tokens_;
  std::vector<Thread> threads_;
};

}  // namespace Plimora::Dev
