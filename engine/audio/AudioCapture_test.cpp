/*
 * Plays clips and streams on the test engine, captures the output and compares single samples with
 * levels worked out by hand. An engine frame of 10 ms gives 480 stereo frames, which is 960
 * floats. A capture has to exist before the frames it should record are stepped. The tests that
 * loop over cases reset the engine after each one, because the expected values count on a single
 * source playing.
 */
#include "engine/audio/AudioCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

// Frames of 10 ms: 480 output frames each.
class AudioCaptureTest : public ::testing::Test {
 protected:
  // A mono clip whose sample i holds (i + 1) / 1000 (a ramp), or a constant level.
  static std::shared_ptr<AudioClip> Ramp(int samples, int frequency) {
    auto clip = AudioClip::Create("ramp", samples, 1, frequency);
    std::vector<float> data(samples);
    // Starting at 0.001 rather than 0 lets the first sample be told from silence.
    for (int i = 0; i < samples; ++i) data[i] = float(i + 1) / 1000.0f;
    clip->SetData(data, 0);
    return clip;
  }
  static std::shared_ptr<AudioClip> Level(float level) {
    // One second of stereo, far longer than the 30 ms a test plays at most, so the level never
    // runs out.
    auto clip = AudioClip::Create("level", 48000, 2, 48000);
    clip->SetData(std::vector<float>(96000, level), 0);
    return clip;
  }
  AudioSource* Play(std::shared_ptr<AudioClip> clip) {
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(std::move(clip));
    source->Play();
    return source;
  }

  TestEngine engine{0.01};
};

TEST_F(AudioCaptureTest, MixCarriesVolumeMuteGroupsAndTheListener) {
  struct Case {
    const char* name;
    float volume;
    bool mute;
    // Decibels: the gain is 10^(dB/20), so -6.0206 gives 0.5 and the clip's level of 0.5 comes out
    // as 0.25.
    float groupDb;
    float listener;
    float expected;
  } cases[] = {
      {"full", 1, false, 0, 1, 0.5f},
      {"half volume", 0.5f, false, 0, 1, 0.25f},
      {"muted", 1, true, 0, 1, 0},
      {"group at -6 dB", 1, false, -6.0206f, 1, 0.25f},
      {"listener at a quarter", 1, false, 0, 0.25f, 0.125f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mixer = AudioMixer::Create({"Main", {"Master"}, {}});
    mixer->groups()[0]->SetVolumeDb(c.groupDb);
    AudioSource* source = Play(Level(0.5f));
    source->SetVolume(c.volume);
    source->SetMute(c.mute);
    source->SetOutputAudioMixerGroup(mixer->groups()[0]);
    AudioListener::SetVolume(c.listener);
    AudioCapture mix;
    engine.Frames(3);
    const std::vector<float> pcm = mix.Take();
    ASSERT_EQ(pcm.size(), 3u * 480 * 2);
    EXPECT_NEAR(pcm[0], c.expected, 1e-4);
    // The last sample is checked as well as the first, so a level that drifts or fades across the
    // three frames fails.
    EXPECT_NEAR(pcm.back(), c.expected, 1e-4);
    ResetForTests();
  }
}

TEST_F(AudioCaptureTest, PitchAndLoopsFollowThePlayPosition) {
  struct Case {
    const char* name;
    float pitch;
    bool loop;
    int clipSamples;
  } cases[] = {
      {"pitch 1", 1, false, 4800},
      {"pitch 2", 2, false, 4800},
      {"half speed", 0.5f, false, 4800},
      {"short loop", 1, true, 300},
      {"short, once", 1, false, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // At 48 kHz a clip sample is an output frame at pitch 1.
    AudioSource* source = Play(Ramp(c.clipSamples, 48000));
    source->SetPitch(c.pitch);
    source->SetLoop(c.loop);
    AudioCapture capture{Ref<AudioSource>(source)};
    engine.Frames(3);
    const std::vector<float> pcm = capture.Take();
    ASSERT_EQ(pcm.size(), 3u * 480 * 2);
    // 479 and 480 lie on either side of an engine frame boundary, where a slip in the play
    // position would show; 1439 is the last of the 1440 frames.
    for (int k : {0, 1, 220, 479, 480, 1000, 1439}) {
      const double position = k * double(c.pitch);
      double expected = 0;
      // With the 300-sample loop, output frame 1000 reads position 100 and expects 0.101. Without
      // the loop, positions from 300 on expect silence.
      if (c.loop) expected = (std::fmod(position, c.clipSamples) + 1) / 1000.0;
      else if (position < c.clipSamples) expected = (position + 1) / 1000.0;
      // The tolerance is one step of the ramp. At half speed, frame 1 falls between two samples,
      // and a value taken from either of them or from between them passes.
      EXPECT_NEAR(pcm[2 * k], expected, 1e-3) << "frame " << k;
      EXPECT_FLOAT_EQ(pcm[2 * k], pcm[2 * k + 1]) << "mono reaches both sides";
    }
    // 1440 output frames use up 1440 * pitch clip samples: at pitch 2 that is 2880 of 4800, so the
    // source still plays, while the 300-sample clip played once has ended.
    EXPECT_EQ(source->isPlaying(), c.loop || c.clipSamples * 1.0 > 1440 * c.pitch);
    ResetForTests();
  }
}

TEST_F(AudioCaptureTest, OneSourceAloneWhileTheMixHearsEverything) {
  AudioSource* music = Play(Level(0.25f));
  AudioSource* voice = Play(Level(0.5f));
  auto stream = std::make_shared<AudioStream>();
  stream->volume = 0.5f;
  AudioSystem::AddDirect(stream);
  // 960 frames last exactly two engine frames. At the stream's volume of 0.5 they add 0.25 to the
  // mix.
  stream->Append(std::vector<float>(2 * 960, 0.5f));
  AudioCapture mix;
  AudioCapture alone{Ref<AudioSource>(voice)};
  engine.Frames(3);
  const std::vector<float> all = mix.Take(), one = alone.Take();
  ASSERT_EQ(all.size(), one.size());
  EXPECT_NEAR(all[0], 0.25f + 0.5f + 0.25f, 1e-5);
  EXPECT_NEAR(one[0], 0.5f, 1e-5);
  // The left sample of the third engine frame, where only the two clips are left.
  EXPECT_NEAR(all[2 * 960], 0.25f + 0.5f, 1e-5) << "the stream ran dry after two frames";
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(voice->mute()) << "capturing a source leaves it audible";
  EXPECT_EQ(stream->frames(), 0u) << "the device took the stream as it played";
}

TEST_F(AudioCaptureTest, StreamThroughASourceFollowsItsVolumeAndPause) {
  auto* source = GameObject::Create("Video")->AddComponent<AudioSource>();
  auto stream = std::make_shared<AudioStream>();
  source->SetStream(stream);
  source->SetVolume(0.5f);
  AudioCapture capture{Ref<AudioSource>(source)};
  stream->Append(std::vector<float>(2 * 480, 0.8f));
  // Plays the first batch: 0.8 at a volume of 0.5 gives 0.4.
  engine.Frames(1);
  stream->Append(std::vector<float>(2 * 480, 0.8f));
  AudioListener::SetPause(true);
  // The paused frame still adds its 480 frames to the capture, as zeros, so the recording keeps
  // pace with engine time.
  engine.Frames(1);
  const std::vector<float> pcm = capture.Take();
  ASSERT_EQ(pcm.size(), 2u * 480 * 2);
  EXPECT_NEAR(pcm[0], 0.4f, 1e-6);
  EXPECT_NEAR(pcm[2 * 480], 0, 1e-6) << "the listener's pause silences it";
}

TEST_F(AudioCaptureTest, NoCaptureNoMixingAndAGoneSourceIsSilence) {
  auto* source = Play(Level(0.5f));
  engine.Frames(2);
  auto capture = std::make_unique<AudioCapture>(Ref<AudioSource>(source));
  engine.Frames(1);
  // Three frames have run, but only the last one, after the capture was made, is counted.
  EXPECT_EQ(capture->totalFrames(), 480) << "nothing was mixed before the capture began";
  // Destroyed between two frames, so the first 480 captured frames hold sound and the next 480 are
  // silent.
  DestroyImmediate(source->gameObject());
  engine.Frames(1);
  const std::vector<float> pcm = capture->Take();
  ASSERT_EQ(pcm.size(), 2u * 480 * 2);
  EXPECT_NEAR(pcm[0], 0.5f, 1e-6);
  EXPECT_EQ(pcm.back(), 0);
}

}  // namespace
}  // namespace Engine
