// TivraRoomModel: a room of the Tivra drama house on its lobby screen, with the number of players in
// the room's session. Shared by the lobby screen and its cells; main thread only.
#pragma once

#include <cstdint>

#include "plimora/session/RoomModel.h"

namespace Plimora {

class TivraRoomModel : public RoomModel {
 public:
  // 0 while nobody is in the room.
  std::int32_t PlayerCount() const { return sessionInfo ? sessionInfo->PlayerCount() : 0; }
};

}  // namespace Plimora
