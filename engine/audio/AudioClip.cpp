/*
 * Allocates a clip's sample buffer and copies interleaved samples in and out of it as a ring.
 * Create checks the sizes before the private constructor allocates, so the copy loops can count on
 * a buffer of at least one frame.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace Engine {

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency)
    : Object(std::move(name)),
      samples_(samples),
      channels_(channels),
      frequency_(frequency),
      data_(static_cast<std::size_t>(samples) * static_cast<std::size_t>(channels), 0.0f) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
  // The product is taken in 64 bits: 2^30 samples of 4 channels would overflow an int.
  if (lengthSamples < 1 || channels < 1 || frequency < 1 ||
      std::int64_t(lengthSamples) * channels > kMaxSamples) {
    Debug::LogError("AudioClip.Create '" + name + "': length " + std::to_string(lengthSamples) + ", channels " +
                    std::to_string(channels) + " and frequency " + std::to_string(frequency) +
                    " do not make a clip");
    return nullptr;
  }
  // make_shared cannot reach the private constructor.
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), lengthSamples, channels, frequency));
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
  if (offsetSamples < 0 || offsetSamples >= samples_) return false;
  // The offset counts frames: frame 3 of a stereo clip starts at index 6.
  std::size_t at = static_cast<std::size_t>(offsetSamples) * channels_;
  for (float& out : data) {
    out = data_[at];
    if (++at == data_.size()) at = 0;
  }
  return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
  if (offsetSamples < 0 || offsetSamples >= samples_) return false;
  std::size_t at = static_cast<std::size_t>(offsetSamples) * channels_;
  for (float in : data) {
    data_[at] = in;
    // Data longer than the clip comes round and overwrites its own beginning, so the last values
    // written remain.
    if (++at == data_.size()) at = 0;
  }
  return true;
}

}  // namespace Engine
