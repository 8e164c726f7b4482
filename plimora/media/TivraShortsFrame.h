// TivraShortsFrame: the shorts booth's frames, a data asset of the downloaded default bundle: each a
// thumbnail and the full picture the preview shows with the scene, one of them the default. Pictures
// are named by their sprite paths. Shared by its loaders; main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"

namespace Plimora {

struct TivraShortFrameInfo {
  std::string name;
  std::string thumbnameImage;  // sprite paths
  std::string originImage;
  bool isDefault = false;  // shown when the screen starts and after a reset

  bool operator==(const TivraShortFrameInfo&) const = default;
};

class TivraShortsFrame : public Engine::DataAsset {
 public:
  static constexpr const char* kPath = "DataAssets/TivraShorts/TivraShortsFrame";

  std::vector<TivraShortFrameInfo> Frames;

  // The first frame marked default, or null.
  const TivraShortFrameInfo* DefaultFrame() const;

  static std::shared_ptr<TivraShortsFrame> Make();
  // The shipped asset from the default bundle; an empty one when it is missing (logged).
  static std::shared_ptr<TivraShortsFrame> Load();
};

}  // namespace Plimora
