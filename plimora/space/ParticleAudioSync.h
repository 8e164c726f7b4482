// ParticleAudioSync: on start, takes the particle system and the audio source of its object, turns
// the particles' looping off and stops the audio. Owned by its object; main thread.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace ZARARezaz {

class ParticleAudioSync : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::ParticleSystem> system;
  Engine::Ref<Engine::AudioSource> audioData;

  ParticleAudioSync() = default;
  ParticleAudioSync(const ParticleAudioSync&) = default;

  void Start() override;
};

}  // namespace ZARARezaz
