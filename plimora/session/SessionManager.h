// SessionManager: joins and leaves the shared realtime sessions. So far only its life as a
// service: it refuses a clean-up without force (only the full clean-up scene change forces it) and
// Empty, which makes it exist; the sessions come with their own work. One per process
// (ISingleton); main thread only.
#pragma once

#include "plimora/core/ISingleton.h"

namespace Plimora {

class SessionManager : public ISingleton<SessionManager> {
 public:
  // Nothing: calling it makes the session manager exist.
  void Empty() {}

  bool CleanUp(bool force) override;
};

}  // namespace Plimora
