/*
 * Registers a capture with the audio system for as long as the object lives and queues the samples
 * it is handed until a reader takes them.
 */
#include "engine/audio/AudioCapture.h"

#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace Engine {

AudioCapture::AudioCapture() : mix_(true) { AudioSystem::AddCapture(this); }

AudioCapture::AudioCapture(Ref<AudioSource> source) : mix_(false), source_(source) { AudioSystem::AddCapture(this); }

AudioCapture::~AudioCapture() { AudioSystem::RemoveCapture(this); }

std::vector<float> AudioCapture::Take() { return std::exchange(samples_, {}); }

void AudioCapture::Append(const float* samples, std::size_t frames) {
  // Counted before any trimming, so dropped frames stay in the total.
  total_ += static_cast<std::int64_t>(frames);
  samples_.insert(samples_.end(), samples, samples + frames * kChannels);
  const std::size_t limit = kMaxFrames * kChannels;
  if (samples_.size() > limit) {
    Debug::LogWarning("AudioCapture: nobody took the samples; the oldest " +
                      std::to_string((samples_.size() - limit) / kChannels) + " frames are dropped");
    // Keeps the newest samples. The limit is a whole number of frames, so left and right stay in
    // step.
    samples_.erase(samples_.begin(), samples_.end() - static_cast<std::ptrdiff_t>(limit));
  }
}

}  // namespace Engine
