// CloudServicesManager: the app's side of the push, deep-link and crash-report services. So far
// only its start flag, which the client root checks when it wakes, and its life as a service that
// refuses a clean-up without force. One per process (ISingleton); main thread only.
#pragma once

#include "plimora/core/ISingleton.h"

namespace Plimora {

class CloudServicesManager : public ISingleton<CloudServicesManager> {
 public:
  // Starts the services; until the push services exist there is nothing to wait for.
  void Initialize();
  bool IsInitialized() const { return _initialized; }

  bool CleanUp(bool force) override;

 private:
  bool _initialized = false;
};

}  // namespace Plimora
