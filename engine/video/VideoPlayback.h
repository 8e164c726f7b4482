// VideoPlayback: a media opened and decoded ahead on a worker thread: a few pictures and the audio
// that goes with them wait in queues for the main thread, which takes them as its clock reaches
// their times. With looping on, the worker starts over at the end and the times run on (a lap's
// duration added each time round). Internal to engine/video; made, read and destroyed on the main
// thread (destruction stops and joins the worker).
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/video/MediaDecoder.h"

namespace Engine {

class VideoPlayback {
 public:
  enum class State { Opening, Ready, Failed };
  struct Options {
    std::string url;
    bool picture = true;
    bool audio = true;
    bool looping = false;
    // Pictures decoded ahead of the clock.
    std::size_t queuedPictures = 4;
  };

  explicit VideoPlayback(Options options);
  ~VideoPlayback();
  VideoPlayback(const VideoPlayback&) = delete;
  VideoPlayback& operator=(const VideoPlayback&) = delete;

  // Ready once the media is open and its first picture (or sound) is decoded.
  State state() const;
  MediaInfo info() const;
  std::string error() const;
  void SetLooping(bool on) { looping_ = on; }

  // The time of the oldest waiting picture.
  std::optional<double> NextPictureTime() const;
  // Takes the oldest waiting picture; false when none waits.
  bool TakePicture(DecodedPicture& out);
  // Appends to out the audio of track that starts before until.
  void TakeAudio(int track, double until, std::vector<float>& out);
  // The worker reached the end and will decode nothing more.
  bool finished() const;
  // Drops what waits and decodes from seconds on; times start again from there.
  void Seek(double seconds);

 private:
  void Run();
  bool WaitForRoom(std::unique_lock<std::mutex>& lock);
  void Push(DecodedPicture&& picture);
  void Push(DecodedAudio&& audio);

  const Options options_;
  std::atomic<bool> looping_;
  std::atomic<bool> stop_ = false;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  State state_ = State::Opening;
  MediaInfo info_;
  std::string error_;
  std::deque<DecodedPicture> pictures_;
  std::vector<std::deque<DecodedAudio>> audio_;
  std::vector<std::vector<std::uint8_t>> spare_;  // taken pictures' buffers, reused by the worker
  bool finished_ = false;
  std::optional<double> seekTo_;
  double skipBefore_ = 0;  // after a seek: what decodes before the target is dropped
  double lapOffset_ = 0;
  std::thread worker_;
};

}  // namespace Engine
