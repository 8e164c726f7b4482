// PlimoraTvService: the in-app TV's one channel, kept in memory: whether it is on air and its
// stream address ("PlimoraTv/GetPlimoraTvList", "PlimoraTv/GetPlimoraTvInformation"). Off with no
// address until a test turns it on (SetChannel), as the company does centrally. The profile checks
// the token before either answer. Owned by the Profile; any thread.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"

namespace Plimora::Dev {

class PlimoraTvService {
public:
  using Answer = std::function<Reply(const RecordedRequest&)>;

  explicit PlimoraTvService(const AccountService& accounts) : accounts_(accounts) {}

  std::vector<std::pair<std::string, Answer>> Routes();
  void SetChannel(std::string streamUrl, bool onAir);

private:
  Reply List(const RecordedRequest& request) const;
  Reply Information(const RecordedRequest& request) const;
  nlohmann::ordered_json Channel() const;

  const AccountService& accounts_;
  mutable std::mutex mutex_;
  std::string streamUrl_;
  bool onAir_ = false;
};

}  // namespace Plimora::Dev
