/*
 * Reads and changes the audio settings held by the shared AudioSystem: the configuration, the
 * restart count, the change event and the time-scale choice. Reset checks its argument before it
 * touches anything, so a refused configuration neither stops a source nor raises the count.
 */
#include "engine/audio/AudioSettings.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace Engine {

AudioConfiguration AudioSettings::GetConfiguration() { return AudioSystem::shared().configuration; }

bool AudioSettings::Reset(const AudioConfiguration& configuration) {
  // Both ends of the range are accepted: 8000 and 192000 pass, 7999 does not.
  if (configuration.sampleRate < 8000 || configuration.sampleRate > 192000 || configuration.dspBufferSize < 1) {
    Debug::LogError("AudioSettings.Reset: sample rate " + std::to_string(configuration.sampleRate) +
                    " and buffer size " + std::to_string(configuration.dspBufferSize) + " are not a configuration");
    return false;
  }
  AudioSystem::StopAll();
  AudioSystem::shared().configuration = configuration;
  ++AudioSystem::shared().resetCount;
  return true;
}

Event<bool>& AudioSettings::OnAudioConfigurationChanged() { return AudioSystem::shared().configurationChanged; }

int AudioSettings::resetCount() { return AudioSystem::shared().resetCount; }

bool AudioSettings::followsTimeScale() { return AudioSystem::shared().followsTimeScale; }
void AudioSettings::SetFollowsTimeScale(bool on) { AudioSystem::shared().followsTimeScale = on; }

}  // namespace Engine
