// AudioClip: decoded sound held in memory as 32-bit float samples, channels interleaved, at a sample
// rate (frequency). Made from samples (Create) or decoded from a WAV, OGG or MP3 file (AudioCodec).
// An asset held by std::shared_ptr; sources and caches share it. Main thread only.
//
//   auto beep = Engine::AudioClip::Create("beep", 4410, 1, 44100);   // 0.1 s of mono silence
//   std::vector<float> tone(4410);  /* ... */
//   beep->SetData(tone, 0);
//   float seconds = beep->length();
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class AudioClip : public Object {
 public:
  // The most samples (all channels together) one clip may hold: about 11 minutes of 48 kHz stereo.
  static constexpr std::int64_t kMaxSamples = std::int64_t(1) << 26;

  // lengthSamples is per channel. Null (with an error) for a size outside 1..kMaxSamples, fewer than
  // one channel or a frequency below 1. The samples start silent.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);

  // Samples per channel.
  int samples() const { return samples_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Seconds.
  float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }

  // Copies data.size() samples (interleaved) from the frame at offsetSamples on, wrapping to the start
  // at the end (how a looping recording is read). False for an offset outside the clip.
  bool GetData(std::span<float> data, int offsetSamples) const;
  // Writes them the same way.
  bool SetData(std::span<const float> data, int offsetSamples);

  // All samples, interleaved (the engine's mixers read them without copying).
  const std::vector<float>& data() const { return data_; }

 private:
  AudioClip(std::string name, int samples, int channels, int frequency);

  int samples_;
  int channels_;
  int frequency_;
  std::vector<float> data_;
};

}  // namespace Engine
