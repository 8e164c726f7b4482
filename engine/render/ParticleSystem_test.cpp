/*
 * Drives particle systems through whole engine frames and compares play state, counts, positions,
 * colours and drawn pixels with values worked out by hand. The first fixture uses quarter-second
 * frames to follow the play clock. The second uses 1/30 s frames and makes systems with a rate of
 * zero, so that each test emits just what it asks for. The last test needs graphics and reads the
 * picture back.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/math/Mathf.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawingTest.h"

namespace Engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  TestEngine engine{0.25};
  GameObject* effect = GameObject::Create("Sparkle");
  ParticleSystem* system = effect->AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, PlaysForItsDurationOnScaledTimeAndLoopsOrEnds) {
  struct Case {
    const char* name;
    bool loop;
    float timeScale;
    int frames;
    bool playing;
    float time;
  };
  // Each frame adds 0.25 s times the time scale: five frames of a looping 1 s pass reach 1.25 and
  // wrap to 0.25; four at half speed reach 0.5.
  const Case cases[] = {
      {"half way", false, 1, 2, true, 0.5f},
      {"a single pass ends at its duration", false, 1, 4, false, 1.0f},
      {"a loop starts again", true, 1, 5, true, 0.25f},
      {"slowed game time", false, 0.5f, 4, true, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Play is ignored while playing, and the system starts itself when added, so each case stops
    // it first to restart the clock.
    system->Stop();
    system->SetDuration(1);
    system->SetLoop(c.loop);
    Time::SetTimeScale(c.timeScale);
    system->Play();
    engine.Frames(c.frames);
    EXPECT_EQ(system->isPlaying(), c.playing);
    EXPECT_NEAR(system->time(), c.time, 1e-5f);
  }
  Time::SetTimeScale(1);
}

TEST_F(ParticleSystemTest, PlaysOnAwakeEachActivationAndStopsWhenDeactivated) {
  EXPECT_TRUE(system->isPlaying());  // playOnAwake by default
  engine.Frames(2);
  effect->SetActive(false);
  EXPECT_FALSE(system->isPlaying());
  effect->SetActive(true);
  EXPECT_TRUE(system->isPlaying());
  EXPECT_EQ(system->time(), 0.0f);

  // Play on a playing system goes on; Stop goes back to the start.
  engine.Frames(1);
  system->Play();
  EXPECT_EQ(system->time(), 0.25f);
  system->Stop();
  EXPECT_FALSE(system->isPlaying());
  EXPECT_EQ(system->time(), 0.0f);

  system->SetPlayOnAwake(false);
  effect->SetActive(false);
  effect->SetActive(true);
  EXPECT_FALSE(system->isPlaying());
}


// Particles at a test engine's 1/30 s frames: two fixed steps a frame.
class ParticleSimulationTest : public ::testing::Test {
 protected:
  ParticleSystem* Make(Vector3 at = {}) {
    GameObject* go = GameObject::Create("Effect");
    go->transform()->SetPosition(at);
    // Adding it starts it at once; with no rate and no bursts it stays empty until told otherwise.
    auto* p = go->AddComponent<ParticleSystem>();
    p->emission.rateOverTime = 0;
    p->main.startLifetime = 1;
    return p;
  }
  TestEngine engine{1.0 / 30};
};

TEST_F(ParticleSimulationTest, EmitsByRateAndBurstsAndDiesAtTheEndOfItsLifetime) {
  // At two steps a frame, 15 frames at 30 a second give 15 particles; 60 frames give 60, of which
  // the 30 younger than 1 s remain. The burst at 0.5 s is due after 15 frames, hence the checks at
  // 14 and 16.
  struct Case {
    const char* name;
    float rate;
    std::vector<ParticleBurst> bursts;
    bool loop;
    int frames;
    int alive;
  } cases[] = {
      {"a rate of 30 a second over half a second", 30, {}, true, 15, 15},
      {"lifetime 1 s caps a steady rate", 30, {}, true, 60, 30},
      {"a burst at its time", 0, {{0.5f, 12}}, true, 16, 12},
      {"not before its time", 0, {{0.5f, 12}}, true, 14, 0},
      {"a looping burst comes again", 0, {{0.0f, 5}}, true, 2 * 30 + 1, 5},
      {"a single pass stops emitting; the last die out", 30, {}, false, 30 * 2 + 31, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleSystem* p = Make();
    p->SetDuration(2);
    p->SetLoop(c.loop);
    p->emission.rateOverTime = c.rate;
    p->emission.bursts = c.bursts;
    // With 0.1 s to live, the first pass's burst is long dead when the second comes at 2 s, so 61
    // frames show 5 particles and not 10.
    p->main.startLifetime = c.bursts.empty() ? 1.0f : 0.1f;
    p->Stop();
    p->Play();
    engine.Frames(c.frames);
    EXPECT_NEAR(p->particleCount(), c.alive, 1);
    DestroyImmediate(p->gameObject());
  }
}

TEST_F(ParticleSimulationTest, SpeedGravityShapeAndSpaceMoveTheParticles) {
  ParticleSystem* p = Make({10, 0, 0});
  p->shape.type = ParticleShapeType::Box;
  p->shape.scale = {2, 0, 2};
  p->main.startSpeed = 3;
  p->main.gravityModifier = 1;
  p->main.simulationSpace = ParticleSimulationSpace::World;
  p->Emit(50);
  for (const Particle& q : p->particles()) {
    EXPECT_LE(std::abs(q.position.x - 10), 1);
    EXPECT_LE(std::abs(q.position.z), 1);
  }
  // Taken by value, as stepping changes the stored particle. Nothing is born or dies in the half
  // second, so index 0 remains the same particle.
  const Vector3 first = p->particles()[0].position;
  engine.Frames(15);  // half a second
  const Particle& q = p->particles()[0];
  EXPECT_NEAR(q.position.z - first.z, 1.5f, 0.05f);                    // forward at the start speed
  // Stepped gravity falls about 1.27 in 30 steps against the formula's 1.23, within the tolerance.
  EXPECT_NEAR(q.position.y - first.y, -0.5f * 9.81f * 0.25f, 0.1f);    // and falling
  // World space leaves them behind when the object moves; local space carries them along.
  p->transform()->SetPosition({20, 0, 0});
  EXPECT_NEAR(p->WorldPosition(q).x, first.x, 1e-4);
  // The stored position isn't converted: the same numbers are now read as local, so the object's
  // 20 is added.
  p->main.simulationSpace = ParticleSimulationSpace::Local;
  EXPECT_NEAR(p->WorldPosition(q).x, first.x + 20, 1e-4);

  // A cone of 0 degrees throws every particle straight ahead; a wide one spreads them.
  ParticleSystem* cone = Make();
  cone->shape.radius = 0;
  cone->shape.angle = 0;
  cone->Emit(20);
  for (const Particle& c : cone->particles()) EXPECT_NEAR(c.velocity.z, 5, 1e-4);
  cone->Clear();
  cone->shape.angle = 60;
  cone->Emit(200);
  float widest = 0;
  for (const Particle& c : cone->particles()) widest = std::max(widest, std::abs(c.velocity.x));
  EXPECT_GT(widest, 3.5f);
  // The bound is about 4.33, the sideways speed of a particle born on the rim and thrown along x.
  EXPECT_LE(widest, 5 * std::sin(60 * Mathf::Deg2Rad) + 1e-3f);
  EXPECT_EQ(cone->particleCount(), 200);
  cone->main.maxParticles = 200;
  cone->Emit(1);
  EXPECT_EQ(cone->particleCount(), 200);
}

TEST_F(ParticleSimulationTest, ColourFadesOverLifeAndARunRepeatsItself) {
  ParticleSystem* p = Make();
  p->main.startColor = Color(1, 0.5f, 0, 1);
  p->colorOverLifetime.enabled = true;
  p->Emit(1);
  engine.Frames(15);
  // Half of its 1 s life has passed, so alpha is halfway from 1 to 0, while the white in both ends
  // leaves red and green alone.
  const Color c = p->ColorOf(p->particles()[0]);
  EXPECT_NEAR(c.r, 1, 1e-4);
  EXPECT_NEAR(c.g, 0.5f, 1e-4);
  EXPECT_NEAR(c.a, 0.5f, 0.02f);

  auto run = [&] {
    ParticleSystem* s = Make();
    s->emission.rateOverTime = 100;
    s->main.gravityModifier = 0.3f;
    s->Play();
    engine.Frames(20);
    std::vector<Particle> out = s->particles();
    DestroyImmediate(s->gameObject());
    return out;
  };
  const std::vector<Particle> a = run(), b = run();
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
}

// A burst seen by an orthographic camera: white quads spread over the cone's circle around the
// centre of the picture, nothing beyond it.
TEST_F(ParticleSimulationTest, ABurstIsDrawnAsQuadsSpreadOverItsShape) {
  PLIMORA_REQUIRE_GRAPHICS();
  constexpr int kLayer = 11, kSize = 64;
  auto target = std::make_shared<RenderTexture>(kSize, kSize, 24);
  TestCamera(target, Color::black(), 1 << kLayer);
  ParticleSystem* p = Make();
  p->gameObject()->SetLayer(kLayer);
  p->shape.radius = 0.5f;
  p->shape.angle = 0;
  // Without speed each particle stays where it was born, in the disc of radius 0.5.
  p->main.startSpeed = 0;
  p->main.startSize = 0.05f;
  p->Emit(300);
  engine.Frames(1);
  const Texture2D shot = ReadBack(*target);
  int lit = 0, outside = 0, quadrants[4] = {};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (Color32(shot.GetPixel(x, y)).r < 128) continue;
      ++lit;
      const float wx = (x + 0.5f) / kSize * 2 - 1, wy = (y + 0.5f) / kSize * 2 - 1;
      // The 0.6 leaves room beyond the radius of 0.5 for a quad's half diagonal, about 0.035, and
      // for the pixel size.
      if (wx * wx + wy * wy > 0.6f * 0.6f) ++outside;
      ++quadrants[(wx > 0 ? 1 : 0) + (wy > 0 ? 2 : 0)];
    }
  }
  EXPECT_GT(lit, 100) << "the particles are drawn";
  EXPECT_EQ(outside, 0) << "none beyond the shape's radius";
  // An even spread gives each quadrant a quarter of the lit pixels; half of that is enough.
  for (int q : quadrants) EXPECT_GT(q, lit / 8) << "spread all round";
  // Cleared, nothing is drawn.
  p->Clear();
  // The target keeps its old picture until the camera renders again.
  engine.Frames(1);
  const Texture2D empty = ReadBack(*target);
  EXPECT_EQ(Color32(empty.GetPixel(kSize / 2, kSize / 2)).r, 0);
}

}  // namespace
}  // namespace Engine
