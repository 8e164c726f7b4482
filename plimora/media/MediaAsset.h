// MediaAsset: the top folders of the media cache under the persistent data folder. Constants; any
// thread.
#pragma once

namespace Plimora {

struct MediaAsset {
  static constexpr const char* MEDIAPATH = "MediaAsset";
  static constexpr const char* EXHIBITIONPATH = "Exhibition";
};

}  // namespace Plimora
