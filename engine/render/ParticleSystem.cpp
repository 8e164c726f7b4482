#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Engine {

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  time_ = 0;
}

void ParticleSystem::Stop() {
  playing_ = false;
  time_ = 0;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake_) Play();
}

void ParticleSystem::Update() {
  if (!playing_) return;
  time_ += Time::deltaTime();
  if (time_ < duration_) return;
  if (loop_) {
    time_ = std::fmod(time_, duration_);
  } else {
    time_ = duration_;
    playing_ = false;
  }
}

}  // namespace Engine
