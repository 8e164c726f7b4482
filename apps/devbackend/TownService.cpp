#include "apps/devbackend/TownService.h"

#include <charconv>
#include <string>

namespace Plimora::Dev {

std::optional<int> TownService::OwnerOf(const RecordedRequest& request, const char* field) const {
  const std::string text = request.Field(field).value_or(std::string());
  int number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (number == kBestTown) {
    std::lock_guard lock(mutex_);
    number = BestOwnerLocked();
  }
  if (!accounts_.PublicInformation(number)) return std::nullopt;
  return number;
}

int TownService::BestOwnerLocked() const {
  int best = 0;
  int most = -1;
  for (int seqNo : accounts_.UserSeqNos()) {
    auto it = visits_.find(seqNo);
    const int count = it == visits_.end() ? 0 : it->second;
    if (count > most) {
      best = seqNo;
      most = count;
    }
  }
  return best;
}

Reply TownService::UnknownUser() const { return accounts_.Refused(accounts_.InvalidRequestCode(), "no such user"); }

Reply TownService::Town(const RecordedRequest& request) const {
  std::optional<int> owner = OwnerOf(request, "userSeqNo");
  if (!owner) return UnknownUser();
  std::lock_guard lock(mutex_);
  auto it = visits_.find(*owner);
  return accounts_.Success({{"userTownFilePath", ""},
                            {"userTownArea1OpenYn", "Y"},
                            {"userTownArea2OpenYn", "Y"},
                            {"userTownArea3OpenYn", "Y"},
                            {"userTownArea4OpenYn", "Y"},
                            {"userTownOpenYn", "Y"},
                            {"userTownEditYn", "N"},
                            {"userTownVisitCount", it == visits_.end() ? 0 : it->second}});
}

Reply TownService::VisitLog(const RecordedRequest& request) {
  std::optional<int> owner = OwnerOf(request, "userSeqNo");
  if (!owner) return UnknownUser();
  std::lock_guard lock(mutex_);
  const int count = ++visits_[*owner];
  return accounts_.Success({{"todayVisitCount", count}, {"totalVisitCount", count}});
}

Reply TownService::JoinMultiPlay(const RecordedRequest& request) const {
  if (!OwnerOf(request, "ownerUserSeqNo")) return UnknownUser();
  return accounts_.Success();
}

Reply TownService::UserInformation(const RecordedRequest& request) const {
  std::optional<int> user = OwnerOf(request, "userSeqNo");
  if (!user) return UnknownUser();
  return accounts_.Success(*accounts_.PublicInformation(*user));
}

}  // namespace Plimora::Dev
