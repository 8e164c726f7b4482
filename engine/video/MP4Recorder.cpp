/*
 * Checks pictures and sound on the caller's thread and encodes them on a second one, with a single
 * queue between them. Create opens the writer before that thread starts; from then on only the
 * thread uses the writer and its status. Jobs run in the order they were pushed, and a Finish job
 * ends the thread, which closes the file and posts the outcome to the main thread to complete the
 * task of FinishWriting. finished_ turns later commits away, so nothing follows Finish into the
 * queue.
 */
#include "engine/video/MP4Recorder.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <cstdio>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/WallClock.h"
#include "engine/video/MP4Writer.h"

namespace Engine {
namespace {

// Pictures waiting for the encoder before a commit waits: memory stays bounded, nothing is lost.
constexpr std::size_t kQueuedPictures = 6;

// The zero-padded fields run from year to millisecond, so the names sort by time.
std::filesystem::path DefaultPath() {
  const LocalDateTime t = WallClock::LocalNow();
  char name[80];
  std::snprintf(name, sizeof name, "recording_%04d_%02d_%02d_%02d_%02d_%02d_%03d.mp4", t.year, t.month, t.day, t.hour,
                t.minute, t.second, t.millisecond);
  return Application::persistentDataPath() / name;
}

}  // namespace

// The mutex guards jobs and pictures. The one condition variable serves both directions: a job has
// arrived for Run, or a picture slot is free for Push.
struct MP4Recorder::Encoder {
  struct Job {
    enum { Picture, Sound, Finish } kind;
    std::vector<std::uint8_t> pixels;
    std::vector<float> samples;
    std::int64_t pts = 0;
  };

  MP4Writer writer;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> jobs;
  std::size_t pictures = 0;
  Status status;
  TaskCompletionSource<std::string> done;
  std::string path;
  std::thread thread;

  void Run() {
    for (;;) {
      Job job;
      {
        // The lock covers only taking the job, so commits can queue more while the encoder works.
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !jobs.empty(); });
        job = std::move(jobs.front());
        jobs.pop_front();
        // Counted down as the picture leaves the queue, so one can be in the encoder while six
        // more wait.
        if (job.kind == Job::Picture) --pictures;
      }
      changed.notify_all();
      if (job.kind == Job::Finish) break;
      // The jobs still have to be taken out, or a Push waiting for a free slot would never return.
      if (!status.ok()) continue;  // after a failure the rest is only drained
      status = job.kind == Job::Picture ? writer.WritePicture(job.pixels.data(), job.pts)
                                        : writer.WriteAudio(job.samples.data(), job.samples.size() / 2);
    }
    if (status.ok()) status = writer.Close();
    // The recorder may be gone by the time the main thread runs this: copies only.
    MainThread::Post([done = done, path = path, result = status]() mutable {
      if (result.ok()) {
        done.TrySetResult(path);
      } else {
        Debug::LogError("MP4Recorder: " + path + ": " + result.ToString());
        done.TrySetException(std::make_exception_ptr(std::runtime_error(result.ToString())));
      }
    });
  }

  void Push(Job job) {
    std::unique_lock lock(mutex);
    if (job.kind == Job::Picture) {
      // Only pictures wait here. With six queued, the next commit holds its caller until the
      // encoder takes one; sound and Finish go straight in.
      changed.wait(lock, [&] { return pictures < kQueuedPictures; });
      ++pictures;
    }
    jobs.push_back(std::move(job));
    changed.notify_all();
  }
};

MP4Recorder::MP4Recorder(const Settings& settings) : settings_(settings), encoder_(std::make_unique<Encoder>()) {}

// Without an earlier FinishWriting the file is finished here. The join waits for every queued job
// to be handled, and it must come before encoder_ is freed, because Run works on it to the end.
MP4Recorder::~MP4Recorder() {
  if (!finished_) {
    encoder_->Push({Encoder::Job::Finish, {}, {}, 0});
    finished_ = true;
  }
  // No thread exists when the writer failed to open.
  if (encoder_->thread.joinable()) encoder_->thread.join();
}

std::unique_ptr<MP4Recorder> MP4Recorder::Create(const Settings& in) {
  Settings settings = in;
  if (settings.width <= 0 || settings.height <= 0 || settings.width % 2 || settings.height % 2 || settings.frameRate <= 0) {
    Debug::LogError("MP4Recorder: " + std::to_string(settings.width) + "x" + std::to_string(settings.height) + " at " +
                    std::to_string(settings.frameRate) + " fps cannot be recorded (sizes must be even)");
    return nullptr;
  }
  if (settings.path.empty()) settings.path = DefaultPath();
  MP4WriterSettings w;
  w.path = settings.path.string();
  w.videoEncoder = settings.codec == VideoCodec::HEVC ? "libx265" : "libx264";
  w.width = settings.width;
  w.height = settings.height;
  w.frameRate = settings.frameRate;
  w.videoBitRate = settings.videoBitRate;
  w.keyframeInterval = settings.keyframeInterval;
  w.audio = settings.audio;
  w.sampleRate = settings.sampleRate;
  w.channels = settings.channelCount;
  w.audioBitRate = settings.audioBitRate;
  std::unique_ptr<MP4Recorder> recorder(new MP4Recorder(settings));
  if (Status st = recorder->encoder_->writer.Open(w); !st.ok()) {
    Debug::LogError("MP4Recorder: " + w.path + ": " + st.ToString());
    // No thread will take a Finish job, so this keeps the destructor from queuing one.
    recorder->finished_ = true;
    return nullptr;
  }
  // The thread gets the Encoder's own address, which stays the same when the recorder's unique_ptr
  // is handed to the caller.
  Encoder* encoder = recorder->encoder_.get();
  encoder->path = w.path;
  encoder->thread = std::thread([encoder] { encoder->Run(); });
  return recorder;
}

void MP4Recorder::CommitFrame(std::span<const std::uint8_t> rgba, std::int64_t timestampNs) {
  // Four bytes per pixel. A shorter buffer is refused, while bytes beyond this size are ignored.
  const std::size_t size = std::size_t(settings_.width) * settings_.height * 4;
  if (finished_ || rgba.size() < size) {
    Debug::LogError("MP4Recorder: a picture of " + std::to_string(rgba.size()) + " bytes for " +
                    std::to_string(settings_.width) + "x" + std::to_string(settings_.height) + " is refused");
    return;
  }
  // Nanoseconds become a frame number, rounded to the nearest: at 30 fps, 110 ms is 3.3 frames and
  // gives 3.
  const auto pts = std::int64_t(std::llround(double(timestampNs) * settings_.frameRate / 1e9));
  encoder_->Push({Encoder::Job::Picture, {rgba.begin(), rgba.begin() + std::ptrdiff_t(size)}, {}, pts});
}

void MP4Recorder::CommitFrame(const Texture2D& texture, std::int64_t timestampNs) {
  if (texture.width() != settings_.width || texture.height() != settings_.height ||
      texture.format() != TextureFormat::RGBA32) {
    Debug::LogError("MP4Recorder: texture '" + texture.name() + "' is not RGBA32 of the recording's size");
    return;
  }
  CommitFrame(texture.GetRawTextureData(), timestampNs);
}

// Only the first block's stamp has an effect, through the silence put before it; later blocks
// follow on directly. Samples are dropped without a log entry once finished or when the recording
// has no audio.
void MP4Recorder::CommitSamples(std::span<const float> samples, std::int64_t timestampNs) {
  if (finished_ || !settings_.audio) return;
  Encoder::Job job{Encoder::Job::Sound, {}, {}, 0};
  if (!startedSound_) {
    // Sound that starts after the first picture is placed by silence before it.
    const auto lead = std::int64_t(double(std::max<std::int64_t>(0, timestampNs)) * settings_.sampleRate / 1e9);
    // A first block at 0.5 s, with 48000 Hz and two channels, gets 24000 frames of silence, or
    // 48000 zeros. The lead is capped at ten seconds, which bounds the memory a large stamp can
    // ask for, and a negative stamp counts as zero.
    job.samples.assign(std::size_t(std::min<std::int64_t>(lead, 10LL * settings_.sampleRate)) * settings_.channelCount, 0.0f);
    startedSound_ = true;
  }
  job.samples.insert(job.samples.end(), samples.begin(), samples.end());
  encoder_->Push(std::move(job));
}

// Does not wait for the encoder. Further calls queue nothing and return the task of the same
// completion source.
Task<std::string> MP4Recorder::FinishWriting() {
  if (!finished_) {
    finished_ = true;
    encoder_->Push({Encoder::Job::Finish, {}, {}, 0});
  }
  return encoder_->done.GetTask();
}

}  // namespace Engine
