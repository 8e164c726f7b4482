/*
 * Runs a system on two clocks. Update cuts frame time into fixed steps for Simulate, which ages,
 * moves and removes particles and then emits by rate and bursts, while time_ advances by whole
 * frames and decides when a pass ends or loops. Births go through EmitOne, which draws from the
 * system's own generator. Enabling lists the system for the cameras; disabling unlists it and
 * drops its particles.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"

namespace Engine {
namespace {

std::vector<ParticleSystem*>& Enabled() {
  static std::vector<ParticleSystem*> systems;
  static bool hooked = (AddResetHook([] { systems.clear(); }), true);
  (void)hooked;
  return systems;
}

}  // namespace

// Copies the settings only: the copy starts stopped, without particles and with its clocks at
// zero.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other),
      main(other.main),
      emission(other.emission),
      shape(other.shape),
      colorOverLifetime(other.colorOverLifetime),
      renderer(other.renderer),
      randomSeed(other.randomSeed),
      loop_(other.loop_),
      duration_(other.duration_),
      playOnAwake_(other.playOnAwake_) {}

const std::vector<ParticleSystem*>& ParticleSystem::enabledSystems() { return Enabled(); }

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  time_ = emitTime_ = emitCarry_ = 0;
  // A zero state would stay zero through every xorshift, so seed 0 runs as 1.
  random_ = randomSeed ? randomSeed : 1;
}

void ParticleSystem::Stop() {
  playing_ = false;
  time_ = 0;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::OnEnable() {
  if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
  if (playOnAwake_) Play();
}

void ParticleSystem::OnDisable() {
  std::erase(Enabled(), this);
  Stop();
  Clear();
}

void ParticleSystem::Update() {
  const float dt = Time::deltaTime();
  stepCarry_ += dt;
  // The tolerance lets a 1/30 s frame run two steps even if rounding leaves the carry a hair
  // short; the tiny debt stays in stepCarry_.
  while (stepCarry_ >= kStep * 0.999f) {
    stepCarry_ -= kStep;
    Simulate(kStep);
  }
  if (!playing_) return;
  time_ += dt;
  if (time_ < duration_) return;
  if (loop_) {
    time_ = std::fmod(time_, duration_);
  } else {
    time_ = duration_;
    playing_ = false;
  }
}

void ParticleSystem::Simulate(float step) {
  const Vector3 fall = Vector3(0, -9.81f, 0) * (main.gravityModifier * step);
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.remainingLifetime -= step;
    if (p.remainingLifetime <= 0) {
      // The last particle fills the gap and i stays put, so the moved one is stepped too; the
      // order isn't kept.
      particles_[i] = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity = p.velocity + fall;
    p.position = p.position + p.velocity * step;
    ++i;
  }
  if (!playing_ || !emission.enabled) return;
  float to = emitTime_ + step;
  EmitBursts(emitTime_, std::min(to, duration_));
  // A step across the end of a loop fires the next pass's first bursts too.
  if (loop_ && to >= duration_) {
    // With a duration of 2 s, a step from 1.99 to 2.007 covers [1.99, 2) and then [0, 0.007).
    to -= duration_;
    EmitBursts(0, to);
  }
  emitTime_ = to;
  emitCarry_ += emission.rateOverTime * step;
  // At 100 a second a step owes 1.67: the first emits 1 and carries 0.67, the second emits 2 and
  // carries 0.33.
  const int due = static_cast<int>(emitCarry_);
  emitCarry_ -= static_cast<float>(due);
  Emit(due);
}

// Half-open, so a burst on the border of two steps fires once.
void ParticleSystem::EmitBursts(float from, float to) {
  for (const ParticleBurst& b : emission.bursts)
    if (b.time >= from && b.time < to) Emit(b.count);
}

float ParticleSystem::Random01() {
  // xorshift32: the system's own sequence, whatever else draws random numbers.
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  // A float holds the top 24 bits exactly, so the result stays below 1.
  return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::EmitOne() {
  if (particleCount() >= main.maxParticles) return;
  Particle p;
  Vector3 direction = Vector3::forward();
  if (shape.type == ParticleShapeType::Box) {
    p.position = Vector3((Random01() - 0.5f) * shape.scale.x, (Random01() - 0.5f) * shape.scale.y,
                         (Random01() - 0.5f) * shape.scale.z);
  } else {
    // The square root spreads points evenly over the disc: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the area.
    const float around = Random01() * 2 * Mathf::PI, out = std::sqrt(Random01());
    const Vector3 radial(std::cos(around), std::sin(around), 0);
    p.position = radial * (out * shape.radius);
    // Tilt grows with the distance from the axis: the centre flies straight ahead, the rim at the
    // full angle.
    const float tilt = out * Mathf::Clamp(shape.angle, 0.0f, 90.0f) * Mathf::Deg2Rad;
    direction = radial * std::sin(tilt) + Vector3::forward() * std::cos(tilt);
  }
  p.velocity = direction * main.startSpeed;
  if (main.simulationSpace == ParticleSimulationSpace::World) {
    p.position = transform()->TransformPoint(p.position);
    p.velocity = transform()->TransformDirection(p.velocity);
  }
  p.size = main.startSize;
  // The floor keeps ColorOf from dividing by zero.
  p.startLifetime = p.remainingLifetime = std::max(main.startLifetime, 1e-3f);
  p.startColor = main.startColor;
  particles_.push_back(p);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  if (!colorOverLifetime.enabled) return p.startColor;
  const float age = 1 - p.remainingLifetime / p.startLifetime;
  return p.startColor * Color::Lerp(colorOverLifetime.from, colorOverLifetime.to, age);
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
  return main.simulationSpace == ParticleSimulationSpace::World ? p.position : transform()->TransformPoint(p.position);
}

}  // namespace Engine
