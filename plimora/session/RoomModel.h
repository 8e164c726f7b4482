// RoomModel: the cell model of one room of a multi-room space: id is the room's position in the
// backend's room list, name the session name, iconURL the room's picture; it carries the room's live
// session when there is one. Shared by the lobby screen and its cells; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/realtime/SessionInfo.h"
#include "plimora/session/MultiSessionData.h"
#include "plimora/ui/ImageItemData.h"

namespace Plimora {

class RoomModel : public UI::ImageItemData {
 public:
  using UI::ImageItemData::ImageItemData;

  std::shared_ptr<const MultiSessionData> multiSessionData;
  // None while the room has no session yet: joining it opens one.
  std::optional<Engine::SessionInfo> sessionInfo;
  std::int32_t maxPlayerCount = 0;
};

}  // namespace Plimora
