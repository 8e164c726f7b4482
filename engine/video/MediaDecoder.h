// MediaDecoder: one media file or address opened with libavformat: its picture decoded into RGBA
// rows (bottom row first, the way textures hold them) and each audio track resampled to 48 kHz
// stereo float. Times are seconds from the start of the media. Internal to engine/video; used by
// one thread at a time (a player's worker).
//
//   MediaDecoder decoder;
//   if (!decoder.Open(path, true, true, &stop).ok()) return;
//   while (decoder.Pump(onPicture, onAudio)) {}
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Status.h"

namespace Engine {

struct MediaInfo {
  bool hasPicture = false;
  int width = 0;
  int height = 0;
  double frameRate = 0;
  std::int64_t frameCount = 0;
  // 0 for a live stream.
  double duration = 0;
  int audioTracks = 0;
};

struct DecodedPicture {
  double time = 0;
  std::vector<std::uint8_t> rgba;
};

struct DecodedAudio {
  int track = 0;
  double time = 0;
  std::vector<float> samples;  // interleaved left, right at 48 kHz
};

// The media libraries log only errors (their encoders report statistics on every file otherwise).
void QuietMediaLibraries();

class MediaDecoder {
 public:
  static constexpr int kMaxAudioTracks = 8;

  MediaDecoder();
  ~MediaDecoder();
  MediaDecoder(const MediaDecoder&) = delete;
  MediaDecoder& operator=(const MediaDecoder&) = delete;

  // picture / audio: which parts to decode at all. A set stop flag makes blocking reads give up.
  Status Open(const std::string& url, bool picture, bool audio, const std::atomic<bool>* stop);
  const MediaInfo& info() const;

  // Reads one packet and hands out what it decoded; false at the end of the media (after the
  // decoders are drained) or on a read error (error() then says which).
  bool Pump(const std::function<void(DecodedPicture&&)>& onPicture, const std::function<void(DecodedAudio&&)>& onAudio);
  const std::string& error() const;
  // A picture buffer to fill again, so that pictures do not cost an allocation each.
  void Recycle(std::vector<std::uint8_t> buffer);
  // Back to the key frame at or before seconds; false when the media cannot seek.
  bool Seek(double seconds);

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace Engine
