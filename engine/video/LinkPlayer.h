// LinkPlayer: the video-site link player: plays a link's picture through a picture player (the
// screen's VideoPlayer, so the picture lands where that player draws) and its sound through an
// audio player into an audio source, the sound starting audioDelayOffset seconds into the picture.
// Where a link's media is comes from LinkPlayerDriver. Owned by its GameObject; main thread only.
//
//   link->SetPicturePlayer(screenPlayer);
//   link->SetAudioPlayer(soundPlayer);
//   link->SetAudioSource(speaker);
//   link->SetAudioDelayOffset(0.4f);
//   link->Play("https://video.example/watch?v=abc");
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/video/LinkPlayerDriver.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

class LinkPlayer : public Behaviour {
 public:
  VideoPlayer* picturePlayer() const { return picture_.get(); }
  void SetPicturePlayer(VideoPlayer* player) { picture_ = Ref<VideoPlayer>(player); }
  VideoPlayer* audioPlayer() const { return sound_.get(); }
  void SetAudioPlayer(VideoPlayer* player) { sound_ = Ref<VideoPlayer>(player); }
  AudioSource* audioSource() const { return source_.get(); }
  void SetAudioSource(AudioSource* source) { source_ = Ref<AudioSource>(source); }
  LinkQuality quality() const { return quality_; }
  void SetQuality(LinkQuality quality) { quality_ = quality; }
  // Seconds.
  float audioDelayOffset() const { return delay_; }
  void SetAudioDelayOffset(float seconds) { delay_ = seconds < 0 ? 0 : seconds; }

  // Plays a link; one the site does not know raises errorReceived.
  void Play(const std::string& url);
  // Goes on with the current link.
  void Play();
  void Pause();
  void Stop();
  const std::string& url() const { return url_; }
  bool isPlaying() const;
  // The picture player paused, or at the end of the link.
  bool isPaused() const;

  Event<LinkPlayer*, const std::string&> errorReceived;

  void Update() override;
  void OnDisable() override { Stop(); }

 private:
  Ref<VideoPlayer> picture_;
  Ref<VideoPlayer> sound_;
  Ref<AudioSource> source_;
  LinkQuality quality_ = LinkQuality::Auto;
  float delay_ = 0;
  std::string url_;
  bool soundPending_ = false;
};

}  // namespace Engine
