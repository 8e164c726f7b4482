// VideoPlayer: plays a video clip, a file or an address on its GameObject. A worker thread decodes
// ahead; at the start of each frame the player moves its clock on by the engine's frame time and
// takes the picture and sound that fall due. The picture goes to texture() and, by render mode,
// into a render texture or a material property of a renderer; the sound goes straight to the
// output (per-track volume and mute), into audio sources, or nowhere. Owned by its GameObject;
// main thread only.
//
//   auto* player = screen->AddComponent<Engine::VideoPlayer>();
//   player->SetUrl(path);
//   player->SetRenderMode(Engine::VideoRenderMode::RenderTexture);
//   player->SetTargetTexture(target);
//   player->loopPointReached.Add([](Engine::VideoPlayer*) { ... });
//   player->Play();   // prepares first when it must
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/video/MediaDecoder.h"
#include "engine/video/VideoClip.h"

namespace Engine {

class VideoPlayback;

enum class VideoSource { VideoClip, Url };
// None decodes no picture at all (a player for sound, or only for its clock).
enum class VideoRenderMode { RenderTexture, MaterialOverride, APIOnly, None };
enum class VideoAudioOutputMode { None, AudioSource, Direct };

class VideoPlayer : public Behaviour {
 public:
  VideoPlayer();
  // Copies the settings; the copy is neither prepared nor playing.
  VideoPlayer(const VideoPlayer& other);
  ~VideoPlayer() override;

  VideoSource source() const { return s_.source; }
  void SetSource(VideoSource source) { s_.source = source; }
  const std::shared_ptr<VideoClip>& clip() const { return s_.clip; }
  // Also makes the clip the source; a new source stops what plays.
  void SetClip(std::shared_ptr<VideoClip> clip);
  // A file path or an address ("http://", "https://", "file://").
  const std::string& url() const { return s_.url; }
  void SetUrl(std::string url);

  bool playOnAwake() const { return s_.playOnAwake; }
  void SetPlayOnAwake(bool on) { s_.playOnAwake = on; }
  // The clock waits for the first picture; otherwise it runs from Play and early pictures are skipped.
  bool waitForFirstFrame() const { return s_.waitForFirstFrame; }
  void SetWaitForFirstFrame(bool on) { s_.waitForFirstFrame = on; }
  // On: pictures that are late are dropped and the clock keeps engine time. Off: every picture is
  // shown and the clock holds while the decoder is behind.
  bool skipOnDrop() const { return s_.skipOnDrop; }
  void SetSkipOnDrop(bool on) { s_.skipOnDrop = on; }
  bool isLooping() const { return s_.looping; }
  void SetLooping(bool on);

  VideoRenderMode renderMode() const { return s_.renderMode; }
  void SetRenderMode(VideoRenderMode mode) { s_.renderMode = mode; }
  const std::shared_ptr<RenderTexture>& targetTexture() const { return s_.targetTexture; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> target) { s_.targetTexture = std::move(target); }
  Renderer* targetMaterialRenderer() const { return s_.targetRenderer.get(); }
  void SetTargetMaterialRenderer(Renderer* renderer) { s_.targetRenderer = Ref<Renderer>(renderer); }
  const std::string& targetMaterialProperty() const { return s_.targetProperty; }
  void SetTargetMaterialProperty(std::string name) { s_.targetProperty = std::move(name); }
  // The current picture (RGBA32, the video's size); null before the first.
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }

  VideoAudioOutputMode audioOutputMode() const { return s_.audioMode; }
  void SetAudioOutputMode(VideoAudioOutputMode mode) { s_.audioMode = mode; }
  // The tracks the player routes (the first N); the sound tracks the media has once prepared.
  int controlledAudioTrackCount() const { return s_.controlledTracks; }
  void SetControlledAudioTrackCount(int count);
  int audioTrackCount() const { return info_.audioTracks; }
  bool IsAudioTrackEnabled(int track) const { return Track(track).enabled; }
  void EnableAudioTrack(int track, bool on) { TrackFor(track).enabled = on; }
  bool GetDirectAudioMute(int track) const { return Track(track).mute; }
  void SetDirectAudioMute(int track, bool mute);
  float GetDirectAudioVolume(int track) const { return Track(track).volume; }
  void SetDirectAudioVolume(int track, float volume);
  AudioSource* GetTargetAudioSource(int track) const { return Track(track).target.get(); }
  void SetTargetAudioSource(int track, AudioSource* source) { TrackFor(track).target = Ref<AudioSource>(source); }

  // Opens the media and decodes its first picture on the worker; prepareCompleted when done.
  void Prepare();
  bool isPrepared() const { return prepared_; }
  void Play();
  void Pause();
  // Ends playback: the media is closed, the clock goes back to 0.
  void Stop();
  bool isPlaying() const { return playing_; }
  // Paused by Pause, or run to the end without looping.
  bool isPaused() const { return paused_; }

  // Seconds into the media (within the current pass when looping). Setting it seeks.
  double time() const;
  void SetTime(double seconds);
  // The index of the picture shown; -1 before the first.
  std::int64_t frame() const { return frame_; }
  std::uint64_t frameCount() const { return std::uint64_t(info_.frameCount); }
  double length() const { return info_.duration; }
  int width() const { return info_.width; }
  int height() const { return info_.height; }
  double frameRate() const { return info_.frameRate; }

  Event<VideoPlayer*> prepareCompleted;
  Event<VideoPlayer*> started;
  Event<VideoPlayer*> frameReady;
  // The end of a pass, looping or not.
  Event<VideoPlayer*> loopPointReached;
  Event<VideoPlayer*, const std::string&> errorReceived;

  void OnEnable() override;
  void OnDisable() override;

  // The frame-start step of every enabled player.
  static void StepAll();

 private:
  struct TrackSettings {
    bool enabled = true;
    bool mute = false;
    float volume = 1;
    Ref<AudioSource> target;
  };
  struct Settings {
    VideoSource source = VideoSource::Url;
    std::shared_ptr<VideoClip> clip;
    std::string url;
    bool playOnAwake = true, waitForFirstFrame = true, skipOnDrop = true, looping = false;
    VideoRenderMode renderMode = VideoRenderMode::APIOnly;
    std::shared_ptr<RenderTexture> targetTexture;
    Ref<Renderer> targetRenderer;
    std::string targetProperty = "_MainTex";
    VideoAudioOutputMode audioMode = VideoAudioOutputMode::Direct;
    int controlledTracks = 1;
    std::vector<TrackSettings> tracks;
  };

  const TrackSettings& Track(int track) const;
  TrackSettings& TrackFor(int track);
  void Step(double seconds);
  bool Ready();
  void Advance(double seconds);
  bool TakePictures(double& until);
  void EndOfPass();
  void Fail(const std::string& message);
  void Show(const DecodedPicture& picture);
  void WriteRenderTexture();
  void OpenAudio();
  void CloseAudio();
  void FeedAudio();

  Settings s_;
  std::unique_ptr<VideoPlayback> playback_;
  MediaInfo info_;
  bool prepared_ = false, playing_ = false, paused_ = false, wantPlay_ = false;
  double clock_ = 0;      // seconds since the start, laps included
  double lapStart_ = 0;   // where the current pass began on clock_
  double shownTime_ = -1;  // clock time of the picture shown
  std::int64_t frame_ = -1;
  DecodedPicture picture_;
  std::shared_ptr<Texture2D> texture_;
  std::vector<std::shared_ptr<AudioStream>> streams_;  // one per controlled track
  std::vector<float> audioScratch_;
};

}  // namespace Engine
