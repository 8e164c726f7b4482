// VideoClip: a video file that comes with the application, described once: its size, frame rate,
// frame count, length and sound tracks. A relative path lies under Application::streamingAssetsPath.
// An asset held by std::shared_ptr; players read the file themselves. Main thread only.
//
//   auto intro = Engine::VideoClip::Create("Clips/intro.mp4");
//   player->SetClip(intro);
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace Engine {

class VideoClip : public Object {
 public:
  // Null (with a warning) when the file is missing or holds no picture.
  static std::shared_ptr<VideoClip> Create(const std::filesystem::path& path);

  // The full path of the file.
  const std::string& originalPath() const { return path_; }
  int width() const { return width_; }
  int height() const { return height_; }
  double frameRate() const { return frameRate_; }
  std::uint64_t frameCount() const { return frameCount_; }
  // Seconds.
  double length() const { return length_; }
  int audioTrackCount() const { return audioTracks_; }

 private:
  explicit VideoClip(std::string name) : Object(std::move(name)) {}

  std::string path_;
  int width_ = 0, height_ = 0;
  double frameRate_ = 0;
  std::uint64_t frameCount_ = 0;
  double length_ = 0;
  int audioTracks_ = 0;
};

}  // namespace Engine
