// MediaPlayer: the media-player kit: opens a file or address (absolute, or relative to the
// streaming assets folder), plays it at once when asked, loops, sets the sound's volume and mute,
// and reports through one event list (ready, started, finished, closing, errors with a code). Live
// streams are opened the same way. Its picture is texture(), which ApplyToMaterial and ApplyToMesh
// put on materials. Built on a VideoPlayer it adds to its own GameObject. Owned by its GameObject;
// main thread only.
//
//   auto* stream = screen->AddComponent<Engine::MediaPlayer>();
//   stream->events.Add([](Engine::MediaPlayer*, Engine::MediaPlayerEvent e, Engine::MediaErrorCode code) {
//     if (e == Engine::MediaPlayerEvent::Error && code == Engine::MediaErrorCode::LoadFailed) ...
//   });
//   stream->OpenMedia(Engine::MediaPathType::AbsolutePathOrURL, "https://tv.example/live.m3u8", true);
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

enum class MediaPathType { AbsolutePathOrURL, RelativeToStreamingAssetsFolder };
enum class MediaPlayerEvent { ReadyToPlay, Started, FirstFrameReady, FinishedPlaying, Closing, Error };
enum class MediaErrorCode { None, LoadFailed, DecodeFailed };

class MediaPlayer : public Behaviour {
 public:
  MediaPlayer() = default;
  MediaPlayer(const MediaPlayer& other);

  // False (nothing opened) for an empty path.
  bool OpenMedia(MediaPathType type, const std::string& path, bool autoPlay = true);
  // Closes what is open (Closing is raised); the path is forgotten.
  void CloseMedia();
  void Play();
  void Pause();
  // Back to the start; the media stays open.
  void Stop();
  bool isPlaying() const;
  bool hasMedia() const { return !mediaPath_.empty(); }
  // The full path or address of what is open; empty when nothing is.
  const std::string& mediaPath() const { return mediaPath_; }

  bool loop() const { return loop_; }
  void SetLoop(bool on);
  // 0..1.
  float audioVolume() const { return volume_; }
  void SetAudioVolume(float volume);
  bool audioMuted() const { return muted_; }
  void SetAudioMuted(bool muted);

  // The current picture; null before the first.
  std::shared_ptr<Texture2D> texture() const;
  VideoPlayer* videoPlayer() const { return video_.get(); }

  Event<MediaPlayer*, MediaPlayerEvent, MediaErrorCode> events;

  void Awake() override;

 private:
  void Raise(MediaPlayerEvent e, MediaErrorCode code = MediaErrorCode::None) { events.Invoke(this, e, code); }

  Ref<VideoPlayer> video_;
  std::string mediaPath_;
  bool loop_ = false, muted_ = false, ready_ = false;
  float volume_ = 1;
};

}  // namespace Engine
