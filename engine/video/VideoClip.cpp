/*
 * Opens a file briefly with a MediaDecoder to read its properties into a VideoClip; the decoder
 * closes on return and no picture is decoded here.
 */
#include "engine/video/VideoClip.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/video/MediaDecoder.h"

namespace Engine {

std::shared_ptr<VideoClip> VideoClip::Create(const std::filesystem::path& path) {
  const std::filesystem::path full = path.is_absolute() ? path : Application::streamingAssetsPath() / path;
  MediaDecoder probe;
  const Status opened = probe.Open(full.string(), true, true, nullptr);
  // A file that opens but holds only sound is turned down too, with no error text to add.
  if (!opened.ok() || !probe.info().hasPicture) {
    Debug::LogWarning("VideoClip: " + full.string() + " is no video" + (opened.ok() ? "" : ": " + opened.message()));
    return nullptr;
  }
  // The constructor is private, so std::make_shared cannot be used.
  std::shared_ptr<VideoClip> clip(new VideoClip(full.stem().string()));
  const MediaInfo& info = probe.info();
  clip->path_ = full.string();
  clip->width_ = info.width;
  clip->height_ = info.height;
  clip->frameRate_ = info.frameRate;
  clip->frameCount_ = std::uint64_t(info.frameCount);
  clip->length_ = info.duration;
  clip->audioTracks_ = info.audioTracks;
  return clip;
}

}  // namespace Engine
