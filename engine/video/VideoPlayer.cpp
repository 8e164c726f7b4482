/*
 * Plays a clip or URL by moving clock_ forward each frame and showing the pictures that have come
 * due. StepAll runs at frame start and steps each enabled player: Step waits in Ready until the
 * VideoPlayback is prepared, then Advance takes pictures, feeds audio and detects laps and the
 * end. clock_ runs on across laps as the queued times do, and lapStart_ marks where the current
 * lap began. Event handlers may stop the player, so playback_ is checked again after events are
 * raised.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/video/VideoPlayback.h"

namespace Engine {
namespace {

// Holds the enabled players. The first call also registers the frame and reset hooks, once for the
// whole program.
std::vector<VideoPlayer*>& Players() {
  static std::vector<VideoPlayer*> players;
  static bool hooked = [] {
    AddFrameHook(FrameHook::FrameStart, VideoPlayer::StepAll);
    AddResetHook([] { players.clear(); });
    return true;
  }();
  (void)hooked;
  return players;
}

constexpr double kEpsilon = 1e-6;

bool PlainHttpBeyondLoopback(const std::string& url) {
  if (url.rfind("http://", 0) != 0) return false;
  const std::string rest = url.substr(7);
  for (const char* host : {"127.0.0.1", "localhost", "[::1]"}) {
    const std::size_t n = std::strlen(host);
    if (rest.compare(0, n, host) == 0 && (rest.size() == n || rest[n] == ':' || rest[n] == '/')) return false;
  }
  return true;
}

}  // namespace

VideoPlayer::VideoPlayer() = default;
// Only settings are copied; the copy starts with no playback of its own.
VideoPlayer::VideoPlayer(const VideoPlayer& other) : Behaviour(other), s_(other.s_) {}
VideoPlayer::~VideoPlayer() { CloseAudio(); }

void VideoPlayer::StepAll() {
  const double seconds = Time::deltaTime();
  // A player's events may enable or disable others.
  const std::vector<VideoPlayer*> players = Players();
  for (VideoPlayer* p : players) {
    // Looks the pointer up in the live list before using it, since an earlier player's handler may
    // have removed it. One enabled during the loop waits for the next frame.
    if (std::find(Players().begin(), Players().end(), p) != Players().end()) p->Step(seconds);
  }
}

// Reading never grows the list: a track without settings yields the defaults.
const VideoPlayer::TrackSettings& VideoPlayer::Track(int track) const {
  static const TrackSettings defaults;
  return track >= 0 && track < int(s_.tracks.size()) ? s_.tracks[track] : defaults;
}

// Grows the list to reach the track: asking for track 3 of an empty list makes four entries. The
// reference holds only until the list next grows.
VideoPlayer::TrackSettings& VideoPlayer::TrackFor(int track) {
  track = std::clamp(track, 0, MediaDecoder::kMaxAudioTracks - 1);
  if (track >= int(s_.tracks.size())) s_.tracks.resize(track + 1);
  return s_.tracks[track];
}

void VideoPlayer::SetControlledAudioTrackCount(int count) {
  s_.controlledTracks = std::clamp(count, 0, MediaDecoder::kMaxAudioTracks);
}

void VideoPlayer::SetDirectAudioMute(int track, bool mute) {
  TrackFor(track).mute = mute;
  if (track >= 0 && track < int(streams_.size())) streams_[track]->mute = mute;
}

void VideoPlayer::SetDirectAudioVolume(int track, float volume) {
  TrackFor(track).volume = Mathf::Clamp01(volume);
  // The setting above is what a later opening uses; this reaches a stream that is already open.
  if (track >= 0 && track < int(streams_.size())) streams_[track]->volume = TrackFor(track).volume;
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
  if (clip != s_.clip) Stop();
  s_.clip = std::move(clip);
  s_.source = VideoSource::VideoClip;
}

void VideoPlayer::SetUrl(std::string url) {
  if (url != s_.url) Stop();
  s_.url = std::move(url);
  s_.source = VideoSource::Url;
}

void VideoPlayer::SetLooping(bool on) {
  s_.looping = on;
  if (playback_) playback_->SetLooping(on);
}

// Does nothing if a playback exists. What to decode is fixed here, so a later change of render or
// audio mode does not reach the running worker; looping does, through SetLooping.
void VideoPlayer::Prepare() {
  if (playback_) return;
  const std::string target = s_.source == VideoSource::VideoClip ? (s_.clip ? s_.clip->originalPath() : "") : s_.url;
  if (target.empty()) return;
  if (PlainHttpBeyondLoopback(target)) {
    Fail(target + ": plain http is refused except to this machine");
    return;
  }
  VideoPlayback::Options options;
  options.url = target;
  options.picture = s_.renderMode != VideoRenderMode::None;
  options.audio = s_.audioMode != VideoAudioOutputMode::None && s_.controlledTracks > 0;
  options.looping = s_.looping;
  playback_ = std::make_unique<VideoPlayback>(options);
}

void VideoPlayer::Play() {
  if (!isActiveAndEnabled()) return;
  if (playing_) return;
  if (paused_ && prepared_ && playback_ && playback_->finished() && !s_.looping) {
    SetTime(0);  // a pass that ran out plays again from the start
  }
  Prepare();
  // Still null when there is no target or Prepare refused it.
  if (!playback_) return;
  // Remembered so that Ready can start playback once preparation completes.
  wantPlay_ = true;
  paused_ = false;
  if (prepared_ || !s_.waitForFirstFrame) {
    playing_ = true;
    started.Invoke(this);
  }
}

void VideoPlayer::Pause() {
  if (!playback_) return;
  // A preparation still under way then completes without starting playback.
  wantPlay_ = false;
  playing_ = false;
  paused_ = true;
}

void VideoPlayer::Stop() {
  // Joins the worker thread before going on.
  playback_.reset();
  CloseAudio();
  prepared_ = playing_ = paused_ = wantPlay_ = false;
  clock_ = lapStart_ = 0;
  shownTime_ = -1;
  frame_ = -1;
  info_ = {};
}

// Position within the current lap: clock_ 23 with lapStart_ 20 gives 3. Advance may begin a lap up
// to kEpsilon early, which would otherwise give a tiny negative time.
double VideoPlayer::time() const { return std::max(0.0, clock_ - lapStart_); }

// Has no effect before Prepare. While the duration is unknown or 0, as for a live stream, there is
// no upper limit.
void VideoPlayer::SetTime(double seconds) {
  if (!playback_) return;
  seconds = std::max(0.0, seconds);
  if (info_.duration > 0) seconds = std::min(seconds, info_.duration);
  playback_->Seek(seconds);
  clock_ = seconds;
  // The worker drops its lap offset on a seek too, so both sides count from the first lap again.
  lapStart_ = 0;
  shownTime_ = -1;
  for (auto& stream : streams_) stream->Clear();
}

void VideoPlayer::OnEnable() {
  auto& players = Players();
  if (std::find(players.begin(), players.end(), this) == players.end()) players.push_back(this);
  if (s_.playOnAwake) Play();
}

void VideoPlayer::OnDisable() {
  Stop();
  std::erase(Players(), this);
}

void VideoPlayer::Fail(const std::string& message) {
  Debug::LogWarning("VideoPlayer '" + name() + "': " + message);
  // Stopped first, so handlers see a stopped player and may open something else.
  Stop();
  errorReceived.Invoke(this, message);
}

// True once prepared; reports the preparation the frame it completes.
bool VideoPlayer::Ready() {
  if (prepared_) return true;
  switch (playback_->state()) {
    case VideoPlayback::State::Opening:
      return false;
    case VideoPlayback::State::Failed:
      Fail(playback_->error());
      return false;
    case VideoPlayback::State::Ready:
      break;
  }
  prepared_ = true;
  info_ = playback_->info();
  OpenAudio();
  // The first picture is shown now if it is due, if playback was not asked for, or if the player
  // waits for it. Otherwise the clock is already running and Advance shows the picture in its
  // turn.
  if (auto first = playback_->NextPictureTime(); first && (*first <= clock_ + kEpsilon || !wantPlay_ || s_.waitForFirstFrame)) {
    clock_ = std::max(clock_, *first);
    // A copy, because TakePictures may lower its argument and clock_ must not move back.
    double upTo = clock_;
    TakePictures(upTo);
  }
  VideoPlayer* self = this;
  prepareCompleted.Invoke(self);
  // The handler may have stopped, paused or started the player, so all three are checked afresh.
  if (wantPlay_ && !playing_ && playback_) {
    playing_ = true;
    started.Invoke(self);
  }
  return playback_ != nullptr;
}

void VideoPlayer::Step(double seconds) {
  if (!playback_) return;
  if (!prepared_) {
    const bool running = playing_;  // without waiting for the first picture the clock already runs
    if (!Ready()) {
      if (running && playback_) clock_ += seconds;
      return;
    }
    if (!running) return;  // the step that prepared: playback starts from the next one
  }
  if (playing_) Advance(seconds);
}

void VideoPlayer::Advance(double seconds) {
  double until = clock_ + seconds;
  if (info_.hasPicture && s_.renderMode != VideoRenderMode::None) TakePictures(until);
  // TakePictures may have held until back; the clock then waits but never goes backwards.
  clock_ = std::max(clock_, until);
  FeedAudio();
  // One event for each lap passed: for sound alone lasting 1 second, a clock at 2.5 gives two and
  // leaves lapStart_ at 2. With a picture, the lap turns only once shownTime_ has reached its end
  // too, so the event does not run ahead of the screen.
  while (s_.looping && info_.duration > 0 && clock_ - lapStart_ >= info_.duration - kEpsilon &&
         (!info_.hasPicture || shownTime_ >= lapStart_ + info_.duration - kEpsilon)) {
    lapStart_ += info_.duration;
    loopPointReached.Invoke(this);
    if (!playback_) return;
  }
  // The last picture keeps its time on screen: in a 2 second clip at 25 frames a second it is due
  // at 1.96, but the pass ends at 2.0.
  if (!s_.looping && playback_->finished() && clock_ - lapStart_ >= info_.duration - kEpsilon) EndOfPass();
}

// Shows the pictures due by until; without skipping, at most one, and until is held back to what
// can be shown.
bool VideoPlayer::TakePictures(double& until) {
  bool shown = false;
  while (auto next = playback_->NextPictureTime()) {
    if (*next > until + kEpsilon) break;
    if (!s_.skipOnDrop && shown) break;
    playback_->TakePicture(picture_);
    shown = true;
    if (s_.skipOnDrop && playback_->NextPictureTime().value_or(std::numeric_limits<double>::max()) <= until + kEpsilon) {
      continue;  // a later picture is due too: this one is dropped unseen
    }
    Show(picture_);
  }
  if (!s_.skipOnDrop && !playback_->finished()) {
    const double step = info_.frameRate > 0 ? 1.0 / info_.frameRate : 0;
    // For example, with pictures at 0.04 and 0.08 and until at 0.1, the first is shown and until
    // drops to 0.08. If none waits, the limit is one frame after the last one shown, so a slow
    // decoder slows the clock instead of losing pictures.
    const double limit = playback_->NextPictureTime().value_or(std::max(shownTime_, lapStart_) + step);
    until = std::min(until, std::max(limit, clock_));
  }
  return shown;
}

// The flags are set before the event so that a handler can call Play. paused_ together with a
// finished playback is what tells Play to start again from 0.
void VideoPlayer::EndOfPass() {
  playing_ = false;
  paused_ = true;
  wantPlay_ = false;
  loopPointReached.Invoke(this);
}

}  // namespace Engine
