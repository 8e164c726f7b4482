/*
 * Drives a LinkPlayer with two video players and a freshly recorded clip, checking the delay, the
 * sound's level and the end of the link, then the error for an unknown link. Waits are bounded by
 * real time, because decoding keeps its own pace beside the engine's fixed steps.
 */
#include "engine/video/LinkPlayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioCapture.h"
#include "engine/core/GameObject.h"
#include "engine/video/VideoTesting.h"

namespace Engine {
namespace {

using namespace VideoTesting;

class LinkPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* screen = GameObject::Create("Screen");
    picture = screen->AddComponent<VideoPlayer>();
    // With play-on-awake off on both players, only the link can start them.
    picture->SetPlayOnAwake(false);
    picture->SetSkipOnDrop(false);
    auto* speaker = GameObject::Create("Speaker");
    source = speaker->AddComponent<AudioSource>();
    link = speaker->AddComponent<LinkPlayer>();
    sound = speaker->AddComponent<VideoPlayer>();
    sound->SetPlayOnAwake(false);
    link->SetPicturePlayer(picture);
    link->SetAudioPlayer(sound);
    link->SetAudioSource(source);
  }

  TestEngine engine{1.0 / 30};
  TempFolder folder;
  VideoPlayer* picture = nullptr;
  VideoPlayer* sound = nullptr;
  AudioSource* source = nullptr;
  LinkPlayer* link = nullptr;
};

TEST_F(LinkPlayerTest, PlaysTheMappedFilesWithTheSoundDelayedIntoItsSource) {
  const std::string url = "https://video.example/watch?v=abc";
  // No sound file is mapped, so the sound player has to take the sound from the clip itself.
  LinkPlayerDriver::Map(url, Record(engine, folder.path() / "link.mp4", Clip{30, 30, 32, 32, true, 0.5f}));
  link->SetQuality(LinkQuality::HD);
  link->SetAudioDelayOffset(0.4f);
  // Capturing begins before Play, so the start of the sound is not missed.
  AudioCapture heard{Ref<AudioSource>(source)};
  link->Play(url);
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return sound->isPlaying(); }, kRealTimeBudget));
  EXPECT_GE(picture->time(), 0.4 - 1e-6) << "the sound waits for the delay";
  EXPECT_EQ(picture->audioOutputMode(), VideoAudioOutputMode::None);
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return link->isPaused(); }, kRealTimeBudget)) << "the end of the link reads as paused";
  EXPECT_FALSE(link->isPlaying());
  // A busy machine decodes the delayed sound behind the picture: what it plays may still come after.
  std::vector<float> played = heard.Take();
  // The pieces are joined because each Take yields what arrived since the one before. The outcome
  // of this wait is not asserted: if nothing ever sounds, the level check below fails.
  engine.FramesUntilInRealTime([&] {
    const std::vector<float> more = heard.Take();
    played.insert(played.end(), more.begin(), more.end());
    return SoundingRms(played) > 0;
  }, kRealTimeBudget);
  // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2), about 0.354.
  EXPECT_NEAR(SoundingRms(played), 0.5 / std::sqrt(2.0), 0.03);
  ASSERT_EQ(LinkPlayerDriver::requests().size(), 1u);
  EXPECT_EQ(LinkPlayerDriver::requests()[0].quality, LinkQuality::HD);
  link->Stop();
  EXPECT_TRUE(link->url().empty());
  EXPECT_FALSE(picture->isPrepared());
}

TEST_F(LinkPlayerTest, AnUnknownLinkRaisesTheErrorAndPlaysNothing) {
  std::string error;
  link->errorReceived.Add([&](LinkPlayer*, const std::string& message) { error = message; });
  link->Play("https://video.example/watch?v=gone");
  // The message begins with the link, so finding its last word shows that the error names it.
  EXPECT_NE(error.find("gone"), std::string::npos);
  // A few frames give a player started by mistake the time to show it.
  engine.Frames(3);
  EXPECT_FALSE(picture->isPlaying());
  EXPECT_FALSE(link->isPaused());
}

}  // namespace
}  // namespace Engine
