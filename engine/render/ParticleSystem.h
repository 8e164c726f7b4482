// ParticleSystem: an effect of many small quads (rain, snow, sparks) on the engine clock (scaled game
// time). Its play state: playing or stopped, how far into its duration it is, and whether it starts
// again at the end (looping); with playOnAwake it plays each time it becomes active, and stops when
// deactivated. While playing it emits particles (a rate over time and bursts at set times) from its
// shape (a box, or a cone around the object's forward axis) with a start lifetime, speed, size and
// colour; particles fall by gravity times the gravity modifier, fade through the colour over their
// life and die at its end. They live in world space (left behind when the object moves) or in the
// object's space. The simulation runs in fixed steps of 1/60 s from its own seed, so a scripted run
// makes the same particles twice. Cameras draw the living ones as quads facing the camera
// (stretched along their motion for rain), alpha-blended with the transparent meshes. Owned by its
// GameObject; main thread only.
//
//   auto* rain = cloud->AddComponent<Engine::ParticleSystem>();   // plays at once
//   rain->shape.type = Engine::ParticleShapeType::Box;
//   rain->emission.rateOverTime = 400;
//   rain->main.gravityModifier = 1;
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Material;

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShapeType { Box, Cone };
enum class ParticleRenderMode { Billboard, Stretch };

struct Particle {
  Vector3 position;  // in the simulation space
  Vector3 velocity;
  float size = 1;
  float startLifetime = 1;
  float remainingLifetime = 1;
  Color startColor = Color::white();
};

struct ParticleBurst {
  float time = 0;
  int count = 0;
};

class ParticleSystem : public Behaviour {
 public:
  static constexpr float kStep = 1.0f / 60.0f;

  struct MainModule {
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::white();
    float gravityModifier = 0;
    int maxParticles = 1000;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
  };
  struct ShapeModule {
    ParticleShapeType type = ParticleShapeType::Cone;
    float angle = 25;   // degrees off the forward axis (cone)
    float radius = 1;   // of the cone's base
    Vector3 scale{1, 1, 1};  // the box's size
  };
  struct ColorOverLifetimeModule {
    bool enabled = false;
    Color from = Color::white();  // multiplies the start colour at birth ...
    Color to = Color(1, 1, 1, 0);  // ... and at death
  };
  struct RendererModule {
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    float lengthScale = 2;  // a stretched particle's length, in sizes, at its speed of 1 unit per second
    std::shared_ptr<Material> material;  // its texture and colour; null: plain vertex colours
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  ColorOverLifetimeModule colorOverLifetime;
  RendererModule renderer;
  std::uint32_t randomSeed = 1;

  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem& other);

  // From the start (with a fresh seed sequence); a system already playing goes on.
  void Play();
  // Back to the start, not playing: no more particles are emitted, those alive play out.
  void Stop();
  // Removes every particle.
  void Clear();
  // Emits that many particles now, playing or not.
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  // Whether it plays or still has particles.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  // Seconds into the current pass.
  float time() const { return time_; }

  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // Seconds of one pass.
  float duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds < 0.05f ? 0.05f : seconds; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // The particle's colour now: its start colour through the colour over its life.
  Color ColorOf(const Particle& p) const;
  // Where the particle is in world space.
  Vector3 WorldPosition(const Particle& p) const;

  // The enabled systems, for the cameras.
  static const std::vector<ParticleSystem*>& enabledSystems();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Simulate(float step);
  void EmitOne();
  void EmitBursts(float from, float to);
  float Random01();

  bool playing_ = false;
  float time_ = 0;
  bool loop_ = true;
  float duration_ = 5.0f;
  bool playOnAwake_ = true;
  float stepCarry_ = 0;     // game time not yet simulated
  float emitTime_ = 0;      // the emission's clock in the current pass
  float emitCarry_ = 0;     // a fraction of a particle owed by the rate
  std::uint32_t random_ = 1;
  std::vector<Particle> particles_;
};

}  // namespace Engine
