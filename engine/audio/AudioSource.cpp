/*
 * Keeps a play position for one clip and for each one-shot, and moves them by the audio time given
 * to Advance. Play, Pause and Stop only change state. Render mixes from the same positions without
 * moving them, so it must run before the Advance that covers the same span. Both skip clips and
 * one-shots started in the current frame. Enabling registers the source with AudioSystem;
 * disabling stops it and removes it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Engine {

// The stream, the one-shots and the play state are left at their defaults. The list is written by
// hand, so a new setting is copied only if it is added here.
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
  // Setting the same clip again must not interrupt it.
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
  // Rounding down keeps small negative times negative: at 1000 Hz, -0.0001 s becomes sample -1 and
  // is refused, where a plain cast would give 0.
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
  // A stopped source keeps its position, which is how a SetTime before Play chooses the start.
  if (playing_ || paused_) position_ = 0;
  playing_ = true;
  paused_ = false;
  delayLeft_ = delaySeconds;
  // Advance and Render compare with this frame, so the sound first moves in a later one.
  startFrame_ = Time::frameCount();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) {
    Debug::LogWarning("AudioSource.PlayOneShot was called with no clip");
    return;
  }
  // A backwards shot begins on its last sample, 999 for a clip of 1000. This has to be read before
  // the clip is moved into the list.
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
  // An idle source stays unpaused; otherwise the next Begin would see paused_ and throw away a
  // position set by SetTime.
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

float AudioSource::audibleVolume() const {
  if (mute_) return 0;
  return volume_ * (group_ ? group_->Gain() : 1.0f) * AudioListener::volume();
}

void AudioSource::Advance(double seconds) {
  // Returning here also freezes a PlayDelayed wait and the one-shots, so they go on from the same
  // place.
  if (paused_ || (AudioListener::pause() && !ignoreListenerPause_)) return;
  const std::int64_t frame = Time::frameCount();
  if (playing_ && frame > startFrame_) AdvanceClip(seconds);
  std::erase_if(oneShots_, [&](OneShot& shot) {
    // A shot started in this frame is kept unmoved; an older one is erased once it runs off its
    // clip. Shots never loop, whatever loop_ says.
    return frame > shot.startFrame && !Move(shot.position, *shot.clip, seconds, false);
  });
}

void AudioSource::AdvanceClip(double seconds) {
  if (delayLeft_ > 0) {
    // The wait uses up its part of the step and the clip gets the rest: with 0.1 s left of a 0.125
    // s step, the clip moves by 0.025 s.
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
  // For example, 0.125 s at 1000 Hz and pitch 2 moves 250 samples.
  position += seconds * clip.frequency() * pitch_;
  if (position >= 0 && position < length) return true;
  if (!loop) return false;
  // fmod keeps the sign, so a backwards loop needs the extra step: with length 1000, 1250 becomes
  // 250, while -250 stays -250 and is then raised to 750.
  position = std::fmod(position, length);
  if (position < 0) position += length;
  return true;
}

namespace {

// Adds a clip from position on, stepping step samples per output frame, with linear interpolation.
void MixClip(const AudioClip& clip, double position, double step, bool loop, float gain, std::span<float> out) {
  const float* data = clip.data().data();
  const int channels = clip.channels();
  const double length = clip.samples();
  const std::size_t frames = out.size() / 2;
  for (std::size_t i = 0; i < frames; ++i, position += step) {
    if (position < 0 || position >= length) {
      if (!loop) return;
      position = std::fmod(position, length);
      if (position < 0) position += length;
    }
    const int i0 = static_cast<int>(position);
    // The neighbour to blend with. On the last sample a loop blends into sample 0 and a single
    // play uses the same sample twice, so nothing is read past the end.
    const int i1 = i0 + 1 < clip.samples() ? i0 + 1 : (loop ? 0 : i0);
    const float f = static_cast<float>(position - i0);
    const float* a = data + static_cast<std::ptrdiff_t>(i0) * channels;
    const float* b = data + static_cast<std::ptrdiff_t>(i1) * channels;
    const float left = a[0] + (b[0] - a[0]) * f;
    // A mono clip sounds equally on both sides; channels after the second are not used.
    const float right = channels > 1 ? a[1] + (b[1] - a[1]) * f : left;
    out[2 * i] += left * gain;
    out[2 * i + 1] += right * gain;
  }
}

}  // namespace

bool AudioSource::Silent() const {
  return paused_ || (AudioListener::pause() && !ignoreListenerPause_) || audibleVolume() <= 0;
}

void AudioSource::Render(std::span<float> out, double seconds) const {
  const std::size_t frames = out.size() / 2;
  // The test for zero frames also protects the division that gives perFrame.
  if (frames == 0 || seconds <= 0 || Silent()) return;
  const float gain = audibleVolume();
  if (stream_) stream_->MixInto(out, gain);
  const std::int64_t frame = Time::frameCount();
  const double perFrame = seconds / double(frames);
  if (playing_ && clip_ && frame > startFrame_) {
    // The remaining delay in whole output frames: 0.05 s left of a 0.1 s step over 4800 frames
    // gives 2400, so the clip enters halfway. A delay as long as the step gives 4800 and the clip
    // is skipped.
    const auto wait = static_cast<std::size_t>(std::min(delayLeft_, seconds) / perFrame + 0.5);
    if (wait < frames) {
      // The step is in clip samples per output frame: a 24000 Hz clip at pitch 1 into 48000 Hz
      // output steps by 0.5. The offset is doubled because each frame holds two floats.
      MixClip(*clip_, position_, perFrame * clip_->frequency() * pitch_, loop_, gain, out.subspan(2 * wait));
    }
  }
  for (const OneShot& shot : oneShots_) {
    if (frame <= shot.startFrame) continue;
    MixClip(*shot.clip, shot.position, perFrame * shot.clip->frequency() * pitch_, false, gain * shot.volumeScale, out);
  }
}

void AudioSource::OnEnable() {
  AudioSystem::Add(this);
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  // Clears the position and the one-shots too, so a source enabled again does not resume old
  // sound.
  Stop();
  AudioSystem::Remove(this);
}

}  // namespace Engine
