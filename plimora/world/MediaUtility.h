// MediaUtility: plays videos for the town's features: a file on a placed video player (with an
// optional loading image while it prepares), or a backend media asset by its seq no, whose file is
// kept under the local video folder (downloaded when missing) and played on a player or in the
// client root's full-screen viewer. Static operations; main thread only.
//
//   Plimora::MediaUtility::PlayVideoFromAssetSeqNo(-103, *screen->GetComponent<Engine::VideoPlayer>()).Forget();
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/async/Task.h"

namespace Engine {
class GameObject;
class VideoPlayer;
}  // namespace Engine

namespace Plimora {

class MediaViewUI;

class MediaUtility {
 public:
  // How long a player may take to prepare before the video counts as unplayable (real seconds).
  static constexpr double kPrepareTimeoutSeconds = 20;

  // The persistent data folder's "MediaAsset/Video".
  static std::filesystem::path VideoFolder();

  // Ends once the player plays the file, or with the player stopped and the loading image hidden
  // when the file cannot be prepared (missing, unreadable, or too slow); loadingImage may be null.
  static Engine::Task<> PlayToVideoPlayer(std::filesystem::path path, Engine::VideoPlayer& videoPlayer,
                                          Engine::GameObject* loadingImage);
  // On the player; a record or file that cannot be had leaves the player as it was.
  static Engine::Task<> PlayVideoFromAssetSeqNo(std::int32_t assetSeqNo, Engine::VideoPlayer& videoPlayer);
  // On the client root's viewer; nothing without a client root.
  static Engine::Task<> PlayVideoFromAssetSeqNo(std::int32_t assetSeqNo);
  // A record or file that cannot be had leaves the viewer on its loading view.
  static Engine::Task<> PlayVideoFromAssetSeqNo(std::int32_t assetSeqNo, MediaViewUI& viewer);

 private:
  static Engine::Task<std::optional<std::filesystem::path>> FetchVideoFile(std::int32_t assetSeqNo);
};

}  // namespace Plimora
