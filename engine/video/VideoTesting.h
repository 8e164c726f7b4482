// What the video tests share: a temporary folder, small videos made on the spot (by the recorder,
// or encoded straight with the writer), the colour of each test picture, and waits that tick frames
// against a bound of real time (decoding runs on the wall clock). Tests only; main thread.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/math/Color32.h"
#include "engine/video/MP4Recorder.h"
#include "engine/video/MP4Writer.h"

namespace Engine::VideoTesting {

using namespace std::chrono_literals;

class TempFolder {
 public:
  TempFolder() {
    static int counter = 0;
    path_ = std::filesystem::path(::testing::TempDir()) /
            ("video-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// How long a test waits in real time for the decoder and encoder threads before it fails.
inline constexpr std::chrono::milliseconds kRealTimeBudget = 20s;

// Picture i is one flat colour, far from its neighbours, so a decoded picture tells its index.
inline Color32 ColourOf(int i) {
  return Color32(std::uint8_t((i * 67) % 200 + 30), std::uint8_t(220 - (i * 41) % 180), std::uint8_t((i % 2) * 160 + 40), 255);
}
inline std::vector<std::uint8_t> Picture(int i, int width, int height) {
  std::vector<std::uint8_t> rgba(std::size_t(width) * height * 4);
  const Color32 c = ColourOf(i);
  for (std::size_t p = 0; p < rgba.size(); p += 4) rgba[p] = c.r, rgba[p + 1] = c.g, rgba[p + 2] = c.b, rgba[p + 3] = 255;
  return rgba;
}
// A 440 Hz tone of this amplitude, stereo, from sample `from` on.
inline std::vector<float> Tone(std::size_t frames, float amplitude, std::size_t from = 0) {
  std::vector<float> samples(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    samples[2 * i] = samples[2 * i + 1] = amplitude * float(std::sin(2 * M_PI * 440.0 * double(from + i) / 48000.0));
  }
  return samples;
}
inline bool Near(Color32 a, Color32 b, int tolerance = 14) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

struct Clip {
  int frames = 30;
  double fps = 30;
  int width = 64, height = 48;
  bool sound = true;
  float amplitude = 0.5f;
};

// Recorded by the recorder, stamped by picture index.
inline std::string Record(TestEngine& engine, const std::filesystem::path& path, const Clip& clip,
                          VideoCodec codec = VideoCodec::H264) {
  MP4Recorder::Settings settings;
  settings.width = clip.width;
  settings.height = clip.height;
  settings.frameRate = float(clip.fps);
  settings.codec = codec;
  settings.audio = clip.sound;
  settings.path = path;
  auto recorder = MP4Recorder::Create(settings);
  if (!recorder) return {};
  const std::size_t perPicture = std::size_t(48000 / clip.fps);
  for (int i = 0; i < clip.frames; ++i) {
    const auto stamp = std::int64_t(double(i) * 1e9 / clip.fps);
    recorder->CommitFrame(Picture(i, clip.width, clip.height), stamp);
    if (clip.sound) recorder->CommitSamples(Tone(perPicture, clip.amplitude, i * perPicture), stamp);
  }
  auto done = recorder->FinishWriting();
  if (!engine.FramesUntilInRealTime([&] { return done.IsCompleted(); }, kRealTimeBudget) ||
      !done.IsCompletedSuccessfully())
    return {};
  return done.Result();
}

// Encoded here with another codec (MPEG-4 part 2), without the recorder.
inline std::string Encode(const std::filesystem::path& path, const Clip& clip) {
  MP4WriterSettings settings;
  settings.path = path.string();
  settings.videoEncoder = "mpeg4";
  settings.width = clip.width;
  settings.height = clip.height;
  settings.frameRate = clip.fps;
  settings.videoBitRate = 2'000'000;
  settings.audio = clip.sound;
  MP4Writer writer;
  if (!writer.Open(settings).ok()) return {};
  const std::size_t perPicture = std::size_t(48000 / clip.fps);
  for (int i = 0; i < clip.frames; ++i) {
    if (!writer.WritePicture(Picture(i, clip.width, clip.height).data(), i).ok()) return {};
    if (clip.sound && !writer.WriteAudio(Tone(perPicture, clip.amplitude, i * perPicture).data(), perPicture).ok())
      return {};
  }
  return writer.Close().ok() ? settings.path : std::string();
}

// The root mean square of the 10 ms blocks that carry sound (decoding may leave gaps while the
// machine is busy), or 0 when none does.
inline double SoundingRms(const std::vector<float>& samples) {
  double sum = 0;
  std::size_t count = 0;
  for (std::size_t block = 0; block + 960 <= samples.size(); block += 960) {
    double s = 0;
    for (std::size_t i = block; i < block + 960; ++i) s += double(samples[i]) * samples[i];
    if (s / 960 < 1e-4) continue;
    sum += s;
    count += 960;
  }
  return count ? std::sqrt(sum / double(count)) : 0;
}

}  // namespace Engine::VideoTesting
