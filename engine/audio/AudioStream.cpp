/*
 * Queues interleaved samples in one vector whose consumed front is marked by head_ instead of
 * being erased on every step. Mixing reads from head_ without moving it, so a separate Skip must
 * advance the queue.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

void AudioStream::Append(std::span<const float> samples) {
  const std::size_t room = kMaxFrames * kChannels - (data_.size() - head_);
  if (samples.size() > room) {
    Debug::LogWarning("AudioStream: " + std::to_string((samples.size() - room) / kChannels) +
                      " frames dropped, nothing is taking the stream");
    // Rounds down to whole frames, so a cut never splits a left/right pair: room for 5 samples
    // takes 4.
    samples = samples.first(room - room % kChannels);
  }
  data_.insert(data_.end(), samples.begin(), samples.end());
}

void AudioStream::MixInto(std::span<float> out, float gain) const {
  const std::size_t n = std::min(out.size(), data_.size() - head_);
  const float* in = data_.data() + head_;
  for (std::size_t i = 0; i < n; ++i) out[i] += in[i] * gain;
}

void AudioStream::Skip(std::size_t frames) {
  // Clamping keeps data_.size() - head_, an unsigned difference, from wrapping.
  head_ = std::min(data_.size(), head_ + frames * kChannels);
  // Compact once the consumed part outweighs the rest, so appends stay amortised.
  if (head_ > data_.size() / 2) {
    data_.erase(data_.begin(), data_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
  }
}

void AudioStream::Clear() {
  data_.clear();
  head_ = 0;
}

}  // namespace Engine
