#include "engine/window/AudioOutput.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <functional>
#include <thread>
#include <vector>

#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

constexpr int kRate = AudioCapture::kSampleRate;

// SDL's disk driver: the device writes what it plays to a file, as raw samples, at the pace of a
// real device.
class AudioOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    std::string why;
    ASSERT_TRUE(AudioOutput::Open(why)) << why;
  }
  void TearDown() override {
    AudioOutput::Close();
    std::filesystem::remove(file);
  }

  static AudioSource* PlayTone(float hertz) {
    auto clip = AudioClip::Create("tone", kRate, 1, kRate);
    std::vector<float> data(kRate);
    for (int i = 0; i < kRate; ++i) data[i] = 0.5f * std::sin(2 * 3.14159265f * hertz * float(i) / kRate);
    clip->SetData(data, 0);
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    source->SetClip(clip);
    source->Play();
    return source;
  }

  // Ticks the engine no further than a twentieth of a second ahead of what the device has played
  // (so the ring never skips a frame), until the device has played that many more blocks.
  void PlayBlocks(std::int64_t count) {
    const std::int64_t until = AudioOutput::blocks() + count;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (AudioOutput::blocks() < until) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the device stopped asking for sound";
      const std::int64_t played = AudioOutput::blocks() * AudioOutput::kBlockFrames;
      if (producedFrames < played + kRate / 20) {
        engine.Frames(1);
        producedFrames += kRate / 60;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
  }

  // The left channel of everything the device wrote.
  std::vector<float> Written() {
    AudioOutput::Close();
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = SF_FORMAT_RAW | SF_FORMAT_FLOAT;
    SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
    EXPECT_NE(f, nullptr) << sf_strerror(nullptr);
    if (!f) return {};
    std::vector<float> frames(static_cast<std::size_t>(info.frames) * 2), left;
    sf_readf_float(f, frames.data(), info.frames);
    sf_close(f);
    for (std::size_t i = 0; i < frames.size(); i += 2) left.push_back(frames[i]);
    return left;
  }

  // Sound all through: no stretch of silence where the device ran dry (a 440 Hz tone at 0.5 is
  // near zero for only a sample or two at each crossing).
  static bool Unbroken(const float* x, std::size_t n) {
    std::size_t quiet = 0;
    for (std::size_t i = 0; i < n; ++i) {
      quiet = std::abs(x[i]) < 0.05f ? quiet + 1 : 0;
      if (quiet > 24) return false;
    }
    return true;
  }

  static double Rms(const float* x, std::size_t n) {
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += double(x[i]) * x[i];
    return std::sqrt(sum / double(n));
  }

  TestEngine engine{1.0 / 60};
  std::string file =
      (std::filesystem::temp_directory_path() / ("audio-output-" + std::to_string(getpid()) + ".raw")).string();
  std::int64_t producedFrames = 0;
};

TEST_F(AudioOutputTest, TheDevicePlaysTheMixAndAMutedSourceFallsSilent) {
  AudioSource* tone = PlayTone(440);
  PlayBlocks(60);  // 0.6 s
  tone->SetMute(true);
  PlayBlocks(60);  // the ring's quarter second drains, then silence
  EXPECT_GT(AudioOutput::worstBlockNanoseconds(), 0);
  const std::vector<float> left = Written();
  ASSERT_GE(left.size(), std::size_t(kRate));

  // Somewhere in the first half lies an unbroken stretch whose pitch is the tone's.
  const std::size_t window = kRate / 10;
  std::size_t loud = 0;
  while (loud + window < left.size() / 2 && !Unbroken(&left[loud], window)) loud += window / 10;
  ASSERT_TRUE(Unbroken(&left[loud], window)) << "no tone was heard";
  EXPECT_NEAR(Rms(&left[loud], window), 0.5 / std::sqrt(2.0), 0.02);
  int crossings = 0;
  for (std::size_t i = loud + 1; i < loud + window; ++i) crossings += (left[i - 1] < 0) != (left[i] < 0);
  EXPECT_NEAR(crossings / 2.0 / 0.1, 440, 20);

  EXPECT_EQ(Rms(&left[left.size() - window], window), 0) << "the muted source is still heard";
}

}  // namespace
}  // namespace Engine
