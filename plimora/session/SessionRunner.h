// SessionRunner: the object that runs the realtime session of the session manager. So far only
// whether it runs (never, until sessions come with their own work) and the mark that its coming
// destruction is expected, set by the full clean-up scene change. Owned by its GameObject, a child
// of the session manager's; main thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora {

class SessionRunner : public Engine::Behaviour {
 public:
  SessionRunner() = default;
  SessionRunner(const SessionRunner& other) = default;

  bool IsRunning() const { return _isRunning; }
  // No unexpected-shutdown handling follows this runner's destruction.
  void DontCheckDestroy() { _checkDestroy = false; }
  bool ChecksDestroy() const { return _checkDestroy; }

 private:
  bool _isRunning = false;
  bool _checkDestroy = true;
};

}  // namespace Plimora
