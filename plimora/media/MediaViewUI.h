// MediaViewUI: the full-screen media viewer that the client root holds for the features. So far
// the loading view and the local video file or video-site link it was asked to play, which the
// town's features hand it; drawing and playing come with the media's own work. Owned by its
// GameObject; main thread only.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Behaviour.h"

namespace Plimora {

class MediaViewUI : public Engine::Behaviour {
 public:
  MediaViewUI() = default;
  MediaViewUI(const MediaViewUI& other) = default;

  // The video view with its loading overlay, until a file is handed over or the viewer is closed.
  void ShowVideoLoadingImage() { _isVideoLoading = true; }
  void ShowMediaView(std::filesystem::path path) {
    _isVideoLoading = false;
    _mediaPath = std::move(path);
  }
  // A video-site link, played full screen in place of a local file.
  void ShowYoutubeVideo(std::string url) {
    _isVideoLoading = false;
    _mediaPath.clear();
    _youtubeUrl = std::move(url);
  }
  void OnClickClose() {
    _isVideoLoading = false;
    _mediaPath.clear();
    _youtubeUrl.clear();
  }
  bool IsVideoLoading() const { return _isVideoLoading; }
  const std::filesystem::path& MediaPath() const { return _mediaPath; }
  const std::string& YoutubeUrl() const { return _youtubeUrl; }

 private:
  bool _isVideoLoading = false;
  std::filesystem::path _mediaPath;
  std::string _youtubeUrl;
};

}  // namespace Plimora
