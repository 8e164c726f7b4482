// MP4Writer: encodes RGBA pictures (bottom row first) and 48 kHz float audio into an MP4 file with
// libavcodec and libavformat. Internal to engine/video; used by one thread at a time (a recorder's
// encoder thread).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Status.h"

namespace Engine {

struct MP4WriterSettings {
  std::string path;
  std::string videoEncoder = "libx264";
  int width = 0, height = 0;
  double frameRate = 30;
  int videoBitRate = 10'000'000;
  double keyframeInterval = 2;  // seconds
  bool audio = true;
  int sampleRate = 48000;
  int channels = 2;
  int audioBitRate = 96'000;
};

class MP4Writer {
 public:
  MP4Writer();
  ~MP4Writer();
  MP4Writer(const MP4Writer&) = delete;
  MP4Writer& operator=(const MP4Writer&) = delete;

  Status Open(const MP4WriterSettings& settings);
  // pts counts pictures at the frame rate; one not after the last is moved on to the next free one.
  Status WritePicture(const std::uint8_t* rgba, std::int64_t pts);
  // Interleaved samples of settings.channels at settings.sampleRate, played one after another.
  Status WriteAudio(const float* samples, std::size_t frames);
  // Drains the encoders and finishes the file.
  Status Close();

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace Engine
