// MP4Recorder: records pictures and sound into an MP4 file: H.264 (or HEVC) video at a frame rate
// and bit rate with a key frame every few seconds, AAC sound. Pictures are committed with time
// stamps (nanoseconds of the recording's clock), sound as 48 kHz stereo samples that follow one
// another. Encoding runs on the recorder's own thread; FinishWriting completes on the main thread
// with the file's path. Owned by its creator; commit and finish from the main thread.
//
//   Engine::MP4Recorder::Settings settings;
//   settings.width = 1280;
//   settings.height = 720;
//   auto recorder = Engine::MP4Recorder::Create(settings);   // persistentDataPath/recording_....mp4
//   recorder->CommitFrame(*texture, clock.timestamp());
//   std::string path = co_await recorder->FinishWriting();
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/async/Task.h"
#include "engine/render/Texture2D.h"

namespace Engine {

enum class VideoCodec { H264, HEVC };

class MP4Recorder {
 public:
  struct Settings {
    // Both even.
    int width = 0;
    int height = 0;
    float frameRate = 30;
    VideoCodec codec = VideoCodec::H264;
    int videoBitRate = 10'000'000;
    float keyframeInterval = 2;  // seconds
    bool audio = true;
    int sampleRate = 48000;
    int channelCount = 2;
    int audioBitRate = 96'000;
    // Empty: "recording_" + local time "yyyy_MM_dd_HH_mm_ss_fff" + ".mp4" in the persistent data folder.
    std::filesystem::path path;
  };

  // Null (with an error) for an odd or empty size, a missing encoder or a file that cannot be made.
  static std::unique_ptr<MP4Recorder> Create(const Settings& settings);
  ~MP4Recorder();
  MP4Recorder(const MP4Recorder&) = delete;
  MP4Recorder& operator=(const MP4Recorder&) = delete;

  const Settings& settings() const { return settings_; }
  const std::filesystem::path& path() const { return settings_.path; }

  // RGBA32 pixels of the recording's size, bottom row first. Waits while the encoder is behind.
  void CommitFrame(std::span<const std::uint8_t> rgba, std::int64_t timestampNs);
  // A texture of the recording's size (others are refused with an error).
  void CommitFrame(const Texture2D& texture, std::int64_t timestampNs);
  // Interleaved samples; the time stamp places the first block, the rest follow on.
  void CommitSamples(std::span<const float> samples, std::int64_t timestampNs);
  // Ends the recording; the task gives the file's path, or fails when encoding failed.
  Task<std::string> FinishWriting();

 private:
  struct Encoder;
  explicit MP4Recorder(const Settings& settings);

  Settings settings_;
  std::unique_ptr<Encoder> encoder_;
  bool finished_ = false;
  bool startedSound_ = false;
};

}  // namespace Engine
