// MinigameRoomCell: what the room cells of the minigame lobbies share: the room's picture picked by
// its room index and the listed session it stands for (none for an empty slot). Owned by its
// GameObject under the lobby's rooms root; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/realtime/SessionInfo.h"
#include "engine/ui/Image.h"

namespace Plimora {

class MinigameRoomCell : public Engine::Behaviour {
 public:
  using JoinAction = std::function<void(const Engine::SessionInfo&)>;
  using CreateAction = std::function<void(std::int32_t)>;

  // Set on the template: the skin picture of each room index.
  std::vector<std::string> _thumbnailOptions;
  Engine::Ref<Engine::Image> _thumbnail;

  MinigameRoomCell() = default;
  MinigameRoomCell(const MinigameRoomCell& other) = default;

  // None for an empty slot.
  const std::optional<Engine::SessionInfo>& Session() const { return _session; }
  static std::string CountText(std::int32_t count, std::int32_t max);

 protected:
  // An index without a picture keeps the current one.
  void ShowThumbnail(std::int32_t index);
  // The listed session's room index, or -1.
  static std::int32_t RoomIndexOf(const Engine::SessionInfo& session);

  std::optional<Engine::SessionInfo> _session;
};

}  // namespace Plimora
