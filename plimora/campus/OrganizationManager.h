// OrganizationManager: the signed-in user's place in the office campus's organisation. So far only
// whether the user belongs to one; the organisation chart comes with the campus's own work. One per
// process (ISingleton); main thread only.
#pragma once

#include "plimora/core/ISingleton.h"

namespace Plimora {

class OrganizationManager : public ISingleton<OrganizationManager> {
 public:
  OrganizationManager() = default;
  OrganizationManager(const OrganizationManager& other) = default;

  bool HasOrg() const { return _hasOrg; }
  void SetHasOrg(bool hasOrg) { _hasOrg = hasOrg; }

 private:
  bool _hasOrg = false;
};

}  // namespace Plimora
