// BoardService: the discussion threads of the exhibition rooms' boards, seeded from the profile's
// optional boards.json: each exhibition room lists its boards' threads ("ExhibitionRoom/
// GetExhibitionRoom") and each thread's replies are read by page ("Board/GetThreadReplyListByPage"),
// newest first, marked as the asker's own by the token's user. Replies are written, changed and
// deleted by their writer, reported and rated ("3801" good, "3802" bad, "3803" takes the asker's
// rating back) by any signed-in user. Owned by the Profile; any thread.
#pragma once

#include <map>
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

class BoardService {
public:
  BoardService(const AccountService& accounts, const TokenBook& tokens) : accounts_(accounts), tokens_(tokens) {}

  // {"threads": [{"exhibitionRoomSeqNo", "boardSeqNo", "threadSeqNo", "replies": [{"replySeqNo", ...}]}]}
  Status Load(const Json& document, const std::string& where);
  Reply ExhibitionRoom(const RecordedRequest& request) const;
  Reply ThreadReplyListByPage(const RecordedRequest& request) const;
  Reply CreateThreadReply(const RecordedRequest& request);
  Reply UpdateThreadReply(const RecordedRequest& request);
  Reply DeleteThreadReply(const RecordedRequest& request);
  Reply SetReportThreadReply(const RecordedRequest& request);
  Reply SetThreadReplyFeedback(const RecordedRequest& request);

private:
  struct Thread {
    int roomSeqNo = 0;
    int boardSeqNo = 0;
    int threadSeqNo = 0;
    std::vector<Json> replies;  // oldest first, as seeded
  };
  // What a write asks for: its asker, thread and, for a reply's change, the reply.
  struct ReplyTarget {
    int asker = 0;
    Thread* thread = nullptr;
    Json* reply = nullptr;
  };

  // Nothing, with *refusal set, when the token, the thread or the reply does not check out.
  std::optional<ReplyTarget> Target(const RecordedRequest& request, bool needsReply, Reply& refusal);

  const AccountService& accounts_;
  const TokenBook& tokens_;
  mutable std::mutex mutex_;
  std::vector<Thread> threads_;
};

}  // namespace Plimora::Dev
