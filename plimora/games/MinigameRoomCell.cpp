/*
 * Formats a room's player count, reads its room index and shows the picture for that index.
 */
#include "plimora/games/MinigameRoomCell.h"

#include "plimora/core/TextFormat.h"
#include "plimora/ui/SkinSprite.h"

namespace Plimora {

std::string MinigameRoomCell::CountText(std::int32_t count, std::int32_t max) {
  return TextFormat::Format("{0}/{1}", {std::to_string(count), std::to_string(max)});
}

void MinigameRoomCell::ShowThumbnail(std::int32_t index) {
  // With three options, indexes 0 to 2 change the picture; 3 is ignored, and so is the -1 of
  // RoomIndexOf.
  if (!_thumbnail || index < 0 || index >= static_cast<std::int32_t>(_thumbnailOptions.size())) return;
  UI::SkinSprite::Name(*_thumbnail, _thumbnailOptions[static_cast<std::size_t>(index)]);
}

std::int32_t MinigameRoomCell::RoomIndexOf(const Engine::SessionInfo& session) {
  return session.Property("roomIndex").value_or(-1);
}

}  // namespace Plimora
