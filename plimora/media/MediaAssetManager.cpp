#include "plimora/media/MediaAssetManager.h"

#include <string>

#include "engine/core/Log.h"

namespace Plimora {

Engine::Task<std::optional<std::int32_t>> MediaAssetManager::GetRecentMediaData(std::int32_t mediaSeqNo,
                                                                              std::int32_t spaceState,
                                                                              bool publicScreen) {
  Engine::Debug::Log("[MediaAssetManager] GetRecentMediaData : " + std::to_string(mediaSeqNo) + " " +
                     std::to_string(spaceState) + (publicScreen ? " public" : " private"));
  co_return std::nullopt;
}

}  // namespace Plimora
