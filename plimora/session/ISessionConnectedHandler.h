// ISessionConnectedHandler: what features implement to act after every successful session connect (the
// office-campus modules). Registered with SessionManager::AddSessionConnectedHandler; main thread only.
#pragma once

namespace Plimora {

class ISessionConnectedHandler {
 public:
  virtual ~ISessionConnectedHandler() = default;
  virtual void OnSuccessSessionConnect() = 0;
};

}  // namespace Plimora
