// MediaAssetManager: the media service of the in-world screens. So far the three screen events the
// session's calls raise and the request for a screen's recent media, which until the media lists
// come with the media screens' own work is only logged and finds nothing. One per process
// (ISingleton); main thread only.
//
//   MediaAssetManager::Instance()->videoPlayToggleEvent.Add([](int asset, bool play, int version) { ... });
#pragma once

#include <cstdint>
#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "plimora/core/ISingleton.h"

namespace Plimora {

class MediaAssetManager : public ISingleton<MediaAssetManager> {
 public:
  MediaAssetManager() = default;
  MediaAssetManager(const MediaAssetManager& other) = default;

  // A screen's media was updated: the media's number.
  Engine::Event<std::int32_t> updateMediaAssetEvent;
  // Asset number, page, asset version.
  Engine::Event<std::int32_t, std::int32_t, std::int32_t> pdfPageUpdateEvent;
  // Asset number, play, asset version.
  Engine::Event<std::int32_t, bool, std::int32_t> videoPlayToggleEvent;

  // The media of that number on a private or public screen of the space state, or none.
  Engine::Task<std::optional<std::int32_t>> GetRecentMediaData(std::int32_t mediaSeqNo, std::int32_t spaceState,
                                                               bool publicScreen);
};

}  // namespace Plimora
