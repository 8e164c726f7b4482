// AudioCapture: the PCM the null device would play, 48 kHz stereo float, taken from the listener's
// whole mix or from one source, with volume, mute, pitch, loops, mixer groups and the listener's
// volume applied. Capturing changes nothing that is heard. The device mixes only while a capture
// exists; each engine frame adds that frame's duration of samples. Owned by its creator; main
// thread only.
//
//   Engine::AudioCapture mix;                       // everything the listener hears
//   Engine::AudioCapture voice(Engine::Ref<Engine::AudioSource>(source));
//   engine.Frames(3);
//   std::vector<float> pcm = mix.Take();            // interleaved left, right
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace Engine {

class AudioCapture {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;
  // Ten seconds: a reader that falls further behind loses the oldest samples (with a warning).
  static constexpr std::size_t kMaxFrames = 10 * kSampleRate;

  AudioCapture();
  // One source only; once the source is gone the capture goes on as silence.
  explicit AudioCapture(Ref<AudioSource> source);
  ~AudioCapture();
  AudioCapture(const AudioCapture&) = delete;
  AudioCapture& operator=(const AudioCapture&) = delete;

  bool listensToMix() const { return mix_; }
  AudioSource* source() const { return source_.get(); }
  // Frames waiting to be taken.
  std::size_t frames() const { return samples_.size() / kChannels; }
  // Every frame captured so far, taken or not.
  std::int64_t totalFrames() const { return total_; }
  // The waiting samples, interleaved; the capture keeps none.
  std::vector<float> Take();

  // The device's step: the next frames of what this capture hears.
  void Append(const float* samples, std::size_t frames);

 private:
  bool mix_;
  Ref<AudioSource> source_;
  std::vector<float> samples_;
  std::int64_t total_ = 0;
};

}  // namespace Engine
