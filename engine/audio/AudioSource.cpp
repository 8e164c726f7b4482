#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Engine {

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      group_(other.group_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      spatialBlend_(other.spatialBlend_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_),
      ignoreListenerPause_(other.ignoreListenerPause_) {}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  clip_ = std::move(clip);
  playing_ = false;
  position_ = 0;
  delayLeft_ = 0;
}

void AudioSource::SetVolume(float volume) { volume_ = Mathf::Clamp01(volume); }
void AudioSource::SetPitch(float pitch) { pitch_ = Mathf::Clamp(pitch, -3.0f, 3.0f); }
void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = Mathf::Clamp01(blend); }

float AudioSource::time() const {
  return clip_ ? static_cast<float>(position_ / clip_->frequency()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  if (!clip_) return;
  SetTimeSamples(static_cast<int>(std::floor(double(seconds) * clip_->frequency())));
}

void AudioSource::SetTimeSamples(int samples) {
  if (!clip_) return;
  if (samples < 0 || samples >= clip_->samples()) {
    Debug::LogWarning("AudioSource: position " + std::to_string(samples) + " is outside clip '" + clip_->name() +
                      "' of " + std::to_string(clip_->samples()) + " samples");
    return;
  }
  position_ = samples;
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::Play() { Begin(0); }

void AudioSource::PlayDelayed(float delaySeconds) { Begin(std::max(0.0f, delaySeconds)); }

void AudioSource::Begin(double delaySeconds) {
  if (!clip_) return;
  if (playing_ || paused_) position_ = 0;
  playing_ = true;
  paused_ = false;
  delayLeft_ = delaySeconds;
  startFrame_ = Time::frameCount();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) {
    Debug::LogWarning("AudioSource.PlayOneShot was called with no clip");
    return;
  }
  const double start = pitch_ < 0 ? clip->samples() - 1 : 0;
  oneShots_.push_back({std::move(clip), volumeScale, start, Time::frameCount()});
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
  delayLeft_ = 0;
  oneShots_.clear();
}

void AudioSource::Pause() {
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

float AudioSource::audibleVolume() const {
  if (mute_) return 0;
  return volume_ * (group_ ? group_->Gain() : 1.0f) * AudioListener::volume();
}

void AudioSource::Advance(double seconds) {
  if (paused_ || (AudioListener::pause() && !ignoreListenerPause_)) return;
  const std::int64_t frame = Time::frameCount();
  if (playing_ && frame > startFrame_) AdvanceClip(seconds);
  std::erase_if(oneShots_, [&](OneShot& shot) {
    return frame > shot.startFrame && !Move(shot.position, *shot.clip, seconds, false);
  });
}

void AudioSource::AdvanceClip(double seconds) {
  if (delayLeft_ > 0) {
    const double waited = std::min(delayLeft_, seconds);
    delayLeft_ -= waited;
    seconds -= waited;
    if (seconds <= 0) return;
  }
  if (!Move(position_, *clip_, seconds, loop_)) {
    playing_ = false;
    position_ = 0;
  }
}

bool AudioSource::Move(double& position, const AudioClip& clip, double seconds, bool loop) const {
  const double length = clip.samples();
  position += seconds * clip.frequency() * pitch_;
  if (position >= 0 && position < length) return true;
  if (!loop) return false;
  position = std::fmod(position, length);
  if (position < 0) position += length;
  return true;
}

void AudioSource::OnEnable() {
  AudioSystem::Add(this);
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
  AudioSystem::Remove(this);
}

}  // namespace Engine
