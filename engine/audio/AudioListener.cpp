/*
 * Forwards the master volume and pause to the shared AudioSystem, so all callers read and write
 * the same two values. The volume is clamped to 0..1 on write.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/math/Mathf.h"

namespace Engine {

float AudioListener::volume() { return AudioSystem::shared().listenerVolume; }
void AudioListener::SetVolume(float volume) { AudioSystem::shared().listenerVolume = Mathf::Clamp01(volume); }
bool AudioListener::pause() { return AudioSystem::shared().listenerPaused; }
void AudioListener::SetPause(bool paused) { AudioSystem::shared().listenerPaused = paused; }

}  // namespace Engine
