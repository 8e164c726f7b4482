// VoiceManager: voice chat's share of following the session: the room name it follows, given by the
// session manager at every connect and cleared at every shutdown. Joining the room, the microphone
// and the speakers come with voice chat's own work. One per process (ISingleton); main thread only.
#pragma once

#include <string>

#include "plimora/core/ISingleton.h"

namespace Plimora {

class VoiceManager : public ISingleton<VoiceManager> {
 public:
  // The session's lobby name, or its name when it has none; empty: no session.
  void SetSessionName(std::string sessionName) { _sessionName = std::move(sessionName); }
  const std::string& SessionName() const { return _sessionName; }

 private:
  std::string _sessionName;
};

}  // namespace Plimora
