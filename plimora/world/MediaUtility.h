// MediaUtility: plays a backend media asset by its seq no: fetches the record, keeps its file under
// the local video folder (downloaded when missing) and hands it to the full-screen viewer. So far the
// full-screen form only; playing on a placed video player comes with the themed places. Static
// operations; main thread only.
#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/async/Task.h"

namespace Plimora {

class MediaViewUI;

class MediaUtility {
 public:
  // The persistent data folder's "MediaAsset/Video".
  static std::filesystem::path VideoFolder();
  // On the client root's viewer; nothing without a client root.
  static Engine::Task<> PlayVideoFromAssetSeqNo(std::int32_t assetSeqNo);
  // A record or file that cannot be had leaves the viewer on its loading view.
  static Engine::Task<> PlayVideoFromAssetSeqNo(std::int32_t assetSeqNo, MediaViewUI& viewer);
};

}  // namespace Plimora
