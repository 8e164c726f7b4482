// ParticleSystem: an effect's play state on the engine clock (scaled game time): playing or
// stopped, how far into its duration it is, and whether it starts again at the end (looping).
// No particles are simulated headless; a renderer reads the state. With playOnAwake it plays each
// time it becomes active, and stops when deactivated. Owned by its GameObject; main thread only.
//
//   auto* sparks = coin->AddComponent<Engine::ParticleSystem>();   // plays at once
//   sparks->SetLoop(false);                                         // ends after duration()
//   if (!sparks->isPlaying()) ...
#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

class ParticleSystem : public Behaviour {
 public:
  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem&) = default;

  // From the start; a system already playing goes on.
  void Play();
  // Back to the start, not playing.
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds into the current pass.
  float time() const { return time_; }

  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // Seconds of one pass.
  float duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds < 0.05f ? 0.05f : seconds; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;

 private:
  bool playing_ = false;
  float time_ = 0;
  bool loop_ = true;
  float duration_ = 5.0f;
  bool playOnAwake_ = true;
};

}  // namespace Engine
