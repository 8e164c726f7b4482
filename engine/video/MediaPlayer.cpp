/*
 * Wraps a VideoPlayer behind a smaller interface with one event list. Awake adds the VideoPlayer
 * and hooks its callbacks, which Raise turns into MediaPlayerEvent values. OpenMedia stores the
 * path and sets the URL before it plays or prepares, and results arrive later as events. The
 * setters store their value as well as passing it on, so they also work before Awake.
 */
#include "engine/video/MediaPlayer.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace Engine {

// Copies settings only: the copy has no media open, no event listeners and no VideoPlayer until
// its own Awake.
MediaPlayer::MediaPlayer(const MediaPlayer& other)
    : Behaviour(other), loop_(other.loop_), muted_(other.muted_), volume_(other.volume_) {}

void MediaPlayer::Awake() {
  VideoPlayer* video = gameObject()->AddComponent<VideoPlayer>();
  video->SetPlayOnAwake(false);
  video->SetSkipOnDrop(true);
  video->SetRenderMode(VideoRenderMode::APIOnly);
  video->SetAudioOutputMode(VideoAudioOutputMode::Direct);
  video->SetLooping(loop_);
  video->SetDirectAudioVolume(0, volume_);
  video->SetDirectAudioMute(0, muted_);
  video->prepareCompleted.Add([this](VideoPlayer* p) {
    ready_ = true;
    Raise(MediaPlayerEvent::ReadyToPlay);
    if (p->texture()) Raise(MediaPlayerEvent::FirstFrameReady);
  });
  video->started.Add([this](VideoPlayer*) { Raise(MediaPlayerEvent::Started); });
  // The VideoPlayer raises this at each wrap of a loop and at the end of a single pass; only the
  // latter counts as finished.
  video->loopPointReached.Add([this](VideoPlayer*) {
    if (!loop_) Raise(MediaPlayerEvent::FinishedPlaying);
  });
  video->errorReceived.Add([this](VideoPlayer*, const std::string&) {
    // An error before the media was ready is a load that failed; later ones are the stream's.
    Raise(MediaPlayerEvent::Error, ready_ ? MediaErrorCode::DecodeFailed : MediaErrorCode::LoadFailed);
  });
  video_ = Ref<VideoPlayer>(video);
}

// True means the load was started, not that it worked: failures come as an Error event, which can
// fire before this returns, as for a refused plain http address. An empty path returns before
// CloseMedia, so the current media stays open.
bool MediaPlayer::OpenMedia(MediaPathType type, const std::string& path, bool autoPlay) {
  if (path.empty()) return false;
  CloseMedia();
  ready_ = false;
  VideoPlayer* video = video_.get();
  if (!video) return false;
  mediaPath_ = type == MediaPathType::RelativeToStreamingAssetsFolder ? (Application::streamingAssetsPath() / path).string() : path;
  video->SetUrl(mediaPath_);
  if (autoPlay) video->Play();
  else video->Prepare();
  return true;
}

void MediaPlayer::CloseMedia() {
  if (!hasMedia()) return;
  // Raised first, while mediaPath() still names what is closing.
  Raise(MediaPlayerEvent::Closing);
  if (VideoPlayer* video = video_.get()) {
    video->Stop();
    // With no URL left, a later Prepare on the VideoPlayer finds nothing to open.
    video->SetUrl("");
  }
  mediaPath_.clear();
}

void MediaPlayer::Play() {
  if (VideoPlayer* video = video_.get(); video && hasMedia()) video->Play();
}

void MediaPlayer::Pause() {
  if (VideoPlayer* video = video_.get()) video->Pause();
}

// The path and URL stay, so the next Play opens the media again from the start and ReadyToPlay is
// raised once more.
void MediaPlayer::Stop() {
  if (VideoPlayer* video = video_.get()) video->Stop();
}

bool MediaPlayer::isPlaying() const {
  VideoPlayer* video = video_.get();
  return video && video->isPlaying();
}

void MediaPlayer::SetLoop(bool on) {
  loop_ = on;
  if (VideoPlayer* video = video_.get()) video->SetLooping(on);
}

void MediaPlayer::SetAudioVolume(float volume) {
  volume_ = Mathf::Clamp01(volume);
  if (VideoPlayer* video = video_.get()) video->SetDirectAudioVolume(0, volume_);
}

void MediaPlayer::SetAudioMuted(bool muted) {
  muted_ = muted;
  if (VideoPlayer* video = video_.get()) video->SetDirectAudioMute(0, muted);
}

std::shared_ptr<Texture2D> MediaPlayer::texture() const {
  VideoPlayer* video = video_.get();
  return video ? video->texture() : nullptr;
}

}  // namespace Engine
