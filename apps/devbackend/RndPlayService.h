// RndPlayService: the campus document board's entries and the employees' reactions, kept in memory:
// the newest entry with the asker's own reaction ("RndPlay/GetNewestRndPlay"), an entry of a month
// ("RndPlay/GetRndPlay"), its counts ("RndPlay/GetRndPlayFeedback") and one reaction per employee
// and entry, "4201" to "4205", taken back with "4206" ("RndPlay/SetRndPlayFeedback"). No entry until
// one is published (Publish), as the company does centrally. Every field goes as text. Owned by the
// Profile; any thread.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class RndPlayService {
public:
  using Answer = std::function<Reply(const RecordedRequest&)>;

  RndPlayService(const AccountService& accounts, const TokenBook& tokens) : accounts_(accounts), tokens_(tokens) {}

  std::vector<std::pair<std::string, Answer>> Routes();
  // A new entry of one document (an empty path: an entry without assets); its number.
  int Publish(std::string assetFilePath, int assetVersionNo, std::string date);

private:
  struct Entry {
    int seqNo = 0;
    std::string date, filePath;
    int versionNo = 0;
    std::map<int, std::string> reactions;  // by employee
  };

  Reply Newest(const RecordedRequest& request) const;
  Reply OfMonth(const RecordedRequest& request) const;
  Reply Feedback(const RecordedRequest& request);
  Reply SetFeedback(const RecordedRequest& request);
  Json Record(const Entry* entry, int asker) const;
  Entry* Find(const RecordedRequest& request);
  Reply NoEntry() const { return accounts_.Refused(accounts_.InvalidRequestCode(), "no such entry"); }

  const AccountService& accounts_;
  const TokenBook& tokens_;
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
};

}  // namespace Plimora::Dev
