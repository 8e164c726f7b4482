// OrganizationManager: the signed-in user's place in the office campus's organisation. So far only
// whether the user belongs to one and its number; the organisation chart comes with the campus's own
// work. One per process (ISingleton); main thread only.
#pragma once

#include <string>
#include <utility>

#include "plimora/core/ISingleton.h"

namespace Plimora {

class OrganizationManager : public ISingleton<OrganizationManager> {
 public:
  OrganizationManager() = default;
  OrganizationManager(const OrganizationManager& other) = default;

  bool HasOrg() const { return _hasOrg; }
  void SetHasOrg(bool hasOrg) { _hasOrg = hasOrg; }
  // The own record's organizationInformation.organizationSeqNo; empty without an organisation.
  const std::string& MyOrganizationSeqNo() const { return _myOrganizationSeqNo; }
  void SetMyOrganizationSeqNo(std::string organizationSeqNo) { _myOrganizationSeqNo = std::move(organizationSeqNo); }

 private:
  bool _hasOrg = false;
  std::string _myOrganizationSeqNo;
};

}  // namespace Plimora
