// AudioSettings: the output configuration of the (null) sound device, its reset, the notification
// that the platform's audio configuration changed (a headset plugged in), and whether audio time
// follows Time::timeScale (it does not unless the app asks). Process-wide; main thread only.
//
//   Engine::AudioSettings::OnAudioConfigurationChanged().Add([](bool deviceWasChanged) {
//     if (deviceWasChanged) Engine::AudioSettings::Reset(Engine::AudioSettings::GetConfiguration());
//   });
//   Engine::AudioSettings::TEST_RaiseConfigurationChanged(true);   // what a test does for the platform
#pragma once

#include "engine/core/Event.h"

namespace Engine {

enum class AudioSpeakerMode { Mono = 1, Stereo = 2, Quad = 3, Surround = 4, Mode5point1 = 5, Mode7point1 = 6 };

struct AudioConfiguration {
  AudioSpeakerMode speakerMode = AudioSpeakerMode::Stereo;
  int dspBufferSize = 1024;
  int sampleRate = 48000;
  int numRealVoices = 32;
  int numVirtualVoices = 512;
};

class AudioSettings {
 public:
  static AudioConfiguration GetConfiguration();
  static int outputSampleRate() { return GetConfiguration().sampleRate; }
  // Restarts the output with this configuration; like a real device restart, every source stops.
  // False (with an error, nothing changed) for a sample rate outside 8000..192000 or a buffer size
  // below 1.
  static bool Reset(const AudioConfiguration& configuration);
  // How many times the output was restarted (a device restart is otherwise invisible headless).
  static int resetCount();

  // Raised with true when the output device changed. Listeners are cleared when the engine resets.
  static Event<bool>& OnAudioConfigurationChanged();
  // What the platform would do; tests only.
  static void TEST_RaiseConfigurationChanged(bool deviceWasChanged) { OnAudioConfigurationChanged().Invoke(deviceWasChanged); }

  // When on, sources advance by the scaled frame time instead of the unscaled one.
  static bool followsTimeScale();
  static void SetFollowsTimeScale(bool on);
};

}  // namespace Engine
