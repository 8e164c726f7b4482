/*
 * Run, on the worker, opens the decoder and then alternates between waiting for room and pumping
 * one packet, while calls from the main thread empty the queues and wake it. mutex_ guards the
 * queues, the state and the seek request; skipBefore_ and lapOffset_ are touched by the worker
 * alone and need no lock. Only the worker uses the decoder, so Seek just posts a request for it.
 */
#include "engine/video/VideoPlayback.h"

namespace Engine {
namespace {

// Audio waiting past this is a reader that takes none (a muted track nobody reads); drop the oldest.
constexpr std::size_t kMaxAudioBlocks = 2000;
// Without pictures the audio alone paces the worker.
constexpr std::size_t kAudioAhead = 200;

}  // namespace

VideoPlayback::VideoPlayback(Options options) : options_(std::move(options)), looping_(options_.looping) {
  worker_ = std::thread([this] { Run(); });
}

VideoPlayback::~VideoPlayback() {
  stop_ = true;
  changed_.notify_all();
  // The worker uses the members, so it must end before they are destroyed.
  worker_.join();
}

VideoPlayback::State VideoPlayback::state() const {
  std::lock_guard lock(mutex_);
  return state_;
}

MediaInfo VideoPlayback::info() const {
  std::lock_guard lock(mutex_);
  return info_;
}

std::string VideoPlayback::error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

std::optional<double> VideoPlayback::NextPictureTime() const {
  std::lock_guard lock(mutex_);
  if (pictures_.empty()) return std::nullopt;
  return pictures_.front().time;
}

bool VideoPlayback::TakePicture(DecodedPicture& out) {
  std::lock_guard lock(mutex_);
  if (pictures_.empty()) return false;
  // The caller's previous buffer goes back to the worker for reuse; at most two are kept, and
  // further ones are freed.
  if (!out.rgba.empty() && spare_.size() < 2) spare_.push_back(std::move(out.rgba));
  out = std::move(pictures_.front());
  pictures_.pop_front();
  changed_.notify_all();
  return true;
}

// Hands out whole blocks: one that starts before until is taken even if it runs past it. An
// unknown track adds nothing.
void VideoPlayback::TakeAudio(int track, double until, std::vector<float>& out) {
  std::lock_guard lock(mutex_);
  if (track < 0 || track >= int(audio_.size())) return;
  auto& queue = audio_[track];
  while (!queue.empty() && queue.front().time < until) {
    out.insert(out.end(), queue.front().samples.begin(), queue.front().samples.end());
    queue.pop_front();
  }
  changed_.notify_all();
}

bool VideoPlayback::finished() const {
  std::lock_guard lock(mutex_);
  return finished_ && pictures_.empty();
}

void VideoPlayback::Seek(double seconds) {
  std::lock_guard lock(mutex_);
  pictures_.clear();
  for (auto& queue : audio_) queue.clear();
  seekTo_ = seconds;
  finished_ = false;
  changed_.notify_all();
}

// Called with the lock held, and returns with it held; false means stop. A finished worker sleeps
// here until a seek or stop. When there is a picture, only the picture queue holds the worker
// back: waiting on unread audio as well could starve the pictures.
bool VideoPlayback::WaitForRoom(std::unique_lock<std::mutex>& lock) {
  changed_.wait(lock, [&] {
    if (stop_ || seekTo_) return true;
    if (finished_) return false;
    if (info_.hasPicture) return pictures_.size() < options_.queuedPictures;
    for (const auto& queue : audio_) {
      if (queue.size() >= kAudioAhead) return false;
    }
    return true;
  });
  return !stop_;
}

void VideoPlayback::Push(DecodedPicture&& picture) {
  // Seeking lands on a key frame: for a target of 7.3 with a key frame at 6, what decodes from 6
  // up to 7.3 is dropped here. This compares media time, so it comes before the lap offset is
  // added.
  if (picture.time < skipBefore_) return;
  picture.time += lapOffset_;
  std::lock_guard lock(mutex_);
  pictures_.push_back(std::move(picture));
}

void VideoPlayback::Push(DecodedAudio&& audio) {
  if (audio.time < skipBefore_) return;
  audio.time += lapOffset_;
  std::lock_guard lock(mutex_);
  auto& queue = audio_[audio.track];
  queue.push_back(std::move(audio));
  if (queue.size() > kMaxAudioBlocks) queue.pop_front();
}

void VideoPlayback::Run() {
  MediaDecoder decoder;
  const Status opened = decoder.Open(options_.url, options_.picture, options_.audio, &stop_);
  {
    std::lock_guard lock(mutex_);
    info_ = decoder.info();
    audio_.resize(info_.audioTracks);
    if (!opened.ok()) {
      state_ = State::Failed;
      error_ = opened.message();
      return;
    }
  }
  auto onPicture = [this](DecodedPicture&& p) { Push(std::move(p)); };
  auto onAudio = [this](DecodedAudio&& a) { Push(std::move(a)); };
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      // A media without a picture is ready as soon as it is open. finished_ covers one that ended
      // without giving a picture, which would otherwise stay in Opening.
      if (state_ == State::Opening && (!pictures_.empty() || finished_ || !info_.hasPicture)) state_ = State::Ready;
      if (!WaitForRoom(lock)) return;
      if (!spare_.empty()) {
        decoder.Recycle(std::move(spare_.back()));
        spare_.pop_back();
      }
      if (seekTo_) {
        skipBefore_ = *seekTo_;
        lapOffset_ = 0;
        // Cleared under the lock before the slow seek, so a newer request made meanwhile is kept
        // for the next pass.
        seekTo_.reset();
        lock.unlock();
        decoder.Seek(skipBefore_);
        continue;
      }
    }
    if (decoder.Pump(onPicture, onAudio)) continue;
    // A lap needs a known duration, since that is what the times grow by: with 10 seconds, a
    // picture at 0.5 in the second lap is queued as 10.5.
    const bool again = looping_ && info_.duration > 0 && decoder.error().empty() && decoder.Seek(0);
    std::lock_guard lock(mutex_);
    if (!decoder.error().empty()) error_ = decoder.error();
    if (again) {
      lapOffset_ += info_.duration;
      skipBefore_ = 0;
    } else {
      finished_ = true;
    }
  }
}

}  // namespace Engine
