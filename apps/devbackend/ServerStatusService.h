// ServerStatusService: the states of the backend-side services ("Common/GetServerStatus" by the form
// field "serverSeqNo") and the step-donation campaign's totals ("Devuru/TotalSteps"). Every known
// service is in normal operation; tests script other states. Owned by the Profile; const methods,
// any thread.
#pragma once

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"

namespace Plimora::Dev {

class ServerStatusService {
public:
  static constexpr int kNormal = 9011;

  explicit ServerStatusService(const AccountService& accounts) : accounts_(accounts) {}

  Reply Status(const RecordedRequest& request) const;
  Reply TotalSteps(const RecordedRequest& request) const;

private:
  const AccountService& accounts_;
};

}  // namespace Plimora::Dev
