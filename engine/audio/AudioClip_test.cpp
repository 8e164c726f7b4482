/*
 * Checks which sizes Create refuses, and that reading and writing wrap at the end of the clip.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

TEST(AudioClip, CreateRefusesSizesThatMakeNoClip) {
  struct Case {
    int samples, channels, frequency;
  };
  // In the last entry each number is valid alone, but 3 * 2^25 samples exceed the limit of 2^26.
  const Case refused[] = {{0, 1, 8000}, {-5, 1, 8000}, {10, 0, 8000}, {10, 1, 0}, {1 << 25, 3, 48000}};
  for (const Case& c : refused) {
    SCOPED_TRACE(testing::Message() << c.samples << " x " << c.channels << " @ " << c.frequency);
    // A new capture for each case, so an earlier case's error cannot satisfy the check.
    LogCapture log;
    EXPECT_EQ(AudioClip::Create("bad", c.samples, c.channels, c.frequency), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "AudioClip.Create 'bad'"));
  }
  auto clip = AudioClip::Create("ok", 22050, 2, 44100);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "ok");
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  EXPECT_EQ(clip->data().size(), 44100u);
  EXPECT_EQ(clip->data()[123], 0.0f);
}

TEST(AudioClip, DataIsInterleavedAndWrapsAtTheEnd) {
  auto clip = AudioClip::Create("ring", 4, 2, 1000);
  ASSERT_TRUE(clip->SetData(std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8}, 0));
  // From frame 3 on: frame 3, then frames 0 and 1 again.
  std::vector<float> out(6);
  ASSERT_TRUE(clip->GetData(out, 3));
  EXPECT_EQ(out, (std::vector<float>{7, 8, 1, 2, 3, 4}));

  // Three values make one and a half stereo frames: they land at indices 6, 7 and, after the wrap,
  // 0, and index 1 keeps its 2.
  ASSERT_TRUE(clip->SetData(std::vector<float>{-1, -2, -3}, 3));
  EXPECT_EQ(clip->data(), (std::vector<float>{-3, 2, 3, 4, 5, 6, -1, -2}));

  // With four frames, offset 4 is already outside; only the copying wraps, not the starting
  // offset.
  EXPECT_FALSE(clip->GetData(out, 4));
  EXPECT_FALSE(clip->SetData(out, -1));
}

}  // namespace
}  // namespace Engine
