// SessionAvatarController: the networked avatar of one user in a shared session. So far only what
// the minimap reads: the user number it carries and, through the object, whose it is; pose,
// outfit and emotes come with the sessions' own work. Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>

#include "engine/realtime/NetworkBehaviour.h"
#include "engine/realtime/NetworkString.h"
#include "engine/realtime/NetworkedProperty.h"

namespace Plimora {

class SessionAvatarController : public Engine::NetworkBehaviour {
 public:
  // The user's number as decimal text, written by the avatar's own client.
  Engine::Networked<Engine::NetworkString<Engine::_16>> UserSeqNo{this, "UserSeqNo"};

  SessionAvatarController() = default;
  SessionAvatarController(const SessionAvatarController& other) = default;

  // The number read as an integer; -1 when the text is not one.
  std::int32_t UserSeqNoValue() const;
};

}  // namespace Plimora
