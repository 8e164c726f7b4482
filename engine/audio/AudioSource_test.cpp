/*
 * Steps an engine in fixed frames and checks the play position, play state and audible volume of
 * its sources. Most tests make a source, set it up, play it, run a number of frames and read the
 * position back. At pitch 1 a frame moves a clip by 125 samples, and the expected numbers follow
 * from that.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// Frames of 1/8 s and clips of 1000 samples a second keep every position exact.
class AudioSourceTest : public ::testing::Test {
 protected:
  // The clip is set after the component is added, so play-on-awake finds no clip and the source is
  // still stopped when a test gets it.
  AudioSource* MakeSource(float seconds = 1) {
    auto* go = GameObject::Create("Speaker");
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(Clip(seconds));
    return source;
  }
  static std::shared_ptr<AudioClip> Clip(float seconds) {
    // One channel at 1000 Hz: 0.25 s makes 250 samples, which last two frames at pitch 1.
    return AudioClip::Create("clip", static_cast<int>(seconds * 1000), 1, 1000);
  }

  TestEngine engine{0.125};
};

// Each case starts a clip of 1000 samples at 0. Pitch 2 moves 250 a frame, so three frames give
// 0.75 s and the fourth reaches the end. Pitch 3 moves 375, so three frames give 1125, which the
// loop wraps to 125, or 0.125 s.
TEST_F(AudioSourceTest, PositionMovesByFrameTimeAndPitchUntilTheClipEnds) {
  struct Case {
    float pitch;
    bool loop;
    int frames;
    float time;
    bool playing;
  };
  const Case cases[] = {
      {1, false, 7, 0.875f, true},  {1, false, 8, 0, false},      // reaches the end: stops, back to 0
      {2, false, 3, 0.75f, true},   {2, false, 4, 0, false},      //
      {0.5f, false, 9, 0.5625f, true}, {1, true, 10, 0.25f, true},  // a loop wraps
      {3, true, 3, 0.125f, true},   {0, false, 20, 0, true},      // pitch 0 holds still
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << (c.loop ? " loop " : " ") << c.frames << " frames");
    AudioSource* s = MakeSource();
    s->SetPitch(c.pitch);
    s->SetLoop(c.loop);
    s->Play();
    engine.Frames(c.frames);
    EXPECT_FLOAT_EQ(s->time(), c.time);
    EXPECT_EQ(s->isPlaying(), c.playing);
    DestroyImmediate(s->gameObject());
  }
}

// From sample 500, two frames lead to 250 and two more to 0, which is still inside the clip. The
// fifth leads to -125 and ends it.
TEST_F(AudioSourceTest, NegativePitchPlaysBackwardsFromWhereItStands) {
  AudioSource* s = MakeSource();
  s->SetTime(0.5f);
  s->SetPitch(-1);
  s->Play();
  engine.Frames(2);
  EXPECT_FLOAT_EQ(s->time(), 0.25f);
  engine.Frames(2);
  EXPECT_TRUE(s->isPlaying()) << "the first sample still plays";
  engine.Frames(1);
  EXPECT_FALSE(s->isPlaying());
}

// Calls Play from inside a frame, which a test body running between frames cannot do.
class PlaysInUpdate : public Behaviour {
 public:
  void Update() override {
    if (Time::frameCount() == 2) GetComponent<AudioSource>()->Play();
  }
};

TEST_F(AudioSourceTest, PlayCountsFromTheFrameAfterTheCall) {
  AudioSource* s = MakeSource();
  s->gameObject()->AddComponent<PlaysInUpdate>();
  // Play is called during the second of these frames, so neither of them moves the clip; the next
  // one moves it by 125.
  engine.Frames(2);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->timeSamples(), 0);
  engine.Frames(1);
  EXPECT_EQ(s->timeSamples(), 125);
}

TEST_F(AudioSourceTest, PlayDelayedWaitsPlayingThenStarts) {
  AudioSource* s = MakeSource();
  s->PlayDelayed(0.25f);
  // The delay of 0.25 s is exactly two frames, so it is used up here with no time left over for
  // the clip.
  engine.Frames(2);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->timeSamples(), 0);
  engine.Frames(1);
  EXPECT_EQ(s->timeSamples(), 125);
}

TEST_F(AudioSourceTest, OneShotsPlayOnTopAndEndOnTheirOwn) {
  AudioSource* s = MakeSource();
  s->PlayOneShot(Clip(0.25f), 0.5f);
  engine.Frames(1);
  // The first shot has one of its two frames behind it. This one starts later by a frame and so
  // outlasts it by a frame.
  s->PlayOneShot(Clip(0.25f));
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->timeSamples(), 0) << "one-shots leave the clip's position alone";
  engine.Frames(1);
  EXPECT_TRUE(s->isPlaying()) << "the first shot ends here, the second plays on";
  engine.Frames(1);
  EXPECT_FALSE(s->isPlaying());

  // Stop has to end a one-shot even though the clip itself is not playing.
  s->PlayOneShot(Clip(0.25f));
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  LogCapture log;
  s->PlayOneShot(nullptr);
  EXPECT_TRUE(log.Contains(LogType::Warning, "no clip"));
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndPlayStartsAgain) {
  AudioSource* s = MakeSource();
  s->Play();
  engine.Frames(2);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  // These four frames must not count: the position stays at 250 samples and the first frame after
  // UnPause brings it to 375.
  engine.Frames(4);
  EXPECT_FLOAT_EQ(s->time(), 0.25f);
  s->UnPause();
  engine.Frames(1);
  EXPECT_FLOAT_EQ(s->time(), 0.375f);
  // Play on a source that is already playing goes back to 0 at once, before another frame runs.
  s->Play();
  EXPECT_EQ(s->timeSamples(), 0);
  s->Stop();
  s->SetTime(0.5f);
  s->Play();
  engine.Frames(1);
  EXPECT_FLOAT_EQ(s->time(), 0.625f) << "a stopped source starts where SetTime put it";
}

TEST_F(AudioSourceTest, TheListenerPausesAllButSourcesThatIgnoreIt) {
  AudioSource* plain = MakeSource();
  AudioSource* ui = MakeSource();
  ui->SetIgnoreListenerPause(true);
  plain->Play();
  ui->Play();
  AudioListener::SetPause(true);
  // The source that ignores the pause moves 2 x 125 samples while the other holds at 0 and starts
  // from there once the pause ends.
  engine.Frames(2);
  EXPECT_EQ(plain->timeSamples(), 0);
  EXPECT_EQ(ui->timeSamples(), 250);
  AudioListener::SetPause(false);
  engine.Frames(1);
  EXPECT_EQ(plain->timeSamples(), 125);
}

TEST_F(AudioSourceTest, TimeScaleLeavesAudioAloneUnlessAsked) {
  AudioSource* s = MakeSource();
  s->Play();
  Time::SetTimeScale(0);
  // With a time scale of 0 the unscaled frame time still moves the clip by 250 samples. Once audio
  // follows the scale, a frame is worth no time and the position holds.
  engine.Frames(2);
  EXPECT_EQ(s->timeSamples(), 250);
  AudioSettings::SetFollowsTimeScale(true);
  engine.Frames(2);
  EXPECT_EQ(s->timeSamples(), 250);
  Time::SetTimeScale(1);
}

TEST_F(AudioSourceTest, AudibleVolumeMultipliesSourceGroupAndListener) {
  auto mixer = AudioMixer::Create({"Main", {"Master", "Master/BGM"}, {{"BGMVolume", "Master/BGM", 0}}});
  AudioSource* s = MakeSource();
  s->SetVolume(0.5f);
  s->SetOutputAudioMixerGroup(mixer->FindMatchingGroups("BGM").front());
  AudioListener::SetVolume(0.5f);
  // Source 0.5, group 1 (0 dB) and listener 0.5 multiply to 0.25; -20 dB on the group then takes
  // it to 0.025.
  EXPECT_FLOAT_EQ(s->audibleVolume(), 0.25f);
  mixer->SetFloat("BGMVolume", -20);
  EXPECT_FLOAT_EQ(s->audibleVolume(), 0.025f);
  mixer->SetFloat("BGMVolume", -80);
  // An exact comparison works because -80 dB is cut to zero rather than computed.
  EXPECT_EQ(s->audibleVolume(), 0.0f);
  // Puts the group back to 0 dB, so the zero checked next can come only from the mute.
  mixer->ClearFloat("BGMVolume");
  s->SetMute(true);
  EXPECT_EQ(s->audibleVolume(), 0.0f);
  s->SetVolume(7);
  EXPECT_EQ(s->volume(), 1.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnEveryActivationAndDeactivationStops) {
  auto* speakerTemplate = GameObject::Create("Template");
  // Deactivated before the source is added, so the template itself does not start playing and only
  // the activated copy does.
  speakerTemplate->SetActive(false);
  auto* source = speakerTemplate->AddComponent<AudioSource>();
  source->SetClip(Clip(1));
  source->SetLoop(true);

  auto* copy = Instantiate(speakerTemplate);
  copy->SetActive(true);
  auto* playing = copy->GetComponent<AudioSource>();
  EXPECT_TRUE(playing->isPlaying());
  EXPECT_TRUE(playing->loop());
  EXPECT_FALSE(source->isPlaying());
  engine.Frames(2);
  // Deactivation stops the source rather than pausing it, so the position is 0 and the next
  // activation starts the clip from the beginning.
  copy->SetActive(false);
  EXPECT_FALSE(playing->isPlaying());
  EXPECT_EQ(playing->timeSamples(), 0);
  copy->SetActive(true);
  EXPECT_TRUE(playing->isPlaying());

  // Without play-on-awake nothing restarts the clip, which shows that the earlier playing state
  // does not survive a deactivation.
  playing->SetPlayOnAwake(false);
  copy->SetActive(false);
  copy->SetActive(true);
  EXPECT_FALSE(playing->isPlaying());
}

TEST_F(AudioSourceTest, PositionOutsideTheClipIsRefusedAndANewClipStops) {
  AudioSource* s = MakeSource();
  s->Play();
  engine.Frames(1);
  LogCapture log;
  // 1.5 s is sample 1500 of a 1000-sample clip and -1 lies before its start. Each call warns once
  // and leaves the 125 reached in the first frame.
  s->SetTime(1.5f);
  s->SetTimeSamples(-1);
  EXPECT_EQ(log.Count(LogType::Warning), 2);
  EXPECT_EQ(s->timeSamples(), 125);
  s->SetClip(Clip(2));
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->timeSamples(), 0);
}

TEST_F(AudioSourceTest, ADeviceResetStopsEverySource) {
  AudioSource* a = MakeSource();
  AudioSource* b = MakeSource();
  a->Play();
  // One source plays a clip and the other only a one-shot, so the reset has to end both kinds of
  // sound.
  b->PlayOneShot(Clip(1));
  int heard = 0;
  // Resets from inside the notification, as an app would when its output device changes.
  AudioSettings::OnAudioConfigurationChanged().Add([&](bool changed) {
    heard += changed;
    AudioSettings::Reset(AudioSettings::GetConfiguration());
  });
  AudioSettings::TEST_RaiseConfigurationChanged(true);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(AudioSettings::resetCount(), 1);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_FALSE(b->isPlaying());

  LogCapture log;
  AudioConfiguration bad;
  // Below the lower limit of 8000, so the call must fail and leave both the 48000 Hz rate and the
  // count of one restart alone.
  bad.sampleRate = 100;
  EXPECT_FALSE(AudioSettings::Reset(bad));
  EXPECT_EQ(AudioSettings::outputSampleRate(), 48000);
  EXPECT_EQ(AudioSettings::resetCount(), 1);
}

}  // namespace
}  // namespace Engine
