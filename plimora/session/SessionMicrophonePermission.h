// SessionMicrophonePermission: asks the phone for the microphone, which voice chat needs to send. It
// keeps the last answer (HasPermission) and tells MicrophonePermissionCallback of every answer, the
// same one again included. One per process (ISingleton); main thread only.
//
//   SessionMicrophonePermission::MicrophonePermissionCallback().Add([](bool granted) { ... });
//   SessionMicrophonePermission::Instance()->RequestPermission();
#pragma once

#include "engine/core/Event.h"
#include "plimora/core/ISingleton.h"

namespace Plimora {

class SessionMicrophonePermission : public ISingleton<SessionMicrophonePermission> {
 public:
  // Process-wide, so that a listener may subscribe before the service exists; cleared by an engine reset.
  static Engine::Event<bool>& MicrophonePermissionCallback();

  // Granted already: HasPermission becomes true at once; otherwise the phone's dialog decides.
  void RequestPermission();
  bool HasPermission() const { return _hasPermission; }
  bool IsRequesting() const { return _isRequesting; }

 private:
  void SetHasPermission(bool value);

  bool _isRequesting = false;
  bool _hasPermission = false;
};

}  // namespace Plimora
