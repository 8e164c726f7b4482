// TandemRoomModel: a room of the Tandem studio on its lobby screen, with how many players each team
// has, as the room's master keeps them in the session properties ("TeamRed" the "Female" side,
// "TeamBlue" the "Male" side). Shared by the lobby screen and its cells; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "plimora/session/RoomModel.h"

namespace Plimora {

class TandemRoomModel : public RoomModel {
 public:
  // 0 without a session or without the count.
  std::int32_t femalePlayerCount() const { return Count("TeamRed"); }
  std::int32_t malePlayerCount() const { return Count("TeamBlue"); }

 private:
  std::int32_t Count(const std::string& key) const { return sessionInfo ? sessionInfo->Property(key).value_or(0) : 0; }
};

}  // namespace Plimora
