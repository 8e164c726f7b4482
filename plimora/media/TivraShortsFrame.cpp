/*
 * Builds the frame table in code, reads the shipped one from the bundle and finds the frame to
 * start with. A failed Load gives an empty table, for which DefaultFrame returns null.
 */
#include "plimora/media/TivraShortsFrame.h"

#include <tuple>

#include "engine/core/Log.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora {

// The pointer goes into Frames, so it lasts only as long as the asset and its unchanged list.
const TivraShortFrameInfo* TivraShortsFrame::DefaultFrame() const {
  for (const TivraShortFrameInfo& frame : Frames)
    if (frame.isDefault) return &frame;
  return nullptr;
}

std::shared_ptr<TivraShortsFrame> TivraShortsFrame::Make() {
  auto made = std::make_shared<TivraShortsFrame>();
  for (const auto& [name, picture, isDefault] : {std::tuple{"기본", "Basic", true}, {"하늘", "Sky", false},
                                                 {"꽃", "Flower", false}, {"별", "Star", false}}) {
    const std::string path = std::string("Sprites/TivraShorts/Frames/") + picture;
    // Thumbnail and full picture share one path here.
    made->Frames.push_back({name, path, path, isDefault});
  }
  return made;
}

std::shared_ptr<TivraShortsFrame> TivraShortsFrame::Load() {
  if (auto shipped = ResourceManager::Load<TivraShortsFrame>(kPath, ".asset")) return shipped;
  Engine::Debug::LogError(std::string("[TivraShort] no ") + kPath);
  return std::make_shared<TivraShortsFrame>();
}

}  // namespace Plimora
