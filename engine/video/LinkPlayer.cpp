/*
 * Resolves a link and runs two players on it: the picture starts at once, while the sound is only
 * prepared and stays pending until Update sees the picture reach the delay. A non-empty url_ marks
 * a current link; without one, Stop and the resuming Play do nothing.
 */
#include "engine/video/LinkPlayer.h"

#include "engine/core/Log.h"

namespace Engine {

void LinkPlayer::Play(const std::string& url) {
  VideoPlayer* picture = picture_.get();
  if (!picture) {
    Debug::LogWarning("LinkPlayer '" + name() + "' has no picture player");
    return;
  }
  // The old link ends before the lookup, so an unknown link leaves nothing current.
  Stop();
  const auto media = LinkPlayerDriver::Resolve(url, quality_);
  if (!media) {
    errorReceived.Invoke(this, url + ": the site has no such video");
    return;
  }
  url_ = url;
  picture->SetSource(VideoSource::Url);
  picture->SetUrl(media->picture);
  VideoPlayer* sound = sound_.get();
  if (sound) {
    // The sound comes from the audio player; the picture player keeps only its picture.
    picture->SetAudioOutputMode(VideoAudioOutputMode::None);
    // Without a sound file of its own, the link's picture file is opened a second time for its
    // sound.
    sound->SetUrl(media->sound.empty() ? media->picture : media->sound);
    sound->SetRenderMode(VideoRenderMode::None);
    sound->SetAudioOutputMode(VideoAudioOutputMode::AudioSource);
    sound->SetControlledAudioTrackCount(1);
    sound->EnableAudioTrack(0, true);
    sound->SetTargetAudioSource(0, source_.get());
    sound->Prepare();
    soundPending_ = true;
  }
  picture->Play();
}

void LinkPlayer::Play() {
  VideoPlayer* picture = picture_.get();
  if (!picture || url_.empty()) return;
  picture->Play();
  // A sound still pending is left to Update; starting it here would skip the delay.
  if (VideoPlayer* sound = sound_.get(); sound && !soundPending_) sound->Play();
}

void LinkPlayer::Pause() {
  if (VideoPlayer* picture = picture_.get()) picture->Pause();
  if (VideoPlayer* sound = sound_.get()) sound->Pause();
}

void LinkPlayer::Stop() {
  if (url_.empty()) return;
  if (VideoPlayer* picture = picture_.get()) picture->Stop();
  if (VideoPlayer* sound = sound_.get()) sound->Stop();
  url_.clear();
  soundPending_ = false;
}

bool LinkPlayer::isPlaying() const {
  VideoPlayer* picture = picture_.get();
  return picture && picture->isPlaying();
}

bool LinkPlayer::isPaused() const {
  VideoPlayer* picture = picture_.get();
  return picture && picture->isPaused();
}

// The sound joins once the picture has run for the delay, at the picture's time.
void LinkPlayer::Update() {
  if (!soundPending_) return;
  VideoPlayer* picture = picture_.get();
  VideoPlayer* sound = sound_.get();
  if (!picture || !sound || !picture->isPlaying() || picture->time() < delay_) return;
  soundPending_ = false;
  sound->Play();
  // The picture is usually a little past the delay by now, say at 0.43 s for a delay of 0.4, so
  // the sound takes the picture's time.
  sound->SetTime(picture->time());
}

}  // namespace Engine
