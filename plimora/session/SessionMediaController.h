// SessionMediaController: marks a media object of a space as one of the session's networked objects.
// It has no state, no calls and no pose of its own; the service's spawn step is all it runs. Owned by
// its GameObject (beside a NetworkObject); main thread only.
#pragma once

#include "engine/realtime/NetworkBehaviour.h"

namespace Plimora {

class SessionMediaController : public Engine::NetworkBehaviour {
 public:
  SessionMediaController() = default;
  SessionMediaController(const SessionMediaController& other) = default;
};

}  // namespace Plimora
