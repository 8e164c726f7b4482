// AudioStream: sound that arrives while it plays (a video's decoded track), as 48 kHz stereo float
// frames in a bounded queue. A producer appends what plays next; the null device takes one frame's
// worth every engine frame, mixing it only while a capture listens. Routed either straight to the
// output (AudioSystem::AddDirect, with its own volume and mute) or through an AudioSource
// (AudioSource::SetStream). Held by std::shared_ptr; main thread only.
//
//   auto track = std::make_shared<Engine::AudioStream>();
//   Engine::AudioSystem::AddDirect(track);
//   track->Append(samples);   // interleaved left, right
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Engine {

class AudioStream {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;
  // Two seconds: more than a decoder runs ahead of the clock.
  static constexpr std::size_t kMaxFrames = 2 * kSampleRate;

  // Interleaved stereo; what does not fit is dropped (with a warning).
  void Append(std::span<const float> samples);
  // Adds the next frames x gain into out (stereo, out.size() / 2 frames) without taking them.
  void MixInto(std::span<float> out, float gain) const;
  // Takes frames off the front; the queue running dry is silence.
  void Skip(std::size_t frames);
  std::size_t frames() const { return (data_.size() - head_) / kChannels; }
  void Clear();

  // Direct output only: the volume and mute of the track.
  float volume = 1;
  bool mute = false;

 private:
  std::vector<float> data_;
  std::size_t head_ = 0;  // in samples
};

}  // namespace Engine
