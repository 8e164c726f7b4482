// VoteService: the votes of the backend ("VoteContoller/..."), seeded from the profile's optional
// votes.json with each vote's options and the counts cast before. Every signed-in user reads a
// vote's tally with the option they chose, and casts one vote per vote: casting again moves it.
// Owned by the Profile; any thread.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class VoteService {
public:
  VoteService(const AccountService& accounts, const TokenBook& tokens) : accounts_(accounts), tokens_(tokens) {}

  // {"votes": [{"voteSeqNo": 1, "options": {"0": 3, "1": 0, ...}}]}: option number as text -> votes.
  Status Load(const Json& document, const std::string& where);
  Reply Feedback(const RecordedRequest& request) const;
  Reply Cast(const RecordedRequest& request);

private:
  struct Vote {
    std::map<std::string, int> seeded;  // option -> votes before the run
    std::map<int, std::string> chosen;  // user -> option
  };

  Reply Tally(int voteSeqNo, const Vote& vote, int asker) const;

  const AccountService& accounts_;
  const TokenBook& tokens_;
  mutable std::mutex mutex_;
  std::map<int, Vote> votes_;
};

}  // namespace Plimora::Dev
