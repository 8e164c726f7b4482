// JumpupService: the users' best runs of the jump game ("MiniGame/GetJumpupHighScore",
// "SetJumpupHighScore" with the score AES-encrypted and the time as "hh:mm:ss.fff") and the ranking of
// a user's friends with the user ("GetJumpupHighScoreFriend"), kept in memory from an empty start. A
// sent run replaces the record only when it is faster. Owned by the Profile; every method is
// thread-safe.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/FieldCipher.h"
#include "apps/devbackend/MemberService.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class JumpupService {
public:
  JumpupService(const AccountService& accounts, const MemberService& members, const FieldCipher& cipher,
                const TokenBook& tokens)
      : accounts_(accounts), members_(members), cipher_(cipher), tokens_(tokens) {}

  // The bearer's record; a user who has run none gets a score of 0 and no time.
  Reply HighScore(const RecordedRequest& request) const;
  Reply SetHighScore(const RecordedRequest& request);
  // The records of the bearer and the bearer's friends, those who have one.
  Reply FriendScores(const RecordedRequest& request) const;

  // Seconds of "hh:mm:ss" or "hh:mm:ss.fff"; none for other text.
  static std::optional<double> Seconds(const std::string& time);

private:
  struct Run {
    long long score = 0;
    std::string time;
    double seconds = 0;
    std::string at;
  };
  Json EntryLocked(int user) const;

  const AccountService& accounts_;
  const MemberService& members_;
  const FieldCipher& cipher_;
  const TokenBook& tokens_;
  mutable std::mutex mutex_;
  std::map<int, Run> runs_;
};

}  // namespace Plimora::Dev
