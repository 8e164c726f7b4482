// AudioSource: plays an AudioClip on its GameObject: volume, pitch, loop, mute, play-on-awake, the
// mixer group it is routed to, one-shots on top of the clip, pause and a play position. The null
// device hears nothing, but the play position moves exactly as a device would play it: by the
// unscaled frame time times the clip's frequency times the pitch, from the frame after Play on. A
// clip that ends stops the source (time back to 0); a looping one wraps. While an AudioCapture
// listens, the device also mixes the samples those positions cover (Render). Owned by its
// GameObject; main thread only.
//
//   auto* music = speaker->AddComponent<Engine::AudioSource>();
//   music->SetClip(clip);
//   music->SetLoop(true);
//   music->Play();
//   music->PlayOneShot(click, 0.5f);
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Behaviour.h"

namespace Engine {

class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  // Copies the settings; the copy is not playing.
  AudioSource(const AudioSource& other);

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Another clip stops the one playing; one-shots go on.
  void SetClip(std::shared_ptr<AudioClip> clip);
  // 0..1 (clamped).
  float volume() const { return volume_; }
  void SetVolume(float volume);
  // -3..3 (clamped); a negative pitch plays backwards.
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool on) { loop_ = on; }
  bool mute() const { return mute_; }
  void SetMute(bool on) { mute_ = on; }
  // When on (the default), the clip plays whenever the source becomes enabled and active.
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
  bool ignoreListenerPause() const { return ignoreListenerPause_; }
  void SetIgnoreListenerPause(bool on) { ignoreListenerPause_ = on; }
  const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
  void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { group_ = std::move(group); }
  // 0 (2D) .. 1 (3D); kept for the app, the null device does no spatial attenuation.
  float spatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);

  // The play position of the clip in seconds and in samples per channel. Setting it outside the
  // clip is refused (with a warning); set while stopped, it is where the next Play starts.
  float time() const;
  void SetTime(float seconds);
  int timeSamples() const { return static_cast<int>(position_); }
  void SetTimeSamples(int samples);

  // True while the clip or a one-shot plays (also during a PlayDelayed wait); false while paused.
  bool isPlaying() const;

  // Plays the clip from the start; a stopped source starts where SetTime put it.
  void Play();
  void PlayDelayed(float delaySeconds);
  // Plays the clip once on top of whatever plays, at volume x volumeScale.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  // Stops the clip and the one-shots; the position goes back to 0.
  void Stop();
  void Pause();
  void UnPause();

  // What the device would apply to the clip now: volume, mute, the mixer group chain and the
  // listener's volume.
  float audibleVolume() const;

  // Sound that arrives while it plays (a video's track), heard at this source's audible volume
  // while the source is enabled and not paused, clip or no clip. Null for none.
  const std::shared_ptr<AudioStream>& stream() const { return stream_; }
  void SetStream(std::shared_ptr<AudioStream> stream) { stream_ = std::move(stream); }

  // The frame loop's step (AudioSystem): moves on by seconds of audio time.
  void Advance(double seconds);
  // The device's mix, only while a capture listens: adds into out (48 kHz stereo, interleaved) what
  // the next Advance(seconds) plays, stretched over out's frames.
  void Render(std::span<float> out, double seconds) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    float volumeScale;
    double position;
    std::int64_t startFrame;
  };
  void Begin(double delaySeconds);
  void AdvanceClip(double seconds);
  // Moves a position by seconds; false once it has run off a non-looping clip.
  bool Move(double& position, const AudioClip& clip, double seconds, bool loop) const;
  bool Silent() const;

  std::shared_ptr<AudioStream> stream_;
  std::shared_ptr<AudioClip> clip_;
  std::shared_ptr<AudioMixerGroup> group_;
  float volume_ = 1;
  float pitch_ = 1;
  float spatialBlend_ = 0;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool ignoreListenerPause_ = false;

  bool playing_ = false;
  bool paused_ = false;
  double position_ = 0;  // samples per channel, fractional
  double delayLeft_ = 0;
  std::int64_t startFrame_ = 0;  // the frame Play was called in: it does not advance yet
  std::vector<OneShot> oneShots_;
};

}  // namespace Engine
