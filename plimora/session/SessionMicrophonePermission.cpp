/*
 * Turns the phone's microphone permission into one bool, told to listeners and kept by the
 * service. A request is settled within the call when permission is there already, otherwise by the
 * dialog's answer; both ways go through SetHasPermission.
 */
#include "plimora/session/SessionMicrophonePermission.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Permission.h"

namespace Plimora {

Engine::Event<bool>& SessionMicrophonePermission::MicrophonePermissionCallback() {
  static Engine::Event<bool> event;
  // A static initialiser runs once, so the reset hook is added once however often the event is
  // fetched.
  static const bool hooked = [] {
    Engine::AddResetHook([] { event.Clear(); });
    return true;
  }();
  (void)hooked;
  return event;
}

void SessionMicrophonePermission::RequestPermission() {
  if (Engine::Permission::HasUserAuthorizedPermission(Engine::Permission::kMicrophone)) {
    SetHasPermission(true);
    return;
  }
  _isRequesting = true;
  // The answer may come after the service was cleaned up; then nobody is left to tell.
  Engine::Ref<SessionMicrophonePermission> self(this);
  Engine::Permission::RequestUserPermission(
      std::string(Engine::Permission::kMicrophone), [self](const std::string&, Engine::PermissionResult result) {
        SessionMicrophonePermission* live = self.get();
        if (!live) return;
        live->_isRequesting = false;
        if (result == Engine::PermissionResult::DeniedAndDontAskAgain) Engine::Debug::Log("Dont Ask Again");
        live->SetHasPermission(result == Engine::PermissionResult::Granted);
      });
}

void SessionMicrophonePermission::SetHasPermission(bool value) {
  // Listeners run before the field changes: during a first grant, HasPermission still returns
  // false, so they should use the argument.
  MicrophonePermissionCallback().Invoke(value);
  _hasPermission = value;
}

}  // namespace Plimora
