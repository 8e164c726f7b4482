// Microphone: the stand-in for the phone's microphones. Start gives a mono clip that fills as real
// time passes (Time::realtimeSinceStartup), from the input a test gave the device (a clip, once or
// looped) or silence; a looping recording wraps around its clip, a plain one ends when the clip is
// full. Process-wide; main thread only.
//
//   Engine::Microphone::TEST_SetInput("", voiceClip, false);       // what the device "hears"
//   auto rec = Engine::Microphone::Start("", true, 10, 16000);     // "" is the default device
//   ... frames pass ...
//   int at = Engine::Microphone::GetPosition("");                  // samples written so far, wrapped
//   Engine::Microphone::End("");
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

class Microphone {
 public:
  // The device names; one "Microphone" unless a test sets others.
  static std::vector<std::string> devices();
  // Null (with an error) for an unknown device or no device at all, a length outside 1..3600 s or
  // a frequency outside 1..192000. Starting a device that records starts it afresh.
  static std::shared_ptr<AudioClip> Start(std::string_view deviceName, bool loop, int lengthSec, int frequency);
  static void End(std::string_view deviceName);
  static bool IsRecording(std::string_view deviceName);
  // The sample the recording writes next (wrapped for a looping one); 0 when not recording.
  static int GetPosition(std::string_view deviceName);
  // Any frequency from 1 to 192000 Hz.
  static void GetDeviceCaps(std::string_view deviceName, int& minFreq, int& maxFreq);

  // Tests only: the devices there are, and what one of them hears (null: silence). The input's
  // first channel is taken, resampled to the recording's frequency by the nearest earlier sample.
  static void TEST_SetDevices(std::vector<std::string> names);
  static void TEST_SetInput(std::string_view deviceName, std::shared_ptr<AudioClip> input, bool loopInput);
};

}  // namespace Engine
