// MultiSessionData: what one multi-room space tells its lobby screen: the backend's seq no of the
// space, the scene its rooms load, and the custom lobby and room session names every client of the
// space computes alike ("DEVELOP_" in front while the backend is the development one). A plain
// value, one per space, shared by the lobby screen and its room models; main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace Plimora {

class MultiSessionData {
 public:
  std::int32_t SpaceSeqNo = 0;
  std::string SceneName;

  std::string LobbyName() const;
  std::string GetRoomName(std::int32_t roomSeqNo) const;
};

}  // namespace Plimora
