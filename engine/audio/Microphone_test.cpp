/*
 * Drives the microphone with a clock the tests control, so every expected position is exact. Ramp
 * inputs make each recorded value tell which input sample it came from. The tests cover a plain
 * recording that fills up, a looping one that wraps and resamples, and the requests that must be
 * refused.
 */
#include "engine/audio/Microphone.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

// Real time moves 1/8 s a frame under the test clock.
class MicrophoneTest : public ::testing::Test {
 protected:
  // A ramp: sample i holds i / 1000.
  static std::shared_ptr<AudioClip> Ramp(int samples, int frequency) {
    auto clip = AudioClip::Create("ramp", samples, 1, frequency);
    std::vector<float> data(samples);
    for (int i = 0; i < samples; ++i) data[i] = i / 1000.0f;
    clip->SetData(data, 0);
    return clip;
  }
  TestEngine engine{0.125};
};

TEST_F(MicrophoneTest, RecordsTheInputAsRealTimePasses) {
  EXPECT_EQ(Microphone::devices(), std::vector<std::string>{"Microphone"});
  // 300 samples at 1000 Hz last 0.3 s, less than the one-second clip, so the rest must be silence.
  Microphone::TEST_SetInput("", Ramp(300, 1000), false);
  auto clip = Microphone::Start("Microphone", false, 1, 1000);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 1000);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(Microphone::GetPosition(""), 0);
  // Two frames are 0.25 s, or 250 samples, the last at index 249.
  engine.Frames(2);
  EXPECT_EQ(Microphone::GetPosition(""), 250);
  EXPECT_FLOAT_EQ(clip->data()[249], 0.249f);
  engine.clock().AdvanceRealTime(0.25);  // a long frame: real time, no tick
  // No frame hook has run since the clock moved; GetPosition itself catches up to 0.5 s.
  EXPECT_EQ(Microphone::GetPosition(""), 500);
  EXPECT_FLOAT_EQ(clip->data()[299], 0.299f);
  EXPECT_EQ(clip->data()[300], 0.0f) << "silence after the input ends";
  // Four more frames reach 1.0 s, exactly the clip's 1000 samples.
  engine.Frames(4);
  EXPECT_FALSE(Microphone::IsRecording("")) << "a plain recording ends when its clip is full";
  EXPECT_EQ(Microphone::GetPosition(""), 0);
}

TEST_F(MicrophoneTest, ALoopingRecordingWrapsAndResamplesItsInput) {
  Microphone::TEST_SetInput("", Ramp(4000, 2000), true);
  auto clip = Microphone::Start("", true, 1, 1000);
  engine.Frames(10);  // 1.25 s
  EXPECT_TRUE(Microphone::IsRecording(""));
  // 1250 samples into a clip of 1000 leave the position at 250.
  EXPECT_EQ(Microphone::GetPosition(""), 250);
  // Sample 1100 of the recording took input sample 2200; it sits at 100 after the wrap.
  EXPECT_FLOAT_EQ(clip->data()[100], 2.2f);
  EXPECT_FLOAT_EQ(clip->data()[900], 1.8f);
  Microphone::End("");
  EXPECT_FALSE(Microphone::IsRecording(""));
  // Would bring the time to 1.5 s, past the point where sample 1300 is due.
  engine.Frames(2);
  // Sample 300 was written at 0.3 s; going on, sample 1300 would have overwritten it with 2.6.
  EXPECT_FLOAT_EQ(clip->data()[300], 0.6f) << "nothing is written after End";
}

TEST_F(MicrophoneTest, UnknownDevicesAndBadSettingsGiveNoClip) {
  Microphone::TEST_SetDevices({"Front", "Back"});
  int minFreq = 0, maxFreq = 0;
  Microphone::GetDeviceCaps("Back", minFreq, maxFreq);
  EXPECT_EQ(maxFreq, 192000);
  LogCapture log;
  // The default name is unknown here because the list above replaced it.
  EXPECT_EQ(Microphone::Start("Microphone", false, 1, 1000), nullptr);
  EXPECT_EQ(Microphone::Start("Back", false, 0, 1000), nullptr);
  EXPECT_EQ(Microphone::Start("Back", false, 1, 0), nullptr);
  // One error each for the unknown device, the zero length and the zero frequency.
  EXPECT_EQ(log.Count(LogType::Error), 3);
  auto back = Microphone::Start("Back", false, 1, 8000);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(Microphone::IsRecording("Back"));
  EXPECT_FALSE(Microphone::IsRecording("")) << "the default device is the first, which does not record";
  Microphone::TEST_SetDevices({});
  // With an empty list even the default name finds no device.
  EXPECT_EQ(Microphone::Start("", false, 1, 1000), nullptr);
}

}  // namespace
}  // namespace Engine
