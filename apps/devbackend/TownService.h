// TownService: the towns of the profile's users as visitors see them — the town record, the visit
// log and the join report of a visit — and the user lookup that the best town (-99) resolves
// through. Every town is open and not being decorated; visits are counted from zero. Owned by the
// Profile; every method is thread-safe.
#pragma once

#include <map>
#include <mutex>
#include <optional>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"

namespace Plimora::Dev {

class TownService {
public:
  static constexpr int kBestTown = -99;

  explicit TownService(const AccountService& accounts) : accounts_(accounts) {}

  Reply Town(const RecordedRequest& request) const;
  Reply VisitLog(const RecordedRequest& request);
  Reply JoinMultiPlay(const RecordedRequest& request) const;
  Reply UserInformation(const RecordedRequest& request) const;

private:
  // The owner a request names in the field; -99 is the most visited town (the lowest number on a
  // tie); none for a missing or unknown number.
  std::optional<int> OwnerOf(const RecordedRequest& request, const char* field) const;
  int BestOwnerLocked() const;
  Reply UnknownUser() const;

  const AccountService& accounts_;
  mutable std::mutex mutex_;
  std::map<int, int> visits_;
};

}  // namespace Plimora::Dev
