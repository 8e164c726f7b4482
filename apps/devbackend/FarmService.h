// FarmService: the users' farm files ("MiniGame/GetFarm", "CreateFarm", "SetFarm"), kept in memory
// from an empty start. A user has no farm until one is created: reading or saving it is answered
// 404 until then. Files are written only by the token's user and read by anyone signed in at the
// address the read names. Owned by the Profile; every method is thread-safe.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class DevBackend;

class FarmService {
public:
  // The answer to a farm nobody has created.
  static constexpr int kNoFarmCode = 404;
  // Where a farm's file is read, "?userSeqNo=<owner>" after it.
  static constexpr const char* kFarmFilePath = "files/farms/userfarm.mibofarm";

  FarmService(const AccountService& accounts, const TokenBook& tokens, const DevBackend& backend)
      : accounts_(accounts), tokens_(tokens), backend_(backend) {}

  Reply Farm(const RecordedRequest& request) const;
  // "MiniGame/CreateFarm" makes (or replaces) the farm; "MiniGame/SetFarm" needs one made before.
  Reply Create(const RecordedRequest& request);
  Reply Save(const RecordedRequest& request);
  Reply FarmFile(const RecordedRequest& request) const;

private:
  // The token's user, when the form names no one else.
  std::optional<int> Writer(const RecordedRequest& request) const;

  const AccountService& accounts_;
  const TokenBook& tokens_;
  const DevBackend& backend_;
  mutable std::mutex mutex_;
  std::map<int, std::string> farmFiles_;
};

}  // namespace Plimora::Dev
