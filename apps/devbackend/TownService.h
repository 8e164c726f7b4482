// TownService: the towns of the profile's users as visitors see them — the town record, the visit
// log and the join report of a visit — and the user lookup that the best town (-99) resolves
// through (by number, by the protected phone number or by nickname), and the town files their
// owners upload. A town starts open and not being decorated until its owner says otherwise; visits
// are counted from zero; a town not yet saved has a new town's file; uploads live as long as the
// backend. Owned by the Profile; every method is thread-safe.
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

class TownService {
public:
  static constexpr int kBestTown = -99;
  // Where a town's file is read, "?userSeqNo=<owner>" after it; open, as a file store would be.
  static constexpr const char* kTownFilePath = "files/towns/usertown.town";
  static constexpr const char* kNewTownFile = R"({"SaveData":"{}"})";

  TownService(const AccountService& accounts, const TokenBook& tokens, const DevBackend& backend)
      : accounts_(accounts), tokens_(tokens), backend_(backend) {}

  Reply Town(const RecordedRequest& request) const;
  // Keeps the "userTownFile" part as the town of the token's user ("Space/SetTown", "Space/CreateTown").
  Reply SaveTownFile(const RecordedRequest& request);
  Reply TownFile(const RecordedRequest& request) const;
  Reply VisitLog(const RecordedRequest& request);
  Reply JoinMultiPlay(const RecordedRequest& request) const;
  Reply UserInformation(const RecordedRequest& request) const;
  // The token's own town: "userTownOpenYn" ("Space/SetTownOpenClose"), "userTownEditYn"
  // ("Space/SetTownEditStatus").
  Reply SetOpen(const RecordedRequest& request);
  Reply SetEditing(const RecordedRequest& request);
  // Likes: the kind of the token's own town's like object, "InterestButtonTypeCode" 6501 to 6509
  // ("Space/SetInterestButton"); who liked the token's own town and how often
  // ("Space/GetInterestButtonCount", most taps first); a visitor's taps on another's town,
  // "townOwnerUserSeqNo" and "clickCount" 1 to kMaxClicksPerVisit ("Space/SetInterestButtonClick").
  Reply SetInterestKind(const RecordedRequest& request);
  Reply InterestCount(const RecordedRequest& request) const;
  Reply AddInterestClicks(const RecordedRequest& request);

  static constexpr int kMaxClicksPerVisit = 100000;

private:
  // The owner a request names in the field; -99 is the most visited town (the lowest number on a
  // tie); none for a missing or unknown number.
  std::optional<int> OwnerOf(const RecordedRequest& request, const char* field) const;
  int BestOwnerLocked() const;
  long long TotalClicksLocked(int owner) const;
  Reply UnknownUser() const;
  // Keeps the token's user's flag from a "Y"/"N" field.
  Reply SetOwnFlag(const RecordedRequest& request, const char* field, std::map<int, bool>& flags);

  const AccountService& accounts_;
  const TokenBook& tokens_;
  const DevBackend& backend_;
  mutable std::mutex mutex_;
  std::map<int, int> visits_;
  std::map<int, std::string> townFiles_;
  std::map<int, bool> open_, editing_;
  std::map<int, std::string> interestKinds_;
  // Owner to liker to taps.
  std::map<int, std::map<int, long long>> interestClicks_;
};

}  // namespace Plimora::Dev
