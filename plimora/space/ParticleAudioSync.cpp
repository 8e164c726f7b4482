/*
 * Start looks up both components first; each may be absent, and the other is then still set up.
 */
#include "plimora/space/ParticleAudioSync.h"

#include "engine/core/GameObject.h"

namespace ZARARezaz {

void ParticleAudioSync::Start() {
  system = GetComponent<Engine::ParticleSystem>();
  audioData = GetComponent<Engine::AudioSource>();
  if (system) system->SetLoop(false);
  if (audioData) audioData->Stop();
}

}  // namespace ZARARezaz
